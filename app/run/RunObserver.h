// What happens in a run of "Adiante!", for the parts of the program that follow it: the recorder of
// its messages, the voices, the parting marker, and any window that shows the run as it goes. The
// run tells each registered observer, in the order they were added, that it starts, what each step
// gave, and why it ended; nested runs (started from a step's message processing) are told too, with
// their depth.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Orbits.h"

template <typename T>
using TPerOrbit = std::array<T, kOrbits>;

struct TRunSetup {
  int depth = 1;               // 1 for a run from the idle window, more for a nested run
  QString formula;             // the formula's text as the run starts
  TPerOrbit<double> starts{};  // x_0 of each orbit
  TPerOrbit<bool> switches{};  // the orbits switched on at the start (the user may flip them)
  std::int32_t steps = 0;      // N
  std::int32_t length = 0;     // note length in ms; 0 or below: no wait
  std::int32_t range = 0;      // note range in semitones
};

struct TRunStepReport {
  int depth = 1;
  std::int32_t n = 0;
  TPerOrbit<double> x{};                  // x_n of each orbit
  TPerOrbit<bool> reset{};                // the orbits whose x_(n-1) was above 1 and replaced
  TPerOrbit<std::optional<int>> drawn{};  // for those, the hundredth k that replaced it (k / 100)
  TPerOrbit<bool> sounding{};             // the orbits whose note-on was sent in this step
  TPerOrbit<std::uint8_t> notes{};        // their notes (0 for the silent ones)
};

enum class TRunEndReason {
  Finished,  // all N steps
  Stopped,   // "Para!"
  Failed,    // a note number that cannot be rounded, a formula that does not compile, or an error
};

struct TRunEnd {
  int depth = 1;
  TRunEndReason reason = TRunEndReason::Finished;
  std::int32_t lastStep = 0;  // the last step computed, 0 when none was
};

class TRunObserver {
 public:
  virtual ~TRunObserver() = default;
  virtual void RunStarted(const TRunSetup&) {}
  // After the step's note-ons were sent and before its line pieces are drawn.
  virtual void RunStep(const TRunStepReport&) {}
  // Also when the run ends by an error; the notes are off by then.
  virtual void RunEnded(const TRunEnd&) {}
  // The window forgets the last run (a lesson was opened): whatever shows it goes, as at the
  // start of a new run.
  virtual void RunCleared() {}
};

// The window's list of observers. An observer removes itself before it goes; one may be added or
// removed while the run tells the others.
class TRunObservers {
 public:
  void Add(TRunObserver& observer);
  void Remove(TRunObserver& observer);

  void Started(const TRunSetup& setup);
  void Step(const TRunStepReport& step);
  void Ended(const TRunEnd& end);
  void Cleared();

 private:
  template <typename Call>
  void Tell(Call&& call);

  std::vector<TRunObserver*> FObservers;
};
