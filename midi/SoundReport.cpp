/*
 * Tries MIDI devices and puts the outcome into words. TryDevice records each step in a
 * DeviceTrial, DescribeTrial turns that record into one line, and the two reports build on these
 * lines. ListSound makes its own trials, while StartUpReport only reads trials already made.
 */
#include "SoundReport.h"

#include <optional>

namespace {

std::string ResultText(unsigned result) {
  switch (result) {
    case MidiError:
      return "the device refused";
    case MidiBadDeviceId:
      return "no such device";
    case MidiAllocated:
      return "already in use";
    case MidiInvalidHandle:
      return "invalid handle";
    default:
      return "error " + std::to_string(result);
  }
}

}  // namespace

// A handle opened here is the caller's to close. The explanation is fetched last, so that it can
// speak of the attempt just made.
DeviceTrial TryDevice(MidiPlatform& platform, unsigned id, MidiHandle& handle) {
  DeviceTrial trial;
  trial.id = id;
  trial.capsResult = platform.GetDevCaps(id, trial.caps);
  if (trial.capsResult == MidiOk && trial.caps.voices != 0) {
    trial.openTried = true;
    trial.openResult = platform.Open(id, handle);
  }
  trial.explanation = platform.Explain(id);
  return trial;
}

std::string DescribeTrial(const DeviceTrial& trial) {
  if (trial.capsResult != MidiOk) {
    return "device " + std::to_string(trial.id) + ": its capabilities could not be read (" +
           ResultText(trial.capsResult) + ")";
  }
  // The conditional makes a temporary string in either case, and the const reference keeps it
  // alive to the end of the function.
  const std::string& name =
      trial.caps.name.empty() ? "device " + std::to_string(trial.id) : trial.caps.name;
  const std::string& why = trial.explanation;
  if (!trial.openTried) {
    return name + ": skipped: " + (why.empty() ? "no voices (a port for outside equipment)" : why);
  }
  if (trial.openResult != MidiOk) {
    return name + ": did not open: " + (why.empty() ? ResultText(trial.openResult) : why);
  }
  return name + ": opened" + (why.empty() ? "" : ", " + why);
}

std::vector<std::string> StartUpReport(const std::vector<DeviceTrial>& trials) {
  // Only the last trial is checked for success, so the caller must stop trying once a device
  // opens.
  if (!trials.empty() && trials.back().Opened()) return {"sound: " + DescribeTrial(trials.back())};
  if (trials.empty()) return {"silent: no MIDI output device"};
  std::vector<std::string> lines;
  for (const DeviceTrial& trial : trials) lines.push_back("silent: " + DescribeTrial(trial));
  return lines;
}

std::vector<std::string> ListSound(MidiPlatform& platform, bool& anyOpened) {
  std::vector<std::string> lines{"Sound devices, in the order Quendra tries them:"};
  const unsigned count = platform.GetNumDevs();
  std::optional<unsigned> chosen;
  for (unsigned id = 0; id < count; ++id) {
    MidiHandle handle = 0;
    const DeviceTrial trial = TryDevice(platform, id, handle);
    lines.push_back("  " + std::to_string(id + 1) + ". " + DescribeTrial(trial));
    if (trial.Opened()) {
      platform.Close(handle);
      // The first device that opens stays the choice: if ids 1 and 2 both open, the closing line
      // names device 2, counted from 1.
      if (!chosen) chosen = id;
    }
  }
  if (count == 0) lines.push_back("  (none)");
  anyOpened = chosen.has_value();
  lines.push_back(chosen ? "Quendra plays through device " + std::to_string(*chosen + 1) + "."
                         : "Quendra stays silent: no device opens.");
  return lines;
}
