// Fuzz target: any sequence of timed messages through the run's MIDI record and the file writer.
// The bytes are read as a record's room (first byte) and then six bytes a message: a time step
// (two bytes, and a third byte whose top bit steps backwards or jumps past 2^31 ms), status and
// two data bytes, so refused messages come as often as kept ones. It stops on any broken contract:
// - Append refuses exactly the messages that cannot stand in a file (time backwards or beyond
//   2^31 ms, no channel status, a data byte above 127) and leaves the record as it was;
// - the record keeps the run's beginning whole: the refused are skipped, and from the first one
//   that finds no room on every later one is dropped and counted;
// - the record decodes to the kept messages, and the written file, read by an independent
//   Standard MIDI File reader, holds exactly them at their times in ticks (one a millisecond),
//   a tempo of 120 bpm at tick 0 and an End of Track last;
// - WriteMidiFile refuses a list with a refused message, naming it, and writes nothing.
// The files go to a private folder in /dev/shm where there is one, so fsync costs nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "MidiFile.h"
#include "MidiRecord.h"
#include "SmfReader.h"

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken contract: %s\n", what);
    std::abort();
  }
}

const std::string& Folder() {
  // Never destroyed: the handler that removes the folder at exit runs after the destructors of
  // statics made before it was registered, and this one is made before.
  static const std::string* const folder = [] {
    std::string pattern = (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
    pattern += "/quendra-midi-fuzz.XXXXXX";
    Check(mkdtemp(pattern.data()) != nullptr, "a private folder for the files");
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return new std::string(std::move(pattern));
  }();
  return *folder;
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Fits(const TTimedMidiMessage& m, std::uint32_t last) {
  const bool oneDataByte = (m.status & 0xF0) == 0xC0 || (m.status & 0xF0) == 0xD0;
  return m.timeMs >= last && m.timeMs <= 0x7FFFFFFFu && m.status >= 0x80 && m.status < 0xF0 &&
         m.data1 < 0x80 && (oneDataByte || m.data2 < 0x80);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Room for 0 to 255 bytes of track, or without bound.
  const std::size_t room = data[0] == 0xFF ? TMidiRecord::kDefaultMaxBytes : data[0];
  TMidiRecord record(room);
  std::vector<TTimedMidiMessage> all, kept;
  std::uint32_t time = 0;
  std::uint32_t last = 0;
  for (std::size_t i = 1; i + 6 <= size; i += 6) {
    const std::uint8_t* p = data + i;
    const std::uint32_t step = static_cast<std::uint32_t>(p[0]) << 8 | p[1];
    if (p[2] == 0xFF) {
      time = 0x7FFFFFFFu + step;  // beyond 2^31 ms, or just at its edge
    } else if ((p[2] & 0x80) != 0) {
      time -= std::min(time, step);  // backwards
    } else {
      time += step * (1u + (p[2] & 0x7Fu) * 1000u);  // from a millisecond to minutes apart
    }
    const TTimedMidiMessage m{time, p[3], p[4], p[5]};
    all.push_back(m);
    const std::size_t count = record.Count(), dropped = record.Dropped();
    // Append only ever adds at the end, so the size tells whether the bytes were touched (what
    // they hold is checked once, whole, below).
    const std::size_t before = record.TrackBytes().size();
    const std::string refused = record.Append(m);
    const bool fits = Fits(m, last);
    Check(refused.empty() == fits, "Append refuses exactly what cannot stand in a file");
    if (!fits) {
      Check(record.Count() == count && record.Dropped() == dropped &&
                record.TrackBytes().size() == before,
            "a refused message leaves the record as it was");
      continue;
    }
    if (record.Count() == count + 1) {
      Check(dropped == 0 && record.Dropped() == 0, "nothing is kept after a gap");
      Check(record.TrackBytes().size() <= room, "the record stays within its room");
      kept.push_back(m);
      last = m.timeMs;
    } else {
      Check(record.Count() == count && record.Dropped() == dropped + 1,
            "a message that is not kept is counted as dropped");
      Check(record.TrackBytes().size() == before,
            "a dropped message leaves the bytes as they were");
    }
    Check(record.LastTimeMs() == last, "the last time is the last kept message's");
  }

  const std::vector<TTimedMidiMessage> decoded = record.Messages();
  Check(decoded.size() == kept.size(), "the record decodes to as many messages as it kept");
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const bool oneDataByte = (kept[k].status & 0xF0) == 0xC0 || (kept[k].status & 0xF0) == 0xD0;
    Check(decoded[k].timeMs == kept[k].timeMs && decoded[k].status == kept[k].status &&
              decoded[k].data1 == kept[k].data1 &&
              (oneDataByte || decoded[k].data2 == kept[k].data2),
          "the record decodes to the kept messages");
  }

  const std::string path = Folder() + "/run.mid";
  Check(WriteMidiRecord(path, record).empty(), "the record is written");
  smf::TFile file;
  const std::string error = smf::Read(FileBytes(path), file);
  if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
  Check(error.empty(), "the written file reads as a Standard MIDI File");
  Check(file.format == 0 && file.tracks == 1 && file.division == 500,
        "format 0, one track, 500 ticks per quarter");
  Check(file.endOfTrackLast, "the track ends with its End of Track, and only there");
  Check(!file.metas.empty() && file.metas.front().tick == 0 && file.metas.front().type == 0x51 &&
            file.metas.front().data == std::vector<std::uint8_t>{0x07, 0xA1, 0x20},
        "a tempo of 120 bpm at tick 0: one tick a millisecond");
  Check(file.events.size() == kept.size(), "the file holds as many messages as were kept");
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const bool oneDataByte = (kept[k].status & 0xF0) == 0xC0 || (kept[k].status & 0xF0) == 0xD0;
    const smf::TChannelEvent want{kept[k].timeMs, kept[k].status, kept[k].data1,
                                  oneDataByte ? std::uint8_t{0} : kept[k].data2};
    Check(file.events[k] == want, "the file holds the kept messages at their times");
  }

  // The list of all of them: written whole, or refused naming the first misfit and not written.
  bool allFit = true;
  for (std::size_t k = 0; k < all.size() && allFit; ++k) {
    allFit = Fits(all[k], k == 0 ? 0 : all[k - 1].timeMs);
  }
  const std::string listPath = Folder() + "/list.mid";
  std::filesystem::remove(listPath);
  const std::string listResult = WriteMidiFile(listPath, all);
  Check(listResult.empty() == allFit,
        "WriteMidiFile refuses a list exactly when a message misfits");
  Check(std::filesystem::exists(listPath) == allFit, "a refused list writes nothing");
  if (!allFit) Check(listResult.starts_with("message "), "the refusal names the message");
  return 0;
}
