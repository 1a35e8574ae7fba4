// The audio side of the built-in synthesizer's stream: renders each block the server asks for in
// pieces, applying every queued message at the frame its send time maps to, so that all messages
// sound a constant latency after they were sent rather than at the start of the next block.
//
// The map from the steady clock to frames comes from the server: before each block it tells when
// the block's first frame will be heard. The latency is the longest wait a message can meet, from
// just after one block was rendered to the time the next block's first frame is heard; it only
// grows, so that it stays constant once the stream has settled, but not past a limit: the server's
// own latency (the sink's, which no buffer of ours can shorten) and a margin that follows the
// buffer. A block the scheduler delayed once must not slow every later note, and the few messages
// it holds up play as soon as their block is rendered. FluidSynth itself starts what a
// message does at the start of its next block of 64 frames (1.45 ms at 44.1 kHz), which bounds the
// accuracy here as it does for any FluidSynth rendering.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "FluidSynthPlayer.h"
#include "ShortMessageDecoder.h"
#include "TimedMessageQueue.h"

struct _fluid_synth_t;

class TimedRenderer {
 public:
  TimedRenderer(_fluid_synth_t* synth, double sampleRate, TimedMessageQueue& queue);

  // Before each block: the time now and, when the server knows it, the time the next frame to be
  // rendered will be heard (steady clock, nanoseconds), and of that wait the part that is the
  // server's own, past what the stream's buffer holds.
  void Observe(std::int64_t nowNs, std::optional<std::int64_t> heardAtNs,
               std::int64_t serverOwnNs = 0);
  // The longest latency the stream allows beyond the server's own.
  void LimitLatency(std::int64_t limitNs) { limitNs_ = limitNs; }
  // Renders the next frames, interleaved stereo, applying the messages due in them.
  void Render(float* interleaved, int frames);

  std::int64_t LatencyNs() const { return latencyNs_; }
  std::int64_t FramesRendered() const { return frames_; }

 private:
  void Apply(const TimedMessage& message);
  std::int64_t FrameOf(std::int64_t timeNs) const;

  _fluid_synth_t* synth_;
  double rate_;
  TimedMessageQueue& queue_;
  ShortMessageDecoder decoder_;
  FluidSynthPlayer player_;
  std::int64_t frames_ = 0;  // frames rendered so far; the next one is heard at frame0Ns_ + ...
  bool anchored_ = false;
  double frame0Ns_ = 0;  // when frame 0 was (or would have been) heard
  std::int64_t latencyNs_ = 0;
  std::int64_t limitNs_ = std::numeric_limits<std::int64_t>::max();
  std::int64_t serverOwnNs_ = 0;  // the longest the server has reported
  std::optional<std::int64_t> lastBlockNs_;
};
