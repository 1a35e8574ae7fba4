// The audio side of the built-in synthesizer's stream, driven offline with a made-up server clock:
// every message must sound a constant latency after it was sent, whatever the block it falls in.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "FluidSynthOutput.h"
#include "TimedRenderer.h"

namespace {

constexpr double kRendererRate = 44100.0;
constexpr int kBlock = 128;                           // frames the made-up server asks for
constexpr std::int64_t kBlockNs = 2'902'494;          // 128 frames at 44.1 kHz
constexpr std::int64_t kServerLatencyNs = 5'000'000;  // from a block's rendering to its sound
constexpr int kFluidBlock = 64;                       // FluidSynth starts notes on its blocks

struct RendererSynth {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_synth_t* synth = nullptr;
  RendererSynth() {
    fluid_settings_setnum(settings, "synth.sample-rate", kRendererRate);
    synth = new_fluid_synth(settings);
    fluid_synth_sfload(synth, DefaultSoundFontPath().c_str(), 1);
  }
  ~RendererSynth() {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
};

// A made-up server: it asks for a block every 128 frames' time and hears each block `heardAfterNs`
// after it asked; `ownNs` of that is the sink's own latency, past what the stream holds.
struct Server {
  std::int64_t heardAfterNs = kServerLatencyNs;
  std::int64_t ownNs = 0;
  std::optional<std::int64_t> limitNs;  // the stream's limit past the server's own
};

class Stream {
 public:
  explicit Stream(Server server = {})
      : server_(server), renderer_(synth_.synth, kRendererRate, queue_) {
    if (server_.limitNs) renderer_.LimitLatency(*server_.limitNs);
  }

  void Send(std::uint32_t message, std::int64_t sentNs,
            TimedMessage::Kind kind = TimedMessage::ShortMsg) {
    ASSERT_TRUE(queue_.Push({kind, message, sentNs}));
  }
  // Renders blocks until `seconds` of sound; the first block is asked for at time 0.
  std::vector<float> Run(double seconds) {
    const int blocks = static_cast<int>(seconds * kRendererRate / kBlock);
    std::vector<float> interleaved(2 * kBlock);
    for (int k = 0; k < blocks; ++k, ++block_) {
      const std::int64_t now = block_ * kBlockNs;
      renderer_.Observe(now, now + server_.heardAfterNs, server_.ownNs);
      renderer_.Render(interleaved.data(), kBlock);
      for (int i = 0; i < kBlock; ++i) sound_.push_back(interleaved[2 * i]);
    }
    return sound_;
  }
  const TimedRenderer& Renderer() const { return renderer_; }

 private:
  Server server_;
  RendererSynth synth_;
  TimedMessageQueue queue_;
  TimedRenderer renderer_;
  std::int64_t block_ = 0;
  std::vector<float> sound_;
};

// The first frame at or after `from` that is not silent; FluidSynth renders silence as zeros.
long Onset(const std::vector<float>& sound, long from = 0) {
  for (long i = from; i < static_cast<long>(sound.size()); ++i) {
    if (std::abs(sound[i]) > 1e-6f) return i;
  }
  return -1;
}

class TimedRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (DefaultSoundFontPath().empty()) GTEST_SKIP() << "no General MIDI SoundFont installed";
  }
};

// Sends one note at different places within the server's blocks; a note that started with its
// block, as before, would be off by up to a block (128 frames) from its time.
void ExpectEveryNoteAConstantLatencyAfterItWasSent(const Server& server) {
  const std::int64_t start = 50'000'000;
  long firstOnset = -1;
  for (double offsetMs : {0.0, 0.7, 1.9, 2.6, 4.1, 7.3}) {
    Stream stream(server);
    stream.Run(0.03);  // the server has spoken before anything is sent
    const auto offsetNs = static_cast<std::int64_t>(offsetMs * 1e6);
    stream.Send(0x00643C90, start + offsetNs);
    const long onset = Onset(stream.Run(0.2));
    ASSERT_GE(onset, 0) << offsetMs << " ms";
    if (firstOnset < 0) firstOnset = onset;
    const double expected = firstOnset + offsetMs * 1e-3 * kRendererRate;
    EXPECT_NEAR(onset, expected, kFluidBlock) << "sent " << offsetMs << " ms later";
  }
}

TEST_F(TimedRendererTest, EveryNoteSoundsAConstantLatencyAfterItWasSent) {
  ExpectEveryNoteAConstantLatencyAfterItWasSent({});
}

TEST_F(TimedRendererTest, ASinkSlowerThanTheBufferKeepsEveryNoteOnItsFrame) {
  // A Bluetooth or USB sink, or a sound server with a long period: every block is heard 30 ms
  // after it was asked for, all of it the sink's own latency, while the stream's limit is the one
  // its one-block buffer allows (1.1 x 2.9 ms + 1 ms). Limited to that alone, every note would
  // fall in the past and start with its block.
  const Server sink{30'000'000, 30'000'000, 4'192'743};
  ExpectEveryNoteAConstantLatencyAfterItWasSent(sink);
  Stream stream(sink);
  stream.Run(0.03);
  EXPECT_NEAR(stream.Renderer().LatencyNs() / 1e6, (kBlockNs + 30'000'000 + 500'000) / 1e6, 0.01);
}

TEST_F(TimedRendererTest, TheLatencyIsTheLongestWaitForABlockAndTheNoteKeepsIt) {
  Stream stream;
  stream.Run(0.03);
  // From just after one block was rendered to the sound of the next: a block and the server's
  // latency, with half a millisecond to spare.
  const double latencyMs = stream.Renderer().LatencyNs() / 1e6;
  EXPECT_NEAR(latencyMs, (kBlockNs + kServerLatencyNs + 500'000) / 1e6, 0.01);
  // Sent at 50 ms, the note is heard at 50 ms plus that latency: frame 0 is heard at 5 ms.
  stream.Send(0x00643C90, 50'000'000);
  const long onset = Onset(stream.Run(0.2));
  const double expected = (50.0 + latencyMs - 5.0) * 1e-3 * kRendererRate;
  EXPECT_GE(onset, expected - 2);
  EXPECT_LE(onset, expected + kFluidBlock + 16);  // the sample's own first frames are quiet
}

// What `messages`, all sent at 40 ms, play until `seconds`; the sound before them is silence.
std::vector<float> Play(std::initializer_list<TimedMessage> messages, double seconds = 0.5) {
  Stream stream;
  stream.Run(0.03);
  for (const TimedMessage& message : messages) {
    stream.Send(message.message, 40'000'000, message.kind);
  }
  return stream.Run(seconds);
}

double Rms(const std::vector<float>& sound, std::size_t from = 0) {
  double sum = 0;
  for (std::size_t i = from; i < sound.size(); ++i) sum += sound[i] * sound[i];
  return std::sqrt(sum / static_cast<double>(sound.size() - from));
}

TEST_F(TimedRendererTest, MessagesKeepTheirBytesAndOrder) {
  Stream stream;
  stream.Run(0.03);
  // A status byte, then running status: both notes sound; then the reset ends them.
  stream.Send(0x00643C90, 40'000'000);
  stream.Send(0x00006443, 40'000'000);
  const std::vector<float> chord = stream.Run(0.5);
  ASSERT_GT(Onset(chord), 0);
  stream.Send(0, 500'000'000, TimedMessage::Reset);
  const std::vector<float> after = stream.Run(4.0);
  double tail = 0;
  for (std::size_t i = after.size() - 22050; i < after.size(); ++i) tail += after[i] * after[i];
  EXPECT_LT(std::sqrt(tail / 22050), 1e-4) << "the reset silenced the notes";

  // The running-status message is note 67 at velocity 100 on its own: the chord less note 60
  // alone is note 67 sent with its status byte, sample for sample.
  const std::vector<float> first = Play({{TimedMessage::ShortMsg, 0x00643C90}});
  const std::vector<float> second = Play({{TimedMessage::ShortMsg, 0x00644390}});
  ASSERT_EQ(first.size(), second.size());
  std::vector<float> rest(first.size());
  std::vector<float> error(first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    rest[i] = chord[i] - first[i];
    error[i] = rest[i] - second[i];
  }
  EXPECT_GT(Rms(rest), 0.5 * Rms(second)) << "the running-status note sounds";
  EXPECT_LT(Rms(error), 0.01 * Rms(second)) << "and it is note 67 at velocity 100";
}

TEST_F(TimedRendererTest, AResetSentWithTheNotesInOneInstantEndsThem) {
  // Kept in their order, the reset comes after both notes and leaves their release alone; had it
  // gone first, the notes would ring on.
  const std::vector<float> notes =
      Play({{TimedMessage::ShortMsg, 0x00643C90}, {TimedMessage::ShortMsg, 0x00006443}}, 1.5);
  const std::vector<float> reset = Play({{TimedMessage::ShortMsg, 0x00643C90},
                                         {TimedMessage::ShortMsg, 0x00006443},
                                         {TimedMessage::Reset, 0}},
                                        1.5);
  const std::size_t lastTenth = notes.size() - 4410;
  ASSERT_GT(Rms(notes, lastTenth), 5e-4) << "without the reset the notes still sound";
  EXPECT_LT(Rms(reset, lastTenth), 1e-4) << "the reset silenced the notes";
}

TEST_F(TimedRendererTest, AMessageTooLateForItsFramePlaysAtOnce) {
  Stream stream;
  stream.Run(0.1);
  stream.Send(0x00643C90, 0);  // its frame is long rendered
  const long before = static_cast<long>(stream.Run(0.0).size());
  const long onset = Onset(stream.Run(0.1), before);
  EXPECT_GE(onset, before);
  EXPECT_LE(onset, before + kBlock);
}

TEST(TimedRendererLatency, GrowsWithTheLongestWaitUpToItsLimit) {
  TimedMessageQueue queue;
  TimedRenderer renderer(nullptr, kRendererRate, queue);  // timing only, nothing rendered
  renderer.LimitLatency(10'000'000);
  renderer.Observe(0, std::nullopt);  // the stream's start: no timing yet
  renderer.Observe(1'000'000, 6'000'000);
  EXPECT_EQ(renderer.LatencyNs(), 0) << "no wait is measured across the start";
  renderer.Observe(4'000'000, 9'000'000);
  EXPECT_EQ(renderer.LatencyNs(), 8'500'000);  // 3 ms between blocks, 5 ms to be heard, 0.5 spare
  renderer.Observe(5'000'000, 10'000'000);
  EXPECT_EQ(renderer.LatencyNs(), 8'500'000) << "it never shrinks";
  renderer.Observe(25'000'000, 30'000'000);  // a block the scheduler held back
  EXPECT_EQ(renderer.LatencyNs(), 10'000'000);
}

TEST(TimedMessageQueue, RefusesWhenFullAndHandsOverInOrder) {
  auto queue = std::make_unique<TimedMessageQueue>();
  std::uint32_t pushed = 0;
  while (queue->Push({TimedMessage::ShortMsg, pushed, 0})) ++pushed;
  EXPECT_EQ(pushed, 4096u);
  for (std::uint32_t i = 0; i < pushed; ++i) {
    ASSERT_NE(queue->Front(), nullptr);
    ASSERT_EQ(queue->Front()->message, i);
    queue->Pop();
  }
  EXPECT_EQ(queue->Front(), nullptr);
}

// The sender and the audio thread at once, the ring wrapping many times: every message arrives
// whole and in order (and the thread-sanitizer build checks the hand-over itself).
TEST(TimedMessageQueue, HandsOverBetweenTwoThreadsWholeAndInOrder) {
  auto queue = std::make_unique<TimedMessageQueue>();
  constexpr std::uint32_t kCount = 50'000;
  std::thread writer([&queue] {
    for (std::uint32_t i = 0; i < kCount; ++i) {
      while (!queue->Push({TimedMessage::ShortMsg, i, -static_cast<std::int64_t>(i)}))
        std::this_thread::yield();
    }
  });
  std::uint32_t received = 0;
  bool whole = true;
  while (received < kCount) {
    const TimedMessage* front = queue->Front();
    if (front == nullptr) {
      std::this_thread::yield();
      continue;
    }
    whole = whole && front->message == received &&
            front->sentNs == -static_cast<std::int64_t>(received);
    queue->Pop();
    ++received;
  }
  writer.join();
  EXPECT_TRUE(whole);
  EXPECT_EQ(queue->Front(), nullptr);
}

}  // namespace
