// Measures how long the program takes from its start to a shown window on a private X server:
//   quendra_startup_time PROGRAM [STARTS]
// prints every start and the median. The program is ended by its own "&Saír" (Alt+S) each time.
// It plays to the sound server that PULSE_SERVER names (tests/support/with-pulse.sh gives one), and
// is silent without it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "XSession.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " PROGRAM [STARTS]\n";
    return 2;
  }
  const std::string program = argv[1];
  const int starts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  try {
    XServer x;
    ScratchDir scratch;
    std::vector<double> times;
    for (int i = 0; i < starts; ++i) {
      auto begin = std::chrono::steady_clock::now();
      std::vector<std::string> env{"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb"};
      if (std::getenv("PULSE_SERVER") == nullptr)  // silent, unless a sound server is given
        env.push_back("PULSE_SERVER=unix:" + scratch.Path() + "/no-sound-server");
      ChildProcess app({{program}, env, scratch.Path() + "/out.log", scratch.Path() + "/err.log"});
      std::string window = x.WaitForWindow(app);
      auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin);
      times.push_back(ms.count());
      std::printf("start %d: %.1f ms\n", i + 1, ms.count());
      x.Keys(window, {"alt+s"});
      if (!app.WaitFor(5s)) std::cerr << "the program did not end on Alt+S; stopped\n";
    }
    std::sort(times.begin(), times.end());
    std::printf("median of %d starts: %.1f ms\n", starts, times[times.size() / 2]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
