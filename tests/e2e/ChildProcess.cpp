/*
 * Starts programs with fork and exec, follows them with waitpid and ends them with signals. The
 * constructor prepares everything that needs memory before the fork and returns once a pipe has
 * told it whether exec worked. Poll, WaitFor and Stop share one stored status: after the child is
 * reaped, they answer from it and leave the process id alone. RunCommand wraps a single child
 * whose output goes to temporary files.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

ExitStatus FromWaitStatus(int status) {
  ExitStatus s;
  if (WIFEXITED(status)) {
    s.exited = true;
    s.code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    s.signal = WTERMSIG(status);
  }
  return s;
}

// Compares the names before the equals sign, so PATH=/x drops an inherited PATH=/usr/bin. Dropping
// it matters because a duplicate name would leave it to the program which value it sees.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
  std::vector<std::string> merged;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry(*e);
    std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& o : overrides) replaced = replaced || o.substr(0, o.find('=')) == name;
    if (!replaced) merged.push_back(entry);
  }
  merged.insert(merged.end(), overrides.begin(), overrides.end());
  return merged;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged. The
// closing null marks the end of the list for exec.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void BecomeChild(char** argv, char** envp, const char* out, const char* err,
                              int keepFd, pid_t parent, int reportFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);  // the harness died before prctl took effect
  setpgid(0, 0);                        // signals from the terminal reach the harness only
  // Reading standard input gives end of file at once instead of waiting on the harness's terminal.
  int devnull = open("/dev/null", O_RDONLY);
  if (devnull >= 0) dup2(devnull, STDIN_FILENO);
  if (out != nullptr) {
    int fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) dup2(fd, STDOUT_FILENO);
  }
  if (err != nullptr) {
    int fd = open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) dup2(fd, STDERR_FILENO);
  }
  if (keepFd >= 0) {
    // A descriptor marked close-on-exec would vanish at exec. The flag is cleared after the fork,
    // so the harness's own copy keeps it.
    int flags = fcntl(keepFd, F_GETFD);
    fcntl(keepFd, F_SETFD, flags & ~FD_CLOEXEC);
  }
  execvpe(argv[0], argv, envp);
  int e = errno;
  (void)!write(reportFd, &e, sizeof e);
  // Unlike exit, this runs no exit handlers and flushes no stream buffers inherited from the
  // harness, which would otherwise write their content twice.
  _exit(127);
}

}  // namespace

std::string ExitStatus::Describe() const {
  if (exited) return "exit status " + std::to_string(code);
  return std::string("killed by signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

ChildProcess::ChildProcess(const ChildOptions& options) : name_(options.argv.at(0)) {
  // Copied because exec wants writable pointers, and built before the fork because allocating
  // memory is not allowed in the child.
  std::vector<std::string> args = options.argv;
  std::vector<std::string> env = MergedEnvironment(options.env);
  std::vector<char*> argv = CStrings(args);
  std::vector<char*> envp = CStrings(env);

  // The child writes errno into this pipe if exec fails; a successful exec closes it empty.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe: " + std::string(strerror(errno)));
  // Taken before the fork, so that the child can tell whether its parent is still the harness.
  pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) {
    close(report[0]);
    close(report[1]);
    throw std::runtime_error("cannot fork for " + name_ + ": " + strerror(errno));
  }
  if (pid_ == 0) {
    BecomeChild(argv.data(), envp.data(),
                options.stdoutPath.empty() ? nullptr : options.stdoutPath.c_str(),
                options.stderrPath.empty() ? nullptr : options.stderrPath.c_str(), options.keepFd,
                parent, report[1]);
  }
  // While the harness held a write end, the read below would never see end of file after a
  // successful exec.
  close(report[1]);
  int childErrno = 0;
  ssize_t n;
  do {
    n = read(report[0], &childErrno, sizeof childErrno);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  // A whole errno arrived, so exec failed. The child must be reaped here: the destructor does not
  // run for a constructor that throws.
  if (n == static_cast<ssize_t>(sizeof childErrno)) {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    throw std::runtime_error("cannot start " + name_ + ": " + strerror(childErrno));
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) Stop();
}

std::optional<ExitStatus> ChildProcess::Poll() {
  // A reaped child's id may be given to another process, so a known status is returned without
  // asking the kernel again.
  if (status_ || pid_ <= 0) return status_;
  int status = 0;
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == pid_) status_ = FromWaitStatus(status);
  return status_;
}

std::optional<ExitStatus> ChildProcess::WaitFor(std::chrono::milliseconds timeout) {
  auto end = Clock::now() + timeout;
  // Polls before looking at the clock, so even a zero timeout notices a child that has already
  // ended.
  while (!Poll()) {
    if (Clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status_;
}

ExitStatus ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (!Poll() && pid_ > 0) {
    kill(pid_, SIGTERM);
    if (!WaitFor(grace)) {
      // SIGKILL cannot be caught or ignored, so the wait that follows needs no time limit.
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
      status_ = FromWaitStatus(status);
    }
  }
  return status_.value_or(ExitStatus{});
}

CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         std::chrono::milliseconds timeout) {
  char outPath[] = "/tmp/quendra-e2e-out-XXXXXX";
  char errPath[] = "/tmp/quendra-e2e-err-XXXXXX";
  // Replaces the XXXXXX in the path and creates the file. Only the name is needed, since the child
  // opens it itself.
  int outFd = mkstemp(outPath);
  int errFd = mkstemp(errPath);
  if (outFd >= 0) close(outFd);
  if (errFd >= 0) close(errFd);
  CommandResult result;
  {
    ChildProcess child({argv, env, outPath, errPath});
    auto status = child.WaitFor(timeout);
    if (!status) {
      // Ends the child before its files go. They are removed here too, as the throw skips the
      // removal below.
      child.Stop();
      unlink(outPath);
      unlink(errPath);
      throw std::runtime_error(argv.at(0) + " did not finish within " +
                               std::to_string(timeout.count()) + " ms");
    }
    result.status = *status;
  }
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  unlink(outPath);
  unlink(errPath);
  return result;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
