// The platform on a POSIX terminal. A terminal has no console window of the
// tool's own to resize, so there is no active window and no command to run.
#include <signal.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>

#include "platform/platform.h"

namespace quillon {
namespace {

class PosixPlatform final : public Platform {
 public:
  std::string environment(std::string_view name) const override {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? value : "";
  }
  std::optional<WindowId> activeWindow() override { return std::nullopt; }
  WindowSize windowSize(WindowId) override { return {}; }
  void setWindowSize(WindowId, WindowSize) override {}
  void runCommand(std::string_view) override {}
  bool outputIsTerminal() override { return isatty(STDOUT_FILENO) == 1; }
  bool enableColourCodes() override { return true; }
  // Never asked for: a terminal here interprets the codes itself.
  void setTextColour(TextColour) override {}
  // SIGINT's handler ends the program itself, and no read returns before it.
  bool inputInterrupted() override { return false; }
};

extern "C" void onInterrupt(int) {
  // Only async-signal-safe calls here; the output was flushed before the read.
  [[maybe_unused]] auto written = write(STDERR_FILENO, kInterrupted.data(), kInterrupted.size());
  _exit(130);
}

}  // namespace

Platform& systemPlatform() {
  static PosixPlatform platform;
  return platform;
}

void keepRunMemory() {
#if defined(__GLIBC__)
  // Left to itself, glibc maps each block of rows afresh and gives the freed
  // heap back after each run, so the next run faults it in again page by page.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

void endOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace quillon
