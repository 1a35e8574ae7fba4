// A teacher's lesson from the outside, on a private X server under openbox: written in the lesson
// editor (Ctrl+L) at the keyboard, saved through the file dialog, opened again with
// `quendra FILE`, and its worksheet saved through the chart's menu and the file dialog; the PDF's
// words hold what was typed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "ChildProcess.h"
#include "QuendraUnderTest.h"

namespace {

using ::testing::HasSubstr;

// The chart menu's "Leccións" and, in it, "Gardar folla de traballo..." (the six built-in lessons,
// "Abrir lección...", "Editar lección...", "Gardar lección...", then it).
constexpr int kLessonsMenu = chart_menu::kWholeSeries + 1;
constexpr int kSaveWorksheet = 9;

class WorksheetEditor : public ::testing::Test {
 protected:
  void Start(const std::vector<std::string>& args = {}) {
    app_.reset();
    app_ = std::make_unique<QuendraUnderTest>(
        x_,
        std::vector<std::string>{"PULSE_SERVER=unix:" + scratch_.Path() + "/no-server",
                                 "HOME=" + scratch_.Path(),
                                 "XDG_CONFIG_HOME=" + scratch_.Path() + "/config"},
        args);
  }

  ScratchDir scratch_;
  XServer x_;
  WindowManager manager_{x_};
  std::unique_ptr<QuendraUnderTest> app_;
};

TEST_F(WorksheetEditor, ALessonWrittenInTheEditorOpensAgainAndGivesItsWorksheet) {
  const std::string lesson = scratch_.Path() + "/leccion-propia.quendra";
  const std::string pdf = scratch_.Path() + "/folla.pdf";
  const std::string title = "Caos para o martes";
  Start();
  x_.Keys(app_->Window(), {"ctrl+l"});
  const std::string editor = x_.WaitForWindowNamed(app_->Process().Pid(), "Editar lección", 5s);
  ASSERT_FALSE(editor.empty()) << "no editor on Ctrl+L; error output:\n" << app_->ErrorOutput();
  // The title has the focus; Tab leads to the explanation; Alt+E adds a question and edits it.
  x_.Type(editor, title);
  x_.Keys(editor, {"Tab"});
  x_.Type(editor, "Tres orbitas moi proximas.");
  for (const char* question : {"En que paso se separan?", "Por que soan distinto?"}) {
    x_.Keys(editor, {"alt+e"});
    std::this_thread::sleep_for(200ms);
    x_.Type(editor, question);
    x_.Keys(editor, {"Return"});
  }
  x_.Keys(editor, {"alt+g"});
  ASSERT_EQ(app_->SaveInDialog("Gardar lección", lesson, {editor}), "");

  Start({lesson});
  const std::string explanation = x_.WaitForWindowNamed(app_->Process().Pid(), title, 5s);
  ASSERT_FALSE(explanation.empty()) << "no explanation named after the typed title";

  x_.Xdo({"mousemove", "--window", app_->Window(), "200", "120", "sleep", "0.05", "click", "3"});
  ASSERT_EQ(app_->WaitForOtherWindows(1, 3s, {explanation}).size(), 1u) << "no chart menu";
  std::vector<std::string> keys{"key", "--delay", "60"};
  keys.insert(keys.end(), kLessonsMenu, "Down");
  keys.push_back("Right");
  keys.insert(keys.end(), kSaveWorksheet, "Down");
  keys.push_back("Return");
  x_.Xdo(keys);
  ASSERT_EQ(app_->SaveInDialog("Gardar folla de traballo", pdf, {explanation}), "");

  const CommandResult text = RunCommand({"pdftotext", pdf, "-"});
  ASSERT_TRUE(text.status.Success()) << text.err;
  for (const std::string& words :
       {title, std::string("Tres orbitas moi proximas."), std::string("1. En que paso se separan?"),
        std::string("2. Por que soan distinto?")})
    EXPECT_THAT(text.out, HasSubstr(words));
}

}  // namespace
