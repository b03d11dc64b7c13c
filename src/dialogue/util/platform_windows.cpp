// The platform on a Windows console: the window is the foreground window, the
// console command runs through the shell, and colour codes are interpreted by
// the console's virtual-terminal mode.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <io.h>

#include <cstdio>
#include <cstdlib>

#include "dialogue/util/platform.h"

namespace quillon {
namespace {

HWND handleOf(WindowId window) { return reinterpret_cast<HWND>(window); }

class WindowsPlatform final : public Platform {
 public:
  std::string environment(std::string_view name) const override {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? value : "";
  }
  std::optional<WindowId> activeWindow() override {
    HWND window = GetForegroundWindow();
    if (!window) return std::nullopt;
    return reinterpret_cast<WindowId>(window);
  }
  WindowSize windowSize(WindowId window) override {
    RECT rect{};
    if (!GetWindowRect(handleOf(window), &rect)) return {};
    return {static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)};
  }
  void setWindowSize(WindowId window, WindowSize size) override {
    SetWindowPos(handleOf(window), nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void runCommand(std::string_view command) override {
    // A fixed command of the program's own; its outcome is not examined.
    [[maybe_unused]] const int status = std::system(std::string(command).c_str());
  }
  bool outputIsTerminal() override { return _isatty(_fileno(stdout)) != 0; }
  void enableColourCodes() override {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (output != INVALID_HANDLE_VALUE && GetConsoleMode(output, &mode))
      SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
};

BOOL WINAPI onInterrupt(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  static const char message[] = "\nquillon-modes: interrupted\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), message, sizeof message - 1, &written, nullptr);
  ExitProcess(130);
}

}  // namespace

Platform& systemPlatform() {
  static WindowsPlatform platform;
  return platform;
}

void endOnInterrupt() { SetConsoleCtrlHandler(onInterrupt, TRUE); }

}  // namespace quillon
