// Where the notes part: the first step of a run at which two orbits that sound play different
// notes. The dashed line that shows it on the chart is TPartingMarkerView.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

class TPartingMarker {
 public:
  // A run begins: its step is still to be found.
  void Reset() { FStep.reset(); }

  // The notes the orbits that sounded at step n played (as handed to the MIDI module, which keeps
  // the low seven bits). Answers true when this is the step where they first differ.
  bool Observe(std::int32_t n, std::span<const std::uint8_t> notes);

  const std::optional<std::int32_t>& Step() const { return FStep; }

 private:
  std::optional<std::int32_t> FStep;
};
