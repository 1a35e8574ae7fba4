/*
 * Runs the program as a child process on a given X server with a home of its own, then drives its
 * windows through xdotool and reads results back from files. The constructor settles the main
 * window's id; later calls send input to that id, or take it out of the process's visible windows
 * to find menus and dialogs. A menu or dialog counts as open or closed by how many other windows
 * are left, so windows already open beside the main one have to be passed in `besides`. Waits are
 * polls with a time limit.
 */
#include "QuendraUnderTest.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

std::string ProgramUnderTest() {
  const char* program = std::getenv("QUENDRA_PROGRAM");
  // An empty value is refused like a missing one, so the error names the variable and not a failed
  // start.
  if (program == nullptr || *program == '\0')
    throw std::runtime_error("QUENDRA_PROGRAM does not name the program to test");
  return program;
}

CommandResult ReadSaved(const std::vector<std::string>& args) {
  std::vector<std::string> argv{QUENDRA_PYTHON3, QUENDRA_READ_SAVED};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv);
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
    // The '=' stays in the name so that only whole names match: "LANG=gl" gives "LANG=", which
    // would leave a "LANGUAGE=..." entry alone. Entries must have the form NAME=value.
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
    // The log lies in scratch_, which is removed when this constructor throws, so its text has to
    // travel in the message.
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

bool QuendraUnderTest::ChooseInChartMenu(int downs, const std::vector<std::string>& besides) {
  x_.Xdo({"mousemove", "--window", window_, "200", "120", "sleep", "0.05", "click", "3"});
  // The menu must be the one window left over. A window not listed in `besides` makes two, and the
  // answer is false after the full 3 s.
  if (WaitForOtherWindows(1, 3s, besides).size() != 1) return false;
  // These go through Xdo and not Keys, which would first move the focus to a window. With `downs`
  // 3 the presses are Down, Down, Down, Return.
  std::vector<std::string> keys{"key", "--delay", "60"};
  for (int i = 0; i < downs; ++i) keys.push_back("Down");
  keys.push_back("Return");
  x_.Xdo(keys);
  return true;
}

std::string QuendraUnderTest::SaveInDialog(const std::string& title, const std::string& path,
                                           const std::vector<std::string>& besides) {
  const std::string dialog = x_.WaitForWindowNamed(process_->Pid(), title, 5s);
  if (dialog.empty()) return "no dialog \"" + title + "\"";
  // The file name field has the focus, holding the suggested name: a whole path replaces it.
  x_.Keys(dialog, {"ctrl+a"});
  x_.Type(dialog, path);
  x_.Keys(dialog, {"Return"});
  if (!WaitForOtherWindows(0, 5s, besides).empty()) return "the dialog stayed open";
  // The dialog may close before the file has content, so up to 40 polls of 50 ms allow about 2 s
  // more. Content left from earlier would end this wait at once, so `path` should be new.
  for (int i = 0; i < 40 && ReadFile(path).empty(); ++i) std::this_thread::sleep_for(50ms);
  return ReadFile(path).empty() ? "nothing written to " + path + "; error output:\n" + ErrorOutput()
                                : "";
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
  // Only the sleeps are counted, not the time xdotool takes, so the real wait can exceed
  // `timeout`: 3 s means up to 60 sleeps.
  for (auto waited = 0ms; windows.size() != count && waited < timeout; waited += 50ms) {
    std::this_thread::sleep_for(50ms);
    windows = OtherWindows(besides);
  }
  // On a timeout this is the last list seen, so callers compare its size themselves.
  return windows;
}
