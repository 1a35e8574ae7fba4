#include "QuendraUnderTest.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

std::string ProgramUnderTest() {
  const char* program = std::getenv("QUENDRA_PROGRAM");
  if (program == nullptr || *program == '\0')
    throw std::runtime_error("QUENDRA_PROGRAM does not name the program to test");
  return program;
}

QuendraUnderTest::QuendraUnderTest(XServer& x, const std::vector<std::string>& extraEnv,
                                   const std::vector<std::string>& args)
    : x_(x) {
  std::filesystem::create_directories(scratch_.Path() + "/home/.config");
  // A home of the test's own: settings a person saved ("Tres voces", the marker) would change the
  // window the tests expect, and the tests must not write into the real home either.
  std::vector<std::string> env{"DISPLAY=" + x.Display(),
                               "QT_QPA_PLATFORM=xcb",
                               "LC_ALL=C.UTF-8",
                               "LANG=C.UTF-8",
                               "NO_AT_BRIDGE=1",
                               "QT_ACCESSIBILITY=0",
                               "HOME=" + scratch_.Path() + "/home",
                               "XDG_CONFIG_HOME=" + scratch_.Path() + "/home/.config"};
  // The caller's entries replace those of the same name: a child sees only the first of two.
  for (const std::string& extra : extraEnv) {
    const std::string name = extra.substr(0, extra.find('=') + 1);
    std::erase_if(env, [&name](const std::string& entry) { return entry.starts_with(name); });
  }
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<std::string> argv{ProgramUnderTest()};
  argv.insert(argv.end(), args.begin(), args.end());
  process_ = std::make_unique<ChildProcess>(
      ChildOptions{argv, env, scratch_.Path() + "/stdout.log", scratch_.Path() + "/stderr.log"});
  try {
    window_ = x.WaitForWindow(*process_);
    // A lesson opened at start shows its explanation in a window of its own.
    for (const std::string& window : x.VisibleWindows(process_->Pid()))
      if (x.WindowName(window) == layout::kCaption) window_ = window;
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

std::vector<std::string> QuendraUnderTest::OtherWindows(
    const std::vector<std::string>& besides) const {
  std::vector<std::string> windows = x_.VisibleWindows(process_->Pid());
  std::erase(windows, window_);
  for (const std::string& window : besides) std::erase(windows, window);
  return windows;
}

std::vector<std::string> QuendraUnderTest::WaitForOtherWindows(
    std::size_t count, std::chrono::milliseconds timeout,
    const std::vector<std::string>& besides) const {
  std::vector<std::string> windows = OtherWindows(besides);
  for (auto waited = 0ms; windows.size() != count && waited < timeout; waited += 50ms) {
    std::this_thread::sleep_for(50ms);
    windows = OtherWindows(besides);
  }
  return windows;
}
