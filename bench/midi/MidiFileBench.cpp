// Keeping and saving the notes of a long run: the record's appends as a run makes them, and the
// whole Standard MIDI File written from it, for 10^4, 10^5 and 10^6 steps of three orbits at note
// length 0 (six messages a step). Both must grow linearly with the steps.
//
// Figures: see bench/README.md ("MIDI files").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "MidiFile.h"
#include "MidiRecord.h"

namespace {

TMidiRecord RecordRun(std::int64_t steps) {
  TMidiRecord record;
  for (std::int64_t n = 0; n < steps; ++n) {
    const auto time = static_cast<std::uint32_t>(n / 5);
    for (std::uint8_t status : {std::uint8_t{0x90}, std::uint8_t{0x80}}) {
      for (int orbit = 0; orbit < 3; ++orbit) {
        record.Append({time, status, static_cast<std::uint8_t>(40 + (n * 7 + orbit) % 40), 100});
      }
    }
  }
  return record;
}

void BM_RecordRunNotes(benchmark::State& state) {
  for (auto _ : state) {
    TMidiRecord record = RecordRun(state.range(0));
    benchmark::DoNotOptimize(record.TrackBytes().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WriteRunNotes(benchmark::State& state) {
  const TMidiRecord record = RecordRun(state.range(0));
  char folder[] = "/tmp/quendra-midifile-bench.XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/notes.mid";
  for (auto _ : state) {
    const std::string failure = WriteMidiRecord(path, record);
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["bytes_per_message"] =
      static_cast<double>(record.TrackBytes().size()) / static_cast<double>(record.Count());
  ::unlink(path.c_str());
  ::rmdir(folder);
}

BENCHMARK(BM_RecordRunNotes)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRunNotes)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
