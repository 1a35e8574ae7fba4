// The chart's context menu on a real X server, used as a person uses it: a right-click opens it,
// its entries save through Qt's own file dialog, driven by xdotool, and readers of their own
// (Python's csv, mido) read the files back; the readout appears over a drawn orbit.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "QuendraUnderTest.h"

namespace {

using namespace colours;

constexpr int kSteps = 20;
constexpr int kNoteLength = 10;

class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    x_ = std::make_unique<XServer>();
    StartProgram();
  }
  // No sound server: the program is silent but keeps what it played. Its settings and file
  // dialog live in a home of the test's own.
  void StartProgram() {
    app_ = std::make_unique<QuendraUnderTest>(
        *x_, std::vector<std::string>{"PULSE_SERVER=unix:" + scratch_.Path() + "/no-server",
                                      "HOME=" + scratch_.Path(),
                                      "XDG_CONFIG_HOME=" + scratch_.Path() + "/config"});
  }
  void TearDown() override {
    app_.reset();
    x_.reset();
  }

  // Waits for a window of the program besides the main one, or for none when `count` is 0.
  std::vector<std::string> WaitForOthers(std::size_t count, std::chrono::milliseconds timeout) {
    return app_->WaitForOtherWindows(count, timeout);
  }

  // Runs the default orbits for kSteps steps and waits for the run to end.
  void RunDefaults() {
    app_->SetText(layout::kSteps, std::to_string(kSteps));
    app_->SetText(layout::kNoteLength, std::to_string(kNoteLength));
    app_->Click(layout::kAdiante);
    std::this_thread::sleep_for(std::chrono::milliseconds(kSteps * kNoteLength) + 1500ms);
  }

  void RightClickChart() {
    x_->Xdo({"mousemove", "--window", app_->Window(), "200", "120", "sleep", "0.05", "click", "3"});
  }

  // Right-click, the entry `down` places below the top, and a path typed into the save dialog.
  void SaveThroughMenu(int down, const std::string& dialogTitle, const std::string& path) {
    ASSERT_TRUE(app_->ChooseInChartMenu(down)) << "no menu on the right-click";
    const std::string failure = app_->SaveInDialog(dialogTitle, path);
    ASSERT_EQ(failure, "");
  }

  ScratchDir scratch_;
  std::unique_ptr<XServer> x_;
  std::unique_ptr<QuendraUnderTest> app_;
};

TEST_F(Menu, ARightClickOpensTheMenuAndEscapeClosesIt) {
  RightClickChart();
  const std::vector<std::string> windows = WaitForOthers(1, 3s);
  ASSERT_EQ(windows.size(), 1u);
  // A menu of six entries opens at the pointer.
  const Box menu = x_->Geometry(windows.front());
  const Box main = x_->Geometry(app_->Window());
  EXPECT_NEAR(menu.left, main.left + 200, 10);
  EXPECT_NEAR(menu.top, main.top + 120, 10);
  EXPECT_GT(menu.height, 6 * 15);
  x_->Xdo({"key", "Escape"});
  EXPECT_EQ(WaitForOthers(0, 3s).size(), 0u);
}

TEST_F(Menu, ValuesAndNotesSavedThroughTheFileDialogReadBackElsewhere) {
  RunDefaults();
  const std::string csv = scratch_.Path() + "/valores.csv";
  SaveThroughMenu(chart_menu::kSaveValues, "Gardar valores", csv);
  ASSERT_FALSE(ReadFile(csv).empty()) << app_->ErrorOutput();
  CommandResult read =
      ReadSaved({"csv", csv, std::to_string(kSteps), "0.4", "0.4000001", "0.4000002"});
  EXPECT_TRUE(read.status.Success()) << read.out << read.err;

  const std::string midi = scratch_.Path() + "/notas.mid";
  SaveThroughMenu(chart_menu::kSaveNotes, "Gardar notas como MIDI", midi);
  ASSERT_FALSE(ReadFile(midi).empty()) << app_->ErrorOutput();
  read = ReadSaved(
      {"midi", midi, std::to_string(kSteps), std::to_string(kNoteLength), "0.4", "0.4000001"});
  EXPECT_TRUE(read.status.Success()) << read.out << read.err;

  // Nothing else was left in the folder (the files are written beside their place, then renamed).
  const CommandResult listing = RunCommand({"ls", "-A", scratch_.Path()});
  EXPECT_EQ(listing.out.find(".csv."), std::string::npos) << listing.out;
}

TEST_F(Menu, TheReadoutAppearsOverADrawnOrbit) {
  RunDefaults();
  // A pixel of the second orbit, drawn over the first one it follows closely, left of the formula
  // edit that lies over the chart's corner.
  const Picture shot = x_->Shot(app_->Window());
  const Box drawn = shot.Bounds({40, 20, 330, 170}, kMaroon, 30);
  ASSERT_GT(drawn.width, 0) << "no orbit drawn";
  int px = -1, py = -1;
  for (int x = drawn.left + drawn.width / 2; x < drawn.left + drawn.width && px < 0; ++x)
    for (int y = drawn.top; y < drawn.top + drawn.height; ++y)
      if (shot.Count({x, y, 1, 1}, kMaroon, 30) == 1) {
        px = x;
        py = y;
        break;
      }
  ASSERT_GE(px, 0);
  x_->Xdo({"mousemove", "--window", app_->Window(), std::to_string(px), std::to_string(py)});
  const std::vector<std::string> tips = WaitForOthers(1, 5s);
  ASSERT_EQ(tips.size(), 1u) << "no readout over the orbit";
  const Box tip = x_->Geometry(tips.front());
  const Box main = x_->Geometry(app_->Window());
  EXPECT_NEAR(tip.left, main.left + px, 60);
  EXPECT_NEAR(tip.top, main.top + py, 60);
  // Four lines of writing: the step and the three orbits.
  EXPECT_GT(tip.height, 40);
  const Picture tipShot = x_->Shot(tips.front());
  EXPECT_GT(tipShot.Count({0, 0, tip.width, tip.height}, kBlack, 90), 40) << "an empty readout";
  // Off the chart, it goes.
  x_->Xdo({"mousemove", "--window", app_->Window(), "300", "260"});
  EXPECT_EQ(WaitForOthers(0, 5s).size(), 0u);
}

}  // namespace

TEST_F(Menu, ThePrecisionShadowMarksWhereRoundingPartsTheOrbit) {
  // 4*x*(1-x) from 0.3, once as the program starts and once with "Sombra de precisión" left on in
  // the settings: the navy the second picture adds is the dashed line at n = 49 and its label.
  const auto runAndShoot = [this] {
    app_->SetText(layout::kFormula, "4*x*(1-x)");
    app_->SetText(layout::kStart1, "0.3");
    app_->SetText(layout::kSteps, "60");
    app_->SetText(layout::kNoteLength, std::to_string(kNoteLength));
    app_->Click(layout::kAdiante);
    std::this_thread::sleep_for(60 * std::chrono::milliseconds(kNoteLength) + 1500ms);
    return x_->Shot(app_->Window());
  };
  const Picture plain = runAndShoot();
  app_.reset();
  std::filesystem::create_directories(scratch_.Path() + "/config/Quendra");
  std::ofstream(scratch_.Path() + "/config/Quendra/Quendra.conf")
      << "[chart]\nprecisionShadow=true\n";
  StartProgram();
  const Picture shadowed = runAndShoot();

  const Box chart = layout::kChart;
  int column = -1, added = 0;
  for (int x = chart.left; x < chart.left + chart.width; ++x) {
    int count = 0;
    for (int y = chart.top; y < chart.top + chart.height; ++y) {
      count += shadowed.At(x, y) == kNavy && !(plain.At(x, y) == kNavy);
    }
    if (count > added) {
      column = x;
      added = count;
    }
  }
  // A dashed line across most of the plot's height, where n = 49 lies: the world's n runs from
  // -1 to 100 across the plot area, so a little right of the middle.
  EXPECT_GT(added, 60) << app_->ErrorOutput();
  EXPECT_GT(column, chart.width * 45 / 100);
  EXPECT_LT(column, chart.width * 60 / 100);
}
