#include "QuendraUnderTest.h"

#include <cstdlib>
#include <stdexcept>

std::string ProgramUnderTest() {
  const char* program = std::getenv("QUENDRA_PROGRAM");
  if (program == nullptr || *program == '\0')
    throw std::runtime_error("QUENDRA_PROGRAM does not name the program to test");
  return program;
}

QuendraUnderTest::QuendraUnderTest(XServer& x, const std::vector<std::string>& extraEnv) : x_(x) {
  std::vector<std::string> env{"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb",
                               "LC_ALL=C.UTF-8",         "LANG=C.UTF-8",
                               "NO_AT_BRIDGE=1",         "QT_ACCESSIBILITY=0"};
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  process_ = std::make_unique<ChildProcess>(ChildOptions{
      {ProgramUnderTest()}, env, scratch_.Path() + "/stdout.log", scratch_.Path() + "/stderr.log"});
  try {
    window_ = x.WaitForWindow(*process_);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(e.what()) + "; its error output:\n" + ErrorOutput());
  }
}

ExitStatus QuendraUnderTest::WaitForEnd(std::chrono::milliseconds timeout) {
  if (auto status = process_->WaitFor(timeout)) return *status;
  process_->Stop();
  throw std::runtime_error("the program did not end within " + std::to_string(timeout.count()) +
                           " ms; stopped it");
}

void QuendraUnderTest::SetText(layout::Point at, const std::string& text) {
  Click(at);
  x_.Keys(window_, {"ctrl+a"});
  x_.Type(window_, text);
}
