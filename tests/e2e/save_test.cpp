// A long save on a real X server with a window manager, as a person meets it: a run of millions of
// steps, "Gardar valores..." through Qt's own file dialog, Escape pressed on every window that
// shows while the file is written, then "&Saír" (or "&Saír" at once): the program ends with status
// 0 within a second and leaves no file, whole or partial.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "QuendraUnderTest.h"

namespace {

// Long enough that writing its values takes seconds, even on a fast machine.
constexpr int kSteps = 4'000'000;

class LongSave : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(target_);
    // No sound server: the program is silent but keeps what it played.
    app_ = std::make_unique<QuendraUnderTest>(
        x_, std::vector<std::string>{"PULSE_SERVER=unix:" + scratch_.Path() + "/no-server"});
  }

  // The run at note length 0, waited for until the chart stops moving.
  void LongRun() {
    app_->SetText(layout::kSteps, std::to_string(kSteps));
    app_->SetText(layout::kNoteLength, "0");
    app_->Click(layout::kAdiante);
    x_.SettledShot(app_->Window(), 120s, 1500ms);
  }

  // "&Saír", and the time the program takes to end after it.
  std::chrono::milliseconds Sair(ExitStatus& end) {
    x_.Xdo({"windowactivate", "--sync", app_->Window()});
    const auto start = std::chrono::steady_clock::now();
    app_->Click(layout::kSair);
    end = app_->WaitForEnd(10s);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
  }

  // "Gardar valores..." from the chart's menu, the file named and accepted in the dialog.
  void SaveValuesThroughTheDialog() {
    ASSERT_TRUE(app_->ChooseInChartMenu(chart_menu::kSaveValues));
    const std::string dialog = x_.WaitForWindowNamed(app_->Process().Pid(), "Gardar valores", 5s);
    ASSERT_FALSE(dialog.empty()) << "no save dialog";
    x_.Keys(dialog, {"ctrl+a"});
    x_.Type(dialog, path_);
    x_.Keys(dialog, {"Return"});
  }

  // "&Saír" during the save: the program ends with success within a second and leaves no file.
  void ExpectSairEndsAtOnceLeavingNoFile() {
    ExitStatus end;
    const std::chrono::milliseconds took = Sair(end);
    EXPECT_TRUE(end.Success()) << end.Describe() << "\n" << app_->ErrorOutput();
    EXPECT_LT(took, 1000ms);
    EXPECT_TRUE(LeftInTarget().empty()) << LeftInTarget().front();
  }

  std::vector<std::string> LeftInTarget() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(target_))
      names.push_back(entry.path().filename().string());
    return names;
  }

  ScratchDir scratch_;
  std::string target_ = scratch_.Path() + "/saved";
  std::string path_ = target_ + "/valores.csv";
  XServer x_;
  WindowManager manager_{x_};
  std::unique_ptr<QuendraUnderTest> app_;
};

TEST_F(LongSave, EscapeToEveryWindowDuringTheSaveThenSairEndsAtOnceAndLeavesNoFile) {
  LongRun();
  ASSERT_NO_FATAL_FAILURE(SaveValuesThroughTheDialog());
  // The windows that show during the save: the dialog must be gone, the progress window comes.
  const std::vector<std::string> during = app_->WaitForOtherWindows(1, 10s);
  ASSERT_EQ(during.size(), 1u) << "no progress window; error output:\n" << app_->ErrorOutput();
  EXPECT_NE(x_.WindowName(during.front()), "Gardar valores");
  for (const std::string& window : during) x_.Keys(window, {"Escape"});
  EXPECT_TRUE(app_->WaitForOtherWindows(0, 5s).empty());

  ExpectSairEndsAtOnceLeavingNoFile();
}

TEST_F(LongSave, SairDuringTheSaveEndsAtOnceAndLeavesNoFile) {
  LongRun();
  ASSERT_NO_FATAL_FAILURE(SaveValuesThroughTheDialog());
  ASSERT_EQ(app_->WaitForOtherWindows(1, 10s).size(), 1u) << "no progress window";

  ExpectSairEndsAtOnceLeavingNoFile();
}

}  // namespace
