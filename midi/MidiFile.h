// Standard MIDI Files: the messages of a run written as a file that any player reads.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "MidiRecord.h"

// Told the bytes written so far and the file's whole size, about every megabyte; answers false to
// stop the writing.
using TMidiWriteProgress = std::function<bool(std::size_t written, std::size_t total)>;

// What WriteMidiRecord answers when its progress stopped it.
inline const std::string kMidiWriteCancelled = "cancelled";

// Writes a Standard MIDI File, format 0, one tick per millisecond (division 500 ticks per quarter,
// tempo 120 bpm), the record's messages in their order at their times, in time linear in their
// number (the record already holds the track's bytes). Atomic: written to a temporary file in the
// same folder, flushed to the disk and renamed over `path`; nothing half-written is left, also when
// `progress` stops it, and a file that was there keeps its permission bits. Returns "" on success,
// kMidiWriteCancelled when stopped, else the system's message of the failing call.
std::string WriteMidiRecord(const std::string& path, const TMidiRecord& record,
                            const TMidiWriteProgress& progress = {});

// The same for a list of messages; one that cannot stand in the file is refused before anything is
// written ("message 3: its time goes backwards").
std::string WriteMidiFile(const std::string& path, const std::vector<TTimedMidiMessage>& messages);
