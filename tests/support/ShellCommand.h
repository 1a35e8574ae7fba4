// Runs a command line through the shell and collects its standard output and exit code, for the
// tests of the command-line tools.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ShellRun {
  std::string out;
  int exitCode = -1;  // -1 when the command could not start or did not exit normally
};

inline ShellRun RunShell(const std::string& command) {
  ShellRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
