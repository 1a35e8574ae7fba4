// A private X server (Xvfb on a display it picks itself) and the tools that act on it as a person
// would: xdotool for the pointer and the keyboard, xwininfo for geometry, xwd for screenshots.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Picture.h"

using namespace std::chrono_literals;

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class XServer {
 public:
  // Starts Xvfb on a free display; throws std::runtime_error with Xvfb's own words if it fails.
  XServer(int width = 1280, int height = 1024);
  ~XServer();

  const std::string& Display() const { return display_; }
  pid_t Pid() const { return xvfb_->Pid(); }
  bool Running() { return !xvfb_->Poll(); }

  // xdotool with the given arguments; throws if it fails.
  std::string Xdo(const std::vector<std::string>& args) const;
  // The visible top-level windows that the process `pid` owns (decimal window ids).
  std::vector<std::string> VisibleWindows(pid_t pid) const;
  // Waits for the first visible window of `app`; throws if the program ends or the time is up.
  std::string WaitForWindow(ChildProcess& app, std::chrono::milliseconds timeout = 15s) const;

  // The window's title; "" for a window that has closed since it was listed.
  std::string WindowName(const std::string& window) const;
  Box Geometry(const std::string& window) const;  // position on the screen and size
  // The frame a window manager puts around the window, from its _NET_FRAME_EXTENTS (all zero where
  // no manager frames it), and the window's outer place and size, frame included.
  FrameExtents Frame(const std::string& window) const;
  Box OuterGeometry(const std::string& window) const;

  // A screenshot of one window's content; `pngPath`, when given, keeps a copy as PNG.
  Picture Shot(const std::string& window, const std::string& pngPath = "") const;
  // A screenshot once the window has stopped changing (two shots `interval` apart alike), or the
  // last one when `timeout` has passed.
  Picture SettledShot(const std::string& window, std::chrono::milliseconds timeout,
                      std::chrono::milliseconds interval = 300ms) const;
  // Waits for a visible window of process `pid` with this title; "" when none shows in time.
  std::string WaitForWindowNamed(pid_t pid, const std::string& title,
                                 std::chrono::milliseconds timeout) const;

  // Pointer actions in the window's own (client) coordinates.
  void Click(const std::string& window, int x, int y) const;
  void Drag(const std::string& window, int x0, int y0, int x1, int y1) const;
  // Gives the window the keyboard focus and types keys (xdotool key names) or text.
  void Keys(const std::string& window, const std::vector<std::string>& keys) const;
  void Type(const std::string& window, const std::string& text) const;
  // Presses keys on the window that has the keyboard focus now, without asking for the focus: a
  // program busy inside a run answers focus changes only once it takes its messages again.
  void PressKeys(const std::vector<std::string>& keys) const;

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::string display_;
  std::string dir_;  // Xvfb's log and the screenshots' scratch files
};

// Debian's openbox managing the server's screen, with its stock settings (not the user's), started
// and stopped by its process id.
class WindowManager {
 public:
  // Returns once the manager has taken the screen; throws with its own words if it does not.
  explicit WindowManager(const XServer& x);
  ~WindowManager();

 private:
  std::string dir_;  // its home: settings, cache and log
  std::unique_ptr<ChildProcess> openbox_;
};

std::string MakeTempDir();  // a new, empty folder under the system's temporary one

// Temporary folder removed with its content when the object ends.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
