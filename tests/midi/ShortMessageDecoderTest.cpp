// Reading packed short messages as a MIDI receiver reads the wire, and which sequencer ports count
// as synthesizers.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <vector>

#include "AlsaSeqOutput.h"
#include "ShortMessageDecoder.h"

namespace {

// The first half feeds packed words, lowest byte first, through a decoder and compares the results
// with a table; Decoded is a plain copy of a result that can be compared with ==. The second half
// hands port descriptions to AlsaPortVoices, where 0 voices means that the port is no synthesizer
// to play on. The last test scans the real machine and runs only where there is no sequencer
// device.
struct Decoded {
  std::uint8_t status, data1, data2;
  bool operator==(const Decoded&) const = default;
};

// One decoder reads the whole list, because running status passes from one message to the next. A
// message that yields nothing stays in the result as nullopt, so results and messages match by
// position.
std::vector<std::optional<Decoded>> DecodeAll(const std::vector<std::uint32_t>& messages) {
  ShortMessageDecoder decoder;
  std::vector<std::optional<Decoded>> out;
  for (std::uint32_t message : messages) {
    const auto m = decoder.Decode(message);
    out.push_back(m ? std::optional<Decoded>(Decoded{m->status, m->data1, m->data2})
                    : std::nullopt);
  }
  return out;
}

struct DecoderCase {
  const char* name;
  std::vector<std::uint32_t> messages;
  // Needs one entry for each message, since the vectors are compared with their lengths.
  std::vector<std::optional<Decoded>> expected;
};

void PrintTo(const DecoderCase& c, std::ostream* os) {
  *os << c.name;
}

class ShortMessages : public ::testing::TestWithParam<DecoderCase> {};

TEST_P(ShortMessages, DecodeLikeAReceiver) {
  EXPECT_EQ(DecodeAll(GetParam().messages), GetParam().expected);
}

constexpr std::nullopt_t none = std::nullopt;

// In 0x0000643C the lowest byte is below 0x80, so it is data: after 0x90 it reads as note 60,
// velocity 100. 0xC3 takes one data byte, so 0x00FF05C3 gives 5, the 0xFF above it is ignored and
// data2 is 0. 0xF8 leaves 0x90 in force for the next word, while 0xF6 clears it and the same word
// then gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Decoder, ShortMessages,
    ::testing::Values(DecoderCase{"StatusThenRunningStatus",
                                  {0x00643A90, 0x0000643C, 0x00643A80, 0x00006440},
                                  {Decoded{0x90, 58, 100}, Decoded{0x90, 60, 100},
                                   Decoded{0x80, 58, 100}, Decoded{0x80, 64, 100}}},
                      DecoderCase{"DataWithoutStatusIsDropped",
                                  {0x0000643C, 0x00643C91},
                                  {none, Decoded{0x91, 60, 100}}},
                      DecoderCase{"OneDataByteKinds",
                                  {0x00FF05C3, 0x00FF07, 0x00002AD0},
                                  {Decoded{0xC3, 5, 0}, Decoded{0xC3, 7, 0}, Decoded{0xD0, 42, 0}}},
                      DecoderCase{"RealTimeKeepsRunningStatus",
                                  {0x00643C90, 0x000000F8, 0x00006440},
                                  {Decoded{0x90, 60, 100}, none, Decoded{0x90, 64, 100}}},
                      DecoderCase{"SystemCommonEndsRunningStatus",
                                  {0x00643C90, 0x000000F6, 0x00006440},
                                  {Decoded{0x90, 60, 100}, none, none}},
                      DecoderCase{"HighByteIgnored", {0xFF643C90}, {Decoded{0x90, 60, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PortCase {
  const char* name;
  AlsaPortInfo port;
  int voices;
};

// A port needs both bits; the NotWritable and NoSubscription rows each leave one out.
constexpr unsigned kWritable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
// Differs from the client numbers in the other rows, so that only OurOwnClient is refused for
// being ours.
constexpr int kOurClient = 130;

void PrintTo(const PortCase& c, std::ostream* os) {
  *os << c.name;
}

class SequencerPorts : public ::testing::TestWithParam<PortCase> {};

TEST_P(SequencerPorts, CountAsSynthesizersByTypeOrVoices) {
  EXPECT_EQ(AlsaPortVoices(GetParam().port, kOurClient), GetParam().voices);
}

// A port of a synthesizer or sample type that states no voices counts as 16, and a generic port
// counts by its stated voices, 64 or 0. The refused rows have a synthesizer type and 32 voices, so
// only the property in the row's name can bring them to 0.
INSTANTIATE_TEST_SUITE_P(
    Alsa, SequencerPorts,
    ::testing::Values(
        PortCase{"SoftwareSynth", {128, 0, kWritable, SND_SEQ_PORT_TYPE_SYNTHESIZER, 0, "s"}, 16},
        PortCase{
            "SynthVoicesCount", {128, 0, kWritable, SND_SEQ_PORT_TYPE_MIDI_GENERIC, 64, "s"}, 64},
        PortCase{"HardwareWavetable", {20, 1, kWritable, SND_SEQ_PORT_TYPE_SYNTH, 0, "s"}, 16},
        PortCase{"SampleTypes", {20, 1, kWritable, SND_SEQ_PORT_TYPE_SAMPLE, 0, "s"}, 16},
        PortCase{"DirectSample", {20, 1, kWritable, SND_SEQ_PORT_TYPE_DIRECT_SAMPLE, 0, "s"}, 16},
        PortCase{"BareUsbInterface", {24, 0, kWritable, SND_SEQ_PORT_TYPE_MIDI_GENERIC, 0, "u"}, 0},
        PortCase{"NotWritable",
                 {128, 0, SND_SEQ_PORT_CAP_SUBS_WRITE, SND_SEQ_PORT_TYPE_SYNTHESIZER, 32, "s"},
                 0},
        PortCase{"NoSubscription",
                 {128, 0, SND_SEQ_PORT_CAP_WRITE, SND_SEQ_PORT_TYPE_SYNTHESIZER, 32, "s"},
                 0},
        PortCase{"NotExported",
                 {128, 0, kWritable | SND_SEQ_PORT_CAP_NO_EXPORT, SND_SEQ_PORT_TYPE_SYNTHESIZER, 32,
                  "s"},
                 0},
        PortCase{
            "OurOwnClient", {kOurClient, 0, kWritable, SND_SEQ_PORT_TYPE_SYNTHESIZER, 32, "s"}, 0},
        PortCase{"SystemClient", {0, 1, kWritable, SND_SEQ_PORT_TYPE_SYNTHESIZER, 32, "s"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Alsa, MachineWithoutSequencerHasNoPortsAndSaysNothing) {
  if (access("/dev/snd/seq", F_OK) == 0) GTEST_SKIP() << "this machine has a sequencer";
  ::testing::internal::CaptureStderr();
  // The capture encloses just the scan, because alsa-lib by default prints its errors to standard
  // error.
  const auto ports = ScanAlsaSequencer().ports;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(ports.empty());
}

}  // namespace
