// Lessons from the outside: `quendra FILE.quendra` starts with the lesson's set-up (read back
// through the values the window saves after a run) and its explanation beside the window; after a
// run of 500 steps "Ver toda a serie" draws the orbits across the whole chart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "QuendraUnderTest.h"

namespace {

using namespace colours;

constexpr const char* kLesson = R"(# written by the end-to-end test
[lesson]
format = quendra-lesson
version = 1
title = Unha lección de proba

[formula]
text = R*x*(1-x)
R = 3.7

[orbits]
start1 = 0.3
start2 = 0.31
start3 = 0.32
on1 = yes
on2 = yes
on3 = yes

[run]
iterations = 20
note_length = 10

[explanation]
En R = 3,7 as tres órbitas sepáranse pronto.
)";

class Lesson : public ::testing::Test {
 protected:
  void SetUp() override {
    lesson_ = scratch_.Path() + "/proba.quendra";
    std::ofstream(lesson_) << kLesson;
  }

  // Starts the program with the lesson file `lesson` on its command line.
  void Start(const std::string& lesson) {
    x_ = std::make_unique<XServer>();
    app_ = std::make_unique<QuendraUnderTest>(
        *x_,
        std::vector<std::string>{"PULSE_SERVER=unix:" + scratch_.Path() + "/no-server",
                                 "HOME=" + scratch_.Path(),
                                 "XDG_CONFIG_HOME=" + scratch_.Path() + "/config"},
        std::vector<std::string>{lesson});
  }
  void TearDown() override {
    app_.reset();
    x_.reset();
  }

  // Waits for windows besides the main one and the explanation (a menu, a dialog).
  std::vector<std::string> WaitForOthers(std::size_t count, std::chrono::milliseconds timeout) {
    return app_->WaitForOtherWindows(count, timeout, {explanation_});
  }

  void FindExplanation(const std::string& title = "Unha lección de proba") {
    for (int i = 0; i < 100 && explanation_.empty(); ++i) {
      for (const std::string& w : x_->VisibleWindows(app_->Process().Pid()))
        if (x_->WindowName(w) == title) explanation_ = w;
      if (explanation_.empty()) std::this_thread::sleep_for(50ms);
    }
  }

  void ChooseInMenu(int downs) {
    ASSERT_TRUE(app_->ChooseInChartMenu(downs, {explanation_})) << "no menu on the right-click";
  }

  std::string lesson_;
  std::string explanation_;
  ScratchDir scratch_;
  std::unique_ptr<XServer> x_;
  std::unique_ptr<QuendraUnderTest> app_;
};

double Logistic(double r, double x) {
  return r * x * (1 - x);
}

TEST_F(Lesson, StartsWithTheLessonsFormulaAndStartingValues) {
  Start(lesson_);
  FindExplanation();
  ASSERT_FALSE(explanation_.empty()) << "no explanation window";
  // Beside the main window, not over it.
  const Box main = x_->Geometry(app_->Window());
  const Box side = x_->Geometry(explanation_);
  EXPECT_TRUE(side.left + side.width <= main.left || side.left >= main.left + main.width);

  app_->Click(layout::kAdiante);
  std::this_thread::sleep_for(20 * 10ms + 1500ms);
  const std::string csv = scratch_.Path() + "/valores.csv";
  ChooseInMenu(chart_menu::kSaveValues);
  ASSERT_EQ(app_->SaveInDialog("Gardar valores", csv, {explanation_}), "");

  std::istringstream rows(ReadFile(csv));
  std::string row;
  ASSERT_TRUE(std::getline(rows, row)) << app_->ErrorOutput();
  EXPECT_EQ(row, "n,x1,x2,x3");
  double x[3] = {0.3, 0.31, 0.32};
  for (int n = 0; n <= 20; ++n) {
    ASSERT_TRUE(std::getline(rows, row)) << "step " << n;
    std::istringstream fields(row);
    std::string field;
    std::getline(fields, field, ',');
    EXPECT_EQ(std::stod(field), n);
    for (double& value : x) {
      std::getline(fields, field, ',');
      EXPECT_EQ(std::strtod(field.c_str(), nullptr), value) << "step " << n;
      value = Logistic(3.7, value);
    }
  }
}

TEST_F(Lesson, AfterARunOf500StepsTheWholeSeriesFillsTheChart) {
  Start(lesson_);
  FindExplanation();
  app_->SetText(layout::kSteps, "500");
  app_->SetText(layout::kNoteLength, "0");
  app_->Click(layout::kAdiante);
  std::this_thread::sleep_for(2500ms);
  ChooseInMenu(chart_menu::kWholeSeries);
  std::this_thread::sleep_for(500ms);
  const std::string png =
      std::getenv("QUENDRA_E2E_OUTPUT") != nullptr
          ? std::string(std::getenv("QUENDRA_E2E_OUTPUT")) + "/quendra-whole-series.png"
          : std::string();
  const Picture shot = x_->Shot(app_->Window(), png);
  // Each tenth of the chart's width holds pieces of the orbits (the formula edit covers the top
  // right corner, so only the lower part is looked at).
  const int width = layout::kChart.width;
  for (int k = 0; k < 10; ++k) {
    const Box tenth{60 + k * (width - 80) / 10, 40, (width - 80) / 10, 140};
    const int drawn = shot.Count(tenth, kNavy, 30) + shot.Count(tenth, kMaroon, 30) +
                      shot.Count(tenth, kTeal, 30);
    EXPECT_GT(drawn, 20) << "tenth " << k;
  }
}

// The picture of the first built-in lesson with its explanation for the README, made on the
// test's screen after a run of its 60 steps (with short notes).
TEST_F(Lesson, PictureOfALessonWithItsExplanation) {
  Start(QUENDRA_SAMPLE_LESSON);
  FindExplanation("Sensibilidade ás condicións iniciais (R = 4)");
  ASSERT_FALSE(explanation_.empty());
  app_->SetText(layout::kNoteLength, "20");
  app_->Click(layout::kAdiante);
  std::this_thread::sleep_for(60 * 20ms + 1500ms);
  const char* output = std::getenv("QUENDRA_E2E_OUTPUT");
  if (output == nullptr) GTEST_SKIP() << "QUENDRA_E2E_OUTPUT not set";
  const Box main = x_->Geometry(app_->Window());
  const Box side = x_->Geometry(explanation_);
  const int left = std::min(main.left, side.left) - 4, top = std::min(main.top, side.top);
  const int right = std::max(main.left + main.width, side.left + side.width) + 4;
  const int bottom = std::max(main.top + main.height, side.top + side.height) + 4;
  const std::string xwd = scratch_.Path() + "/screen.xwd";
  const std::string png = std::string(output) + "/quendra-lesson.png";
  ASSERT_TRUE(RunCommand({"xwd", "-silent", "-root", "-out", xwd}, {"DISPLAY=" + x_->Display()})
                  .status.Success());
  const std::string crop =
      std::to_string(right - std::max(0, left)) + "x" + std::to_string(bottom - std::max(0, top)) +
      "+" + std::to_string(std::max(0, left)) + "+" + std::to_string(std::max(0, top));
  ASSERT_TRUE(
      RunCommand({"convert", "xwd:" + xwd, "-crop", crop, "+repage", "-strip", "png:" + png})
          .status.Success());
  EXPECT_FALSE(ReadFile(png).empty());
}

}  // namespace

namespace {

// A FIFO named on the command line used to hold the program up in open() before its window ever
// painted: now the window answers, the box says why the file is refused, and "&Saír" ends it.
TEST_F(Lesson, AFifoOnTheCommandLineIsRefusedAndTheWindowAnswers) {
  const std::string fifo = scratch_.Path() + "/fifo.quendra";
  ASSERT_EQ(RunCommand({"mkfifo", fifo}).status.code, 0);
  Start(fifo);
  const std::vector<std::string> boxes = app_->WaitForOtherWindows(1, 10s);
  ASSERT_EQ(boxes.size(), 1u) << "no error box; error output:\n" << app_->ErrorOutput();
  x_->Keys(boxes.front(), {"Escape"});
  EXPECT_TRUE(app_->WaitForOtherWindows(0, 5s).empty());
  x_->Keys(app_->Window(), {"alt+s"});
  const ExitStatus end = app_->WaitForEnd();
  EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app_->ErrorOutput();
}

}  // namespace
