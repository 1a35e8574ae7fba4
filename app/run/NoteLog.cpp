#include "NoteLog.h"

#include "MilliClock.h"

void TNoteLog::Begin(std::uint32_t nowMs) {
  FStart = nowMs;
  FRecord = TMidiRecord(FMaxBytes);
}

void TNoteLog::Record(std::uint32_t nowMs, std::uint8_t status, std::uint8_t data1,
                      std::uint8_t data2) {
  // The program sends channel messages only, in time order: nothing is refused here.
  FRecord.Append({ElapsedMs(FStart, nowMs), status, data1, data2});
}
