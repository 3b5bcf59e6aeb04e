#pragma once
// Runs the real zuvo executable headless and collects what it prints, for the app's end-to-end
// tests.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace zuvotest {

struct ZuvoRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

inline ZuvoRun RunZuvo(const std::string& args) {
  ZuvoRun r;
  std::string cmd = std::string(ZUVO_EXE) + " --headless " + args + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) r.output.append(buf.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace zuvotest
