#include "TimedRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The server's word on when a frame is heard moves a little with each timing update; following it
// over 16 blocks keeps that from showing as jitter while still tracking the clocks' drift. A jump
// larger than 5 ms is no drift but a new start (after the server ran short) and is taken at once.
constexpr double kFollow = 1.0 / 16;
constexpr double kJumpNs = 5e6;
// Room for the scheduler's jitter on top of the longest wait seen.
constexpr std::int64_t kMarginNs = 500'000;

}  // namespace

TimedRenderer::TimedRenderer(_fluid_synth_t* synth, double sampleRate, TimedMessageQueue& queue)
    : synth_(synth), rate_(sampleRate), queue_(queue), player_(synth) {}

void TimedRenderer::Observe(std::int64_t nowNs, std::optional<std::int64_t> heardAtNs,
                            std::int64_t serverOwnNs) {
  if (!heardAtNs) {
    lastBlockNs_.reset();
    return;
  }
  const double measured = static_cast<double>(*heardAtNs) - frames_ * 1e9 / rate_;
  if (!anchored_ || std::abs(measured - frame0Ns_) > kJumpNs) {
    frame0Ns_ = measured;
    anchored_ = true;
  } else {
    frame0Ns_ += (measured - frame0Ns_) * kFollow;
  }
  // The wait from the block before; only between blocks the server has timed, which leaves out
  // the stream's start, where the blocks come as the stream is set up.
  // On a sink that cannot go as low as the buffer (Bluetooth, USB, a sound server's long period)
  // every wait holds the sink's latency; a limit on the buffer alone would put every message in
  // the past, to play at the start of its block.
  serverOwnNs_ = std::max(serverOwnNs_, serverOwnNs);
  if (lastBlockNs_) {
    const std::int64_t limit = limitNs_ > std::numeric_limits<std::int64_t>::max() - serverOwnNs_
                                   ? limitNs_
                                   : limitNs_ + serverOwnNs_;
    latencyNs_ = std::min(limit, std::max(latencyNs_, *heardAtNs - *lastBlockNs_ + kMarginNs));
  }
  lastBlockNs_ = nowNs;
}

std::int64_t TimedRenderer::FrameOf(std::int64_t timeNs) const {
  return std::llround((static_cast<double>(timeNs + latencyNs_) - frame0Ns_) * rate_ / 1e9);
}

void TimedRenderer::Render(float* interleaved, int frames) {
  int done = 0;
  while (const TimedMessage* message = queue_.Front()) {
    // Before the server has said when anything is heard, a message plays at once.
    const std::int64_t due = anchored_ ? FrameOf(message->sentNs) - frames_ : done;
    if (due >= frames) break;
    if (due > done) {
      const int piece = static_cast<int>(due) - done;
      fluid_synth_write_float(synth_, piece, interleaved, 2 * done, 2, interleaved, 2 * done + 1,
                              2);
      done += piece;
    }
    Apply(*message);
    queue_.Pop();
  }
  if (done < frames) {
    fluid_synth_write_float(synth_, frames - done, interleaved, 2 * done, 2, interleaved,
                            2 * done + 1, 2);
  }
  frames_ += frames;
}

void TimedRenderer::Apply(const TimedMessage& message) {
  if (message.kind == TimedMessage::Reset) {
    fluid_synth_all_notes_off(synth_, -1);
  } else {
    decoder_.Play(message.message, player_);
  }
}
