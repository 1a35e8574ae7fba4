/*
 * Starts Xvfb and, where wanted, openbox as child processes, and acts on the display by running
 * small X tools and parsing their text output. The display name read from Xvfb at start is handed
 * to those tools as DISPLAY, so they reach this server and not the user's. Window ids travel as
 * the strings xdotool prints. Waits poll against a steady clock deadline, and most failures become
 * exceptions carrying the tool's own error text. Screenshots go through one dump file in the
 * server's folder.
 */
#include "XSession.h"

#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Blank lines are dropped, so empty output gives an empty list and callers can test for "no
// windows" with empty().
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The integer after `label` in xwininfo's report.
int Field(const std::string& report, const std::string& label) {
  // The search is case-sensitive, so "Width:" passes over "Border width:". stoi then skips the
  // blanks and stops at the line's end: "Width: 630" gives 630.
  auto at = report.find(label);
  if (at == std::string::npos) throw std::runtime_error("xwininfo gave no " + label);
  return std::stoi(report.substr(at + label.size()));
}

}  // namespace

std::string MakeTempDir() {
  // mkdtemp writes the unique name over the six X's in place, so it needs this string's own
  // writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "quendra-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

ScratchDir::ScratchDir() : path_(MakeTempDir()) {}

ScratchDir::~ScratchDir() {
  // With an error_code remove_all reports a failure there instead of throwing, which a destructor
  // must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

XServer::XServer(int width, int height) {
  dir_ = MakeTempDir();
  std::string log = dir_ + "/xvfb.log";

  // Xvfb picks a free display and writes its number to this pipe once it accepts clients.
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
  try {
    xvfb_ = std::make_unique<ChildProcess>(
        ChildOptions{{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                      std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                      "tcp", "-noreset"},
                     {},
                     log,
                     log,
                     ready[1]});
  } catch (const std::exception& e) {
    close(ready[0]);
    close(ready[1]);
    throw std::runtime_error(std::string("Xvfb could not be started: ") + e.what() +
                             " (Debian package xvfb)");
  }
  // This process must give up its write end: while any copy is open, read() sees no end of file,
  // and an Xvfb that died early would cost the full 10 s.
  close(ready[1]);

  std::string number;
  auto end = Clock::now() + 10s;
  // The number may arrive in pieces and only the newline shows it is whole: "9" followed by "9\n"
  // is display 99, not 9.
  while (number.find('\n') == std::string::npos) {
    pollfd p{ready[0], POLLIN, 0};
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
    // The time left is worked out anew each round, so all reads share one 10 s limit. Timeout,
    // poll error and end of file all leave the loop alike; the missing newline tells them from
    // success below.
    if (left <= 0 || poll(&p, 1, left) <= 0) break;
    char buf[32];
    ssize_t n = read(ready[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<std::size_t>(n));
  }
  close(ready[0]);
  if (number.find('\n') == std::string::npos) {
    // Stopping first yields the exit status for the message and ends writing to the log before it
    // is read.
    auto status = xvfb_->Stop();
    throw std::runtime_error("Xvfb did not start (" + status.Describe() + "); its log:\n" +
                             ReadFile(log));
  }
  display_ = ":" + number.substr(0, number.find('\n'));
}

XServer::~XServer() {
  // The server goes before its folder, which holds the log it writes to.
  if (xvfb_) xvfb_->Stop();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string XServer::Xdo(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  auto r = RunCommand(argv, {"DISPLAY=" + display_});
  if (!r.status.Success()) {
    std::string all;
    for (auto& a : argv) all += a + " ";
    throw std::runtime_error(all + "failed (" + r.status.Describe() + "): " + r.err);
  }
  return r.out;
}

std::vector<std::string> XServer::VisibleWindows(pid_t pid) const {
  // xdotool search ends with status 1 when nothing matches; that is an empty answer here.
  auto r = RunCommand({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)},
                      {"DISPLAY=" + display_});
  // Only status 0 or 1 from a normal exit is an answer; anything else is a real failure and must
  // not pass for "no windows".
  if (!r.status.exited || r.status.code > 1)
    throw std::runtime_error("xdotool search failed: " + r.err);
  return Lines(r.out);
}

std::string XServer::WaitForWindow(ChildProcess& app, std::chrono::milliseconds timeout) const {
  auto end = Clock::now() + timeout;
  for (;;) {
    auto windows = VisibleWindows(app.Pid());
    // Windows are looked at before the process state, so a window that is listed wins even if the
    // program is about to end. With several, the first in xdotool's order is taken, which need not
    // be the main one.
    if (!windows.empty()) return windows.front();
    // Asking each round reports an early crash at once, with its status, instead of after the
    // whole timeout.
    if (auto status = app.Poll())
      throw std::runtime_error(app.Name() + " ended before showing a window (" +
                               status->Describe() + ")");
    if (Clock::now() >= end)
      throw std::runtime_error(app.Name() + " showed no window within " +
                               std::to_string(timeout.count()) + " ms");
    std::this_thread::sleep_for(10ms);
  }
}

std::string XServer::WindowName(const std::string& window) const {
  // A menu or tooltip listed a moment ago may be gone when its name is asked: X answers
  // BadWindow, and a window that no longer exists has no name.
  auto r = RunCommand({"xdotool", "getwindowname", window}, {"DISPLAY=" + display_});
  if (!r.status.Success()) {
    if (r.err.find("BadWindow") != std::string::npos) return "";
    throw std::runtime_error("xdotool getwindowname " + window + " failed (" + r.status.Describe() +
                             "): " + r.err);
  }
  // xdotool ends the name with a newline; left in place, it would make every comparison with a
  // title fail.
  if (!r.out.empty() && r.out.back() == '\n') r.out.pop_back();
  return r.out;
}

Box XServer::Geometry(const std::string& window) const {
  auto r = RunCommand({"xwininfo", "-id", window}, {"DISPLAY=" + display_});
  if (!r.status.Success()) throw std::runtime_error("xwininfo failed: " + r.err);
  return {Field(r.out, "Absolute upper-left X:"), Field(r.out, "Absolute upper-left Y:"),
          Field(r.out, "Width:"), Field(r.out, "Height:")};
}

FrameExtents XServer::Frame(const std::string& window) const {
  auto r = RunCommand({"xprop", "-id", window, "_NET_FRAME_EXTENTS"}, {"DISPLAY=" + display_});
  if (!r.status.Success()) throw std::runtime_error("xprop failed: " + r.err);
  // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5", or "... not found." without a manager.
  const auto at = r.out.find('=');
  if (at == std::string::npos) return {};
  FrameExtents frame;
  char comma;
  std::istringstream in(r.out.substr(at + 1));
  // The property's order is left, right, top, bottom. From " 1, 1, 20, 5" the numbers become left
  // 1, right 1, top 20, bottom 5, with `comma` swallowing each separator and >> skipping the
  // blanks.
  if (!(in >> frame.left >> comma >> frame.right >> comma >> frame.top >> comma >> frame.bottom))
    throw std::runtime_error("xprop gave no frame extents: " + r.out);
  return frame;
}

Box XServer::OuterGeometry(const std::string& window) const {
  const Box client = Geometry(window);
  const FrameExtents frame = Frame(window);
  // A client area at (101, 120) of 630 by 400 with extents 1, 1, 20, 5 gives an outer box at (100,
  // 100) of 632 by 425.
  return {client.left - frame.left, client.top - frame.top, client.width + frame.left + frame.right,
          client.height + frame.top + frame.bottom};
}

Picture XServer::Shot(const std::string& window, const std::string& pngPath) const {
  // Each shot overwrites the same dump, so two shots on one server must not overlap.
  std::string xwd = dir_ + "/shot.xwd";
  auto grab = RunCommand({"xwd", "-silent", "-id", window, "-out", xwd}, {"DISPLAY=" + display_});
  if (!grab.status.Success()) throw std::runtime_error("xwd failed: " + grab.err);
  auto ppm = RunCommand({"convert", "xwd:" + xwd, "ppm:-"});
  if (!ppm.status.Success()) throw std::runtime_error("convert failed: " + ppm.err);
  if (!pngPath.empty()) {
    // The PNG is made from the dump already taken, so it shows the same moment as the returned
    // picture.
    auto png = RunCommand({"convert", "xwd:" + xwd, "-strip", "png:" + pngPath});
    if (!png.status.Success()) throw std::runtime_error("convert to PNG failed: " + png.err);
  }
  return Picture::FromPpm(ppm.out);
}

Picture XServer::SettledShot(const std::string& window, std::chrono::milliseconds timeout,
                             std::chrono::milliseconds interval) const {
  const auto end = Clock::now() + timeout;
  Picture shot = Shot(window);
  // A timeout of zero returns the first shot without comparing. The limit is tested only between
  // rounds, so a last sleep and shot can run past it.
  while (Clock::now() < end) {
    std::this_thread::sleep_for(interval);
    Picture next = Shot(window);
    // The PPM text carries the size as well as the pixels, so a resized window counts as changed
    // too.
    const bool same = next.ToPpm() == shot.ToPpm();
    shot = std::move(next);
    if (same) break;
  }
  return shot;
}

std::string XServer::WaitForWindowNamed(pid_t pid, const std::string& title,
                                        std::chrono::milliseconds timeout) const {
  const auto end = Clock::now() + timeout;
  for (;;) {
    // The title must match exactly. The list is gone through before the clock is checked, so even
    // a zero timeout makes one full pass.
    for (const std::string& window : VisibleWindows(pid))
      if (WindowName(window) == title) return window;
    if (Clock::now() >= end) return "";
    std::this_thread::sleep_for(50ms);
  }
}

WindowManager::WindowManager(const XServer& x) : dir_(MakeTempDir()) {
  const std::string log = dir_ + "/openbox.log";
  try {
    openbox_ = std::make_unique<ChildProcess>(ChildOptions{
        {"openbox", "--sm-disable"},
        {"DISPLAY=" + x.Display(), "HOME=" + dir_, "XDG_CONFIG_HOME=" + dir_ + "/config",
         "XDG_CACHE_HOME=" + dir_ + "/cache", "XDG_DATA_HOME=" + dir_ + "/data"},
        log,
        log});
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("openbox could not be started: ") + e.what() +
                             " (Debian package openbox)");
  }
  // A manager announces itself on the root window before it has finished starting, and a window
  // mapped in between can be lost (it stays unmapped). So a throwaway window is shown until the
  // manager has framed one: from then on it handles every new window.
  const auto end = Clock::now() + 15s;
  for (;;) {
    if (auto status = openbox_->Poll())
      throw std::runtime_error("openbox ended (" + status->Describe() + "); its log:\n" +
                               ReadFile(log));
    if (Clock::now() >= end)
      throw std::runtime_error("openbox framed no window within 15 s; its log:\n" + ReadFile(log));
    auto check =
        RunCommand({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, {"DISPLAY=" + x.Display()});
    // Until a manager has announced itself on the root window, a probe would be pointless, so this
    // round ends here.
    if (!check.status.Success() || check.out.find("window id") == std::string::npos) {
      std::this_thread::sleep_for(20ms);
      continue;
    }
    // Each round shows a new probe, because one mapped too early may stay unmapped for good.
    ChildProcess probe({{"xmessage", "-name", "quendra-wm-probe", "probe"},
                        {"DISPLAY=" + x.Display()},
                        "/dev/null",
                        "/dev/null"});
    // At least a second of sleeps (50 times 20 ms) is given to this probe before the outer loop
    // checks openbox and the deadline again and tries another.
    for (int i = 0; i < 50; ++i) {
      // The exit status is not checked: a search without a match fails, and here that only means
      // trying again.
      auto found =
          RunCommand({"xdotool", "search", "--onlyvisible", "--classname", "quendra-wm-probe"},
                     {"DISPLAY=" + x.Display()});
      const auto windows = Lines(found.out);
      // Being visible is not enough, since a window can show without a frame. Frame gives zeros
      // for an unframed one, so a top edge above 0 is the sign that the manager handled it.
      if (!windows.empty() && x.Frame(windows.front()).top > 0) return;
      std::this_thread::sleep_for(20ms);
    }
  }
}

WindowManager::~WindowManager() {
  // openbox is stopped first because its home and log lie in the folder removed next.
  if (openbox_) openbox_->Stop();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void XServer::Click(const std::string& window, int x, int y) const {
  // Move, pause and click go in one xdotool call; the 0.05 s lets the program notice the pointer
  // before the button goes down.
  Xdo({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "sleep", "0.05",
       "click", "1"});
}

void XServer::Drag(const std::string& window, int x0, int y0, int x1, int y1) const {
  std::vector<std::string> args{
      "mousemove", "--window",  window, std::to_string(x0), std::to_string(y0), "sleep",
      "0.05",      "mousedown", "1"};
  // Several moves, as a hand makes them, so the program sees a drag and not a jump.
  for (int i = 1; i <= 5; ++i) {
    // Multiplying before dividing spreads the rounding and makes the fifth move land exactly on
    // the end: a distance of 7 gives offsets 1, 2, 4, 5, 7, while dividing first would stop at 5.
    args.insert(args.end(),
                {"mousemove", "--window", window, std::to_string(x0 + (x1 - x0) * i / 5),
                 std::to_string(y0 + (y1 - y0) * i / 5), "sleep", "0.02"});
  }
  args.insert(args.end(), {"mouseup", "1"});
  Xdo(args);
}

void XServer::Keys(const std::string& window, const std::vector<std::string>& keys) const {
  // --sync waits until the window has the focus, or the first keys could go to another one. The
  // key command names no window, so xdotool sends real key presses to the focused one; events
  // addressed to a window are ignored by many programs.
  std::vector<std::string> args{"windowfocus", "--sync", window, "key", "--delay", "20"};
  args.insert(args.end(), keys.begin(), keys.end());
  Xdo(args);
}

void XServer::Type(const std::string& window, const std::string& text) const {
  Xdo({"windowfocus", "--sync", window, "type", "--delay", "20", text});
}

void XServer::PressKeys(const std::vector<std::string>& keys) const {
  // The keys land wherever the focus is, so the caller must have focused the right window before,
  // for instance through Keys.
  std::vector<std::string> args{"key", "--delay", "20"};
  args.insert(args.end(), keys.begin(), keys.end());
  Xdo(args);
}
