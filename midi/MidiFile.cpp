#include "MidiFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace {

constexpr int kTicksPerQuarter = 500;
// A tempo of 500,000 microseconds per quarter note (120 bpm) at tick 0, so one tick is one
// millisecond; and the end of the track, right after the last message.
constexpr unsigned char kTempo120[] = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
constexpr unsigned char kEndOfTrack[] = {0x00, 0xFF, 0x2F, 0x00};
// Between two calls of the progress: small enough to answer a cancel at once, large enough that
// the calls cost nothing next to the writing.
constexpr std::size_t kProgressStep = std::size_t{1} << 20;

std::string SystemReason(const char* call, int error) {
  return std::string(call) + ": " + std::strerror(error);
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void PutBigEndian(std::uint32_t value, int bytes, unsigned char* out) {
  for (int i = 0; i < bytes; ++i)
    out[i] = static_cast<unsigned char>(value >> (8 * (bytes - 1 - i)));
}

// A new file beside `path` that no one else uses, open for writing, created with the permission
// bits a new file gets (0666 less the umask) or those of the file it will replace.
std::string CreateTemporary(const std::string& path, std::string& temporary, int& fd) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  struct stat existing {};
  const bool replaces = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(random()));
    temporary = Folder(path) + "/." + path.substr(path.rfind('/') + 1) + suffix;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    return "";
  }
  return "no free name for a temporary file in " + Folder(path);
}

// Writes all of `size` bytes, through short writes and interrupted calls.
std::string WriteAll(int fd, const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return SystemReason("write", errno);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return "";
}

std::string WriteFileBytes(int fd, const TMidiRecord& record, const TMidiWriteProgress& progress) {
  // The record may grow while a progress lets a run go on; the file holds what it had at the start
  // (appending never moves what is already there, only where it is kept).
  const std::vector<unsigned char>& track = record.TrackBytes();
  const std::size_t trackSize = track.size();
  const std::size_t trackLength = sizeof kTempo120 + trackSize + sizeof kEndOfTrack;
  if (trackLength > std::numeric_limits<std::uint32_t>::max()) return "the track is beyond 4 GiB";
  unsigned char head[22] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0, 'M', 'T', 'r', 'k'};
  PutBigEndian(kTicksPerQuarter, 2, head + 12);
  PutBigEndian(static_cast<std::uint32_t>(trackLength), 4, head + 18);
  const std::size_t total = sizeof head + trackLength;

  std::string failure = WriteAll(fd, head, sizeof head);
  if (failure.empty()) failure = WriteAll(fd, kTempo120, sizeof kTempo120);
  for (std::size_t done = 0; failure.empty() && done < trackSize;) {
    if (progress && !progress(sizeof head + sizeof kTempo120 + done, total)) {
      return kMidiWriteCancelled;
    }
    const std::size_t piece = std::min(kProgressStep, trackSize - done);
    failure = WriteAll(fd, track.data() + done, piece);
    done += piece;
  }
  if (failure.empty()) failure = WriteAll(fd, kEndOfTrack, sizeof kEndOfTrack);
  if (failure.empty() && progress && !progress(total, total)) return kMidiWriteCancelled;
  return failure;
}

}  // namespace

std::string WriteMidiRecord(const std::string& path, const TMidiRecord& record,
                            const TMidiWriteProgress& progress) {
  if (path.empty() || path.back() == '/') return "not a file name: \"" + path + "\"";

  std::string temporary;
  int fd = -1;
  std::string failure = CreateTemporary(path, temporary, fd);
  if (!failure.empty()) return failure;

  failure = WriteFileBytes(fd, record, progress);
  if (failure.empty() && ::fsync(fd) != 0) failure = SystemReason("fsync", errno);
  if (::close(fd) != 0 && failure.empty()) failure = SystemReason("close", errno);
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

std::string WriteMidiFile(const std::string& path, const std::vector<TTimedMidiMessage>& messages) {
  TMidiRecord record(std::numeric_limits<std::size_t>::max());
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const std::string refused = record.Append(messages[i]);
    if (!refused.empty()) return "message " + std::to_string(i) + ": " + refused;
  }
  return WriteMidiRecord(path, record);
}
