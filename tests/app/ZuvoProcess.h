#pragma once
// Runs the real zuvo executable headless (or in a window under Xvfb) and collects what it prints,
// for the app's end-to-end tests.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zuvotest {

struct ZuvoRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

inline ZuvoRun RunCommand(const std::string& cmd) {
  ZuvoRun r;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) r.output.append(buf.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline ZuvoRun RunZuvo(const std::string& args) {
  return RunCommand(std::string(ZUVO_EXE) + " --headless " + args + " 2>&1");
}

// True when xvfb-run is on the PATH: the windowed runs need a virtual X server.
inline bool HasXvfbRun() {
  return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

// Runs it in a real window on a virtual X server (a free display number; SDL told to use X11
// whatever the test's environment says).
inline ZuvoRun RunZuvoInXvfb(const std::string& args) {
  return RunCommand("SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1280x800x24' " +
                    std::string(ZUVO_EXE) + " " + args + " 2>&1");
}

}  // namespace zuvotest
