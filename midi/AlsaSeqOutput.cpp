/*
 * Finds the synthesizer ports of other clients on the ALSA sequencer and makes each a device that
 * plays packed MIDI messages as sequencer events. The scan opens one client, asks AlsaPortVoices
 * about each port, and gives the accepted ones a shared pointer to that client. Opening a device
 * creates a port of our own and connects it to the target. From then on a short message goes to
 * the decoder, which plays it through the private channel methods, and each of these sends one
 * event. Until Open has succeeded, Reset, ShortMsg and Close answer MidiInvalidHandle.
 */
#include "AlsaSeqOutput.h"

#include <alsa/asoundlib.h>

#include <utility>

#include "BackEndLog.h"
#include "ShortMessageDecoder.h"

namespace {

// A synthesizer port that declares its kind but not its voices still has at least one voice per
// channel.
constexpr int kVoicesOfUncountedSynth = 16;

// Our client on the sequencer, shared by all ports found through it and closed with the last.
class AlsaSequencer {
 public:
  explicit AlsaSequencer(snd_seq_t* seq) : seq_(seq) {}
  ~AlsaSequencer() { snd_seq_close(seq_); }
  // A copy would close the same sequencer handle a second time, so the devices share one object
  // through a shared_ptr instead.
  AlsaSequencer(const AlsaSequencer&) = delete;
  AlsaSequencer& operator=(const AlsaSequencer&) = delete;
  snd_seq_t* get() const { return seq_; }

 private:
  snd_seq_t* seq_;
};

// The player interface is inherited privately: only this class can pass itself to the decoder, and
// users of the device see the MidiOutputDevice calls alone.
class AlsaPortOutput final : public MidiOutputDevice, private ChannelMessagePlayer {
 public:
  AlsaPortOutput(std::shared_ptr<AlsaSequencer> sequencer, AlsaPortInfo info, int voices)
      : sequencer_(std::move(sequencer)), info_(std::move(info)), voices_(voices) {}

  ~AlsaPortOutput() override {
    // This runs before the members are destroyed, so the sequencer is still open while the port is
    // taken off it.
    if (ourPort_ >= 0) AlsaPortOutput::Close();
  }

  MidiOutCaps Caps() const override {
    MidiOutCaps caps;
    // The field has 16 bits: without the cap, 70000 voices would wrap round to 4464.
    caps.voices = static_cast<std::uint16_t>(voices_ > 0xFFFF ? 0xFFFF : voices_);
    caps.name = info_.name;
    return caps;
  }

  unsigned Open() override {
    if (ourPort_ >= 0) return MidiAllocated;
    snd_seq_t* seq = sequencer_->get();
    // Events flow from this port to the synthesizer, so it has to be readable and open to read
    // subscriptions.
    const int port = snd_seq_create_simple_port(
        seq, "Quendra", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0) {
      why_ = std::string("no port of our own on the sequencer: ") + snd_strerror(port);
      return MidiError;
    }
    // When the connection fails, the port just made is deleted and ourPort_ stays -1, so the
    // device still counts as closed and Open can be tried again.
    if (const int error = snd_seq_connect_to(seq, port, info_.client, info_.port); error < 0) {
      snd_seq_delete_simple_port(seq, port);
      why_ = std::string("the port refused the connection: ") + snd_strerror(error);
      return MidiError;
    }
    why_.clear();
    ourPort_ = port;
    // A fresh decoder, so that nothing the previous one kept carries over into this opening.
    decoder_ = ShortMessageDecoder();
    return MidiOk;
  }

  unsigned Reset() override {
    if (ourPort_ < 0) return MidiInvalidHandle;
    unsigned result = MidiOk;
    // A failure on one channel does not end the loop: the remaining channels still get their
    // all-notes-off, and the result reports that at least one failed.
    for (int channel = 0; channel < 16; ++channel) {
      if (ControlChange(channel, MIDI_CTL_ALL_NOTES_OFF, 0) != MidiOk) result = MidiError;
    }
    return result;
  }

  unsigned ShortMsg(std::uint32_t message) override {
    if (ourPort_ < 0) return MidiInvalidHandle;
    return decoder_.Play(message, *this);
  }

  std::string Explain() const override {
    // The reason of a failed Open stays until an Open succeeds. After an ordinary close it is
    // empty, because the successful Open cleared it.
    if (ourPort_ < 0) return why_;
    return "ALSA sequencer port " + std::to_string(info_.client) + ":" +
           std::to_string(info_.port) + ", " + std::to_string(voices_) + " voices";
  }

  unsigned Close() override {
    if (ourPort_ < 0) return MidiInvalidHandle;
    snd_seq_t* seq = sequencer_->get();
    // Both calls need the port number, so ourPort_ is cleared after them. It is cleared even if
    // the deletion fails: the device then counts as closed, and a second Close answers
    // MidiInvalidHandle.
    snd_seq_disconnect_to(seq, ourPort_, info_.client, info_.port);
    const int result = snd_seq_delete_simple_port(seq, ourPort_);
    ourPort_ = -1;
    return result < 0 ? MidiError : MidiOk;
  }

 private:
  unsigned NoteOff(int channel, int key, int velocity) override {
    return Send([&](snd_seq_event_t& e) { snd_seq_ev_set_noteoff(&e, channel, key, velocity); });
  }
  unsigned NoteOn(int channel, int key, int velocity) override {
    return Send([&](snd_seq_event_t& e) { snd_seq_ev_set_noteon(&e, channel, key, velocity); });
  }
  unsigned KeyPressure(int channel, int key, int pressure) override {
    return Send([&](snd_seq_event_t& e) { snd_seq_ev_set_keypress(&e, channel, key, pressure); });
  }
  unsigned ControlChange(int channel, int controller, int value) override {
    return Send(
        [&](snd_seq_event_t& e) { snd_seq_ev_set_controller(&e, channel, controller, value); });
  }
  unsigned ProgramChange(int channel, int program) override {
    return Send([&](snd_seq_event_t& e) { snd_seq_ev_set_pgmchange(&e, channel, program); });
  }
  unsigned ChannelPressure(int channel, int pressure) override {
    return Send([&](snd_seq_event_t& e) { snd_seq_ev_set_chanpress(&e, channel, pressure); });
  }
  // A value of 0 goes out as -8192, 8192 as 0 (no bend) and 16383 as 8191.
  unsigned PitchBend(int channel, int value) override {
    // The sequencer counts the bend from the centre.
    return Send([&](snd_seq_event_t& e) { snd_seq_ev_set_pitchbend(&e, channel, value - 8192); });
  }

  // The event is addressed first, then `fill` adds its type and data. Direct output bypasses the
  // client's output buffer, so no drain has to follow. The client is opened non-blocking, so an
  // event that cannot be delivered at once comes back as an error instead of holding up the
  // caller.
  template <typename Fill>
  unsigned Send(Fill fill) {
    snd_seq_event_t event = NewEvent();
    fill(event);
    return snd_seq_event_output_direct(sequencer_->get(), &event) < 0 ? MidiError : MidiOk;
  }

  // An event from our port to its subscribers, delivered at once rather than queued.
  snd_seq_event_t NewEvent() const {
    snd_seq_event_t event;
    // The event starts uninitialized. Clearing it has to come first, as it would wipe out the
    // addressing set below.
    snd_seq_ev_clear(&event);
    snd_seq_ev_set_source(&event, ourPort_);
    snd_seq_ev_set_subs(&event);
    snd_seq_ev_set_direct(&event);
    return event;
  }

  // Keeps the client open for as long as this device exists, also after the scan that found it has
  // ended.
  std::shared_ptr<AlsaSequencer> sequencer_;
  AlsaPortInfo info_;
  int voices_;
  // Negative while closed; the other methods take this as the open state.
  int ourPort_ = -1;
  std::string why_;
  ShortMessageDecoder decoder_;
};

}  // namespace

int AlsaPortVoices(const AlsaPortInfo& port, int ourClient) {
  constexpr unsigned kNeeded = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
  // Compared with the whole mask, because a port with just one of the two bits would also give a
  // non-zero result.
  if ((port.capability & kNeeded) != kNeeded) return 0;
  if (port.capability & SND_SEQ_PORT_CAP_NO_EXPORT) return 0;
  if (port.client == ourClient || port.client == SND_SEQ_CLIENT_SYSTEM) return 0;
  // A declared count wins over the type: 64 voices give 64 for a port of whatever type. With a
  // count of 0, a synthesizer type gives 16 and other types give 0.
  if (port.synthVoices > 0) return port.synthVoices;
  constexpr unsigned kSynthTypes = SND_SEQ_PORT_TYPE_SYNTHESIZER | SND_SEQ_PORT_TYPE_SYNTH |
                                   SND_SEQ_PORT_TYPE_SAMPLE | SND_SEQ_PORT_TYPE_DIRECT_SAMPLE;
  return (port.type & kSynthTypes) ? kVoicesOfUncountedSynth : 0;
}

AlsaSequencerScan ScanAlsaSequencer() {
  AlsaSequencerScan scan;
  snd_seq_t* seq = nullptr;
  {
    // No sequencer is the common case on a desktop, not an error to print.
    const BackEndLog log;
    // The capture lives only for this call, so the summary has to be taken inside the block. If
    // the libraries said nothing, the text of the error code stands in for it.
    if (const int error = snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK);
        error < 0) {
      const std::string said = log.Summary();
      scan.whyNone = "no sequencer device (" + (said.empty() ? snd_strerror(error) : said) + ")";
      return scan;
    }
  }
  // From here the handle has an owner. If no port is accepted, the client closes when this
  // function returns.
  auto sequencer = std::make_shared<AlsaSequencer>(seq);
  snd_seq_set_client_name(seq, "Quendra");
  const int ourClient = snd_seq_client_id(seq);

  snd_seq_client_info_t* client;
  snd_seq_port_info_t* port;
  snd_seq_client_info_alloca(&client);
  snd_seq_port_info_alloca(&port);
  // The query looks for the next client above the given number, so -1 makes it start with client
  // 0.
  snd_seq_client_info_set_client(client, -1);
  while (snd_seq_query_next_client(seq, client) >= 0) {
    snd_seq_port_info_set_client(port, snd_seq_client_info_get_client(client));
    // Starts again for each client; otherwise the search would go on from the last port number of
    // the client before and miss lower ones.
    snd_seq_port_info_set_port(port, -1);
    while (snd_seq_query_next_port(seq, port) >= 0) {
      AlsaPortInfo info;
      info.client = snd_seq_port_info_get_client(port);
      info.port = snd_seq_port_info_get_port(port);
      info.capability = snd_seq_port_info_get_capability(port);
      info.type = snd_seq_port_info_get_type(port);
      info.synthVoices = snd_seq_port_info_get_synth_voices(port);
      info.name = snd_seq_port_info_get_name(port);
      // Asked before `info` is moved into the device below.
      const int voices = AlsaPortVoices(info, ourClient);
      if (voices > 0) {
        scan.ports.push_back(std::make_unique<AlsaPortOutput>(sequencer, std::move(info), voices));
      }
    }
  }
  if (scan.ports.empty()) scan.whyNone = "no synthesizer port with voices";
  return scan;
}
