/*
 * Passes a run's events on to the registered observers. Each event goes through Tell, which calls
 * them one after another in the order they were added. The list holds bare pointers and owns
 * nothing.
 */
#include "RunObserver.h"

#include <algorithm>

void TRunObservers::Add(TRunObserver& observer) {
  // Adding an observer twice leaves one entry, so it hears each event once.
  if (std::find(FObservers.begin(), FObservers.end(), &observer) == FObservers.end())
    FObservers.push_back(&observer);
}

void TRunObservers::Remove(TRunObserver& observer) {
  std::erase(FObservers, &observer);
}

template <typename Call>
void TRunObservers::Tell(Call&& call) {
  // A copy, so that an observer may come or go meanwhile; one that went is not told.
  const std::vector<TRunObserver*> observers = FObservers;
  for (TRunObserver* observer : observers) {
    // An observer added during this round is not in the copy and hears only later events.
    if (std::find(FObservers.begin(), FObservers.end(), observer) != FObservers.end())
      call(*observer);
  }
}

void TRunObservers::Started(const TRunSetup& setup) {
  Tell([&](TRunObserver& o) { o.RunStarted(setup); });
}

void TRunObservers::Step(const TRunStepReport& step) {
  Tell([&](TRunObserver& o) { o.RunStep(step); });
}

void TRunObservers::Ended(const TRunEnd& end) {
  Tell([&](TRunObserver& o) { o.RunEnded(end); });
}

void TRunObservers::Cleared() {
  Tell([](TRunObserver& o) { o.RunCleared(); });
}
