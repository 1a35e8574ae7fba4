#pragma once
// What the explorer's own threads (the sweep workers, the background worker) share: their place
// below the window's thread and the synthesizer's, and how often the window collects their results.

#include <chrono>

// Lower than the program's other threads, yet not idle-only: a busy machine still finishes sweeps.
inline constexpr int kWorkerNice = 5;
// How often the window's thread collects finished work while a worker is busy.
inline constexpr auto kCollectInterval = std::chrono::milliseconds(10);

// Lowers the calling thread to kWorkerNice. On Linux a thread's nice value is its own; failure
// only leaves the normal priority.
void LowerThisThreadsPriority();
