#include "MidiFile.h"

#include <fcntl.h>
#include <glib.h>
#include <smf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <random>

#include "MidiStatus.h"

namespace {

constexpr int kTicksPerQuarter = 500;
// 500,000 microseconds per quarter note (120 bpm), so one tick is one millisecond.
constexpr unsigned char kTempo120[] = {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};

std::string SystemReason(const char* call, int error) {
  return std::string(call) + ": " + std::strerror(error);
}

// libsmf reports its failures as GLib log messages of the domain "libsmf" on standard error;
// while a file is written they are caught and become the reason.
class TLibsmfMessages {
 public:
  TLibsmfMessages()
      : FHandler(g_log_set_handler(
            "libsmf",
            static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
            &TLibsmfMessages::Catch, this)) {}
  ~TLibsmfMessages() { g_log_remove_handler("libsmf", FHandler); }
  TLibsmfMessages(const TLibsmfMessages&) = delete;
  TLibsmfMessages& operator=(const TLibsmfMessages&) = delete;

  std::string Reason(const char* fallback) const {
    return FLast.empty() ? fallback : "libsmf: " + FLast;
  }

 private:
  static void Catch(const gchar*, GLogLevelFlags, const gchar* message, gpointer self) {
    static_cast<TLibsmfMessages*>(self)->FLast = message != nullptr ? message : "";
  }
  guint FHandler;
  std::string FLast;
};

struct TSmfDeleter {
  void operator()(smf_t* smf) const { smf_delete(smf); }
};

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Builds the whole sequence in memory; "" or the reason it cannot be one.
std::string BuildSequence(smf_t* smf, const std::vector<TTimedMidiMessage>& messages,
                          const TLibsmfMessages& log) {
  if (smf_set_format(smf, 0) != 0 || smf_set_ppqn(smf, kTicksPerQuarter) != 0) {
    return log.Reason("libsmf refused the file's format");
  }
  smf_track_t* track = smf_track_new();
  if (track == nullptr) return log.Reason("libsmf could not make a track");
  smf_add_track(smf, track);  // the sequence owns it from here

  smf_event_t* tempo = smf_event_new_from_pointer(const_cast<unsigned char*>(kTempo120),
                                                  static_cast<int>(sizeof kTempo120));
  if (tempo == nullptr) return log.Reason("libsmf could not make the tempo event");
  smf_track_add_event_pulses(track, tempo, 0);

  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const TTimedMidiMessage& m = messages[i];
    if (m.timeMs < previous) return "message " + std::to_string(i) + ": its time goes backwards";
    if (m.timeMs > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
      return "message " + std::to_string(i) + ": its time is beyond 2^31 ms";
    }
    previous = m.timeMs;
    // Checked here rather than by libsmf, which leaks the event it refuses.
    const bool twoBytes = MidiStatus::DataBytes(m.status) == 1;  // status and one data byte
    if ((m.status & MidiStatus::kStatusBit) == 0 || m.status >= MidiStatus::kSystem) {
      return "message " + std::to_string(i) + ": not a channel message (status " +
             std::to_string(m.status) + ")";
    }
    if (m.data1 > MidiStatus::kDataMask || (!twoBytes && m.data2 > MidiStatus::kDataMask)) {
      return "message " + std::to_string(i) + ": a data byte above 127";
    }
    smf_event_t* event =
        smf_event_new_from_bytes(m.status, m.data1, twoBytes ? -1 : static_cast<int>(m.data2));
    if (event == nullptr)
      return "message " + std::to_string(i) + ": " + log.Reason("libsmf refused it");
    smf_track_add_event_pulses(track, event, static_cast<int>(m.timeMs));
  }
  return "";
}

// A new file beside `path` that no one else uses, created with the permission bits a new file gets
// (0666 less the umask) or those of the file it will replace.
std::string CreateTemporary(const std::string& path, std::string& temporary) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  struct stat existing {};
  const bool replaces = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    temporary = Folder(path) + "/." + path.substr(path.rfind('/') + 1) + suffix;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return SystemReason("open", errno);
    }
    if (replaces && ::fchmod(fd, existing.st_mode & 07777) != 0) {
      const int error = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      return SystemReason("fchmod", error);
    }
    if (::close(fd) != 0) {
      const int error = errno;
      ::unlink(temporary.c_str());
      return SystemReason("close", error);
    }
    return "";
  }
  return "no free name for a temporary file in " + Folder(path);
}

std::string SyncFile(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return SystemReason("open", errno);
  const int synced = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  return synced == 0 ? "" : SystemReason("fsync", error);
}

}  // namespace

std::string WriteMidiFile(const std::string& path, const std::vector<TTimedMidiMessage>& messages) {
  if (path.empty() || path.back() == '/') return "not a file name: \"" + path + "\"";

  // The log handler is process-wide: one file at a time.
  static std::mutex writing;
  const std::lock_guard<std::mutex> lock(writing);
  const TLibsmfMessages log;

  const std::unique_ptr<smf_t, TSmfDeleter> smf(smf_new());
  if (!smf) return log.Reason("libsmf could not make a sequence");
  std::string failure = BuildSequence(smf.get(), messages, log);
  if (!failure.empty()) return failure;

  std::string temporary;
  failure = CreateTemporary(path, temporary);
  if (!failure.empty()) return failure;

  errno = 0;
  if (smf_save(smf.get(), temporary.c_str()) != 0) {
    failure = log.Reason(errno != 0 ? std::strerror(errno) : "libsmf could not write the file");
  }
  if (failure.empty()) failure = SyncFile(temporary);
  if (failure.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
    failure = SystemReason("rename", errno);
  }
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  // The rename itself reaches the disk with the folder's entry.
  const int folder = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return "";
}
