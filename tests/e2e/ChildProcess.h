// A program started by the end-to-end harness: a direct child, known by its process id, stopped
// by that id and reaped, never left running. If the harness itself dies, the kernel kills the
// child too (parent-death signal), so a crashed or timed-out test leaves no server behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct ExitStatus {
  bool exited = false;  // ended by exit(); else killed by `signal`
  int code = 0;
  int signal = 0;

  bool Success() const { return exited && code == 0; }
  std::string Describe() const;
};

struct ChildOptions {
  std::vector<std::string> argv;
  std::vector<std::string> env;  // "NAME=value" added to (or replacing in) the harness's own
  std::string stdoutPath;        // empty: inherit
  std::string stderrPath;        // empty: inherit
  int keepFd = -1;               // one more descriptor the child keeps open under its own number
};

class ChildProcess {
 public:
  // Throws std::runtime_error naming the program when it cannot be started (not found, ...).
  explicit ChildProcess(const ChildOptions& options);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  const std::string& Name() const { return name_; }

  // The status if the child has ended, without waiting.
  std::optional<ExitStatus> Poll();
  // Waits up to `timeout` for the child to end by itself.
  std::optional<ExitStatus> WaitFor(std::chrono::milliseconds timeout);
  // Asks the child to end (SIGTERM), kills it after `grace`, reaps it. Safe to call twice.
  ExitStatus Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::optional<ExitStatus> status_;
};

struct CommandResult {
  ExitStatus status;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs a short command to its end and collects its output; a command still running after
// `timeout` is killed and reported as such.
CommandResult RunCommand(const std::vector<std::string>& argv,
                         const std::vector<std::string>& env = {},
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(20000));

// The whole content of a file ("" if it cannot be read).
std::string ReadFile(const std::string& path);
