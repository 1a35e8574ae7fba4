// The hand-over of short messages from the thread that sends them to the audio thread: a fixed ring
// with one writer and one reader, no locks, so the audio thread never waits for the sender. Each
// message carries the time it was sent, so that the audio side can play it on its own sample.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

struct TimedMessage {
  enum Kind : std::uint8_t { ShortMsg, Reset } kind = ShortMsg;
  std::uint32_t message = 0;  // the packed short message, exactly as sent
  std::int64_t sentNs = 0;    // steady clock, nanoseconds
};

class TimedMessageQueue {
 public:
  // Writer side. False when the ring is full: the reader has stopped.
  bool Push(const TimedMessage& message) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == kCapacity) return false;
    ring_[tail % kCapacity] = message;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Reader side: the oldest message, if any, stays in the ring until Pop.
  const TimedMessage* Front() const {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return nullptr;
    return &ring_[head % kCapacity];
  }
  void Pop() { head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

 private:
  // A run step sends at most six messages; a second of them at note length 0 fits many times.
  static constexpr std::size_t kCapacity = 4096;
  std::array<TimedMessage, kCapacity> ring_{};
  std::atomic<std::size_t> head_{0};
  std::atomic<std::size_t> tail_{0};
};
