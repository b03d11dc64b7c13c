// The platform on a Windows console: the window is the foreground window, the
// console command runs through the command shell, and colour goes through the
// console's virtual-terminal mode, or its text attributes where it has none.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

#include "platform/platform.h"
#include "platform/textAttributes.h"

namespace quillon {
namespace {

static_assert(kForegroundBlue == FOREGROUND_BLUE && kForegroundGreen == FOREGROUND_GREEN &&
              kForegroundRed == FOREGROUND_RED && kForegroundIntensity == FOREGROUND_INTENSITY);

HWND handleOf(WindowId window) { return reinterpret_cast<HWND>(window); }

HANDLE standardOutput() { return GetStdHandle(STD_OUTPUT_HANDLE); }

bool inputIsConsole() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

// Ctrl-C's handler runs on a thread of its own while the main thread may be
// ending the program too; the first to claim the end makes it, the other
// waits for the process to go.
std::atomic<bool> ending{false};
// Set by the handler, for a main thread whose console read Ctrl-C cut short.
HANDLE interruptEvent = nullptr;
// How long a main thread whose console input ended waits for the handler.
// Only Ctrl-Z ends a console's input otherwise, and that end is late by this much.
constexpr DWORD kHandlerGrace = 500;  // ms

void claimTheEnd() {
  if (ending.exchange(true)) Sleep(INFINITE);
}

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
    // The shell's output must follow what the dialogue has written so far.
    std::cout.flush();
    // Only the program's own fixed commands come here; the outcome is not examined.
    [[maybe_unused]] const int status = std::system(std::string(command).c_str());
  }
  bool outputIsTerminal() override {
    // A console answers for its mode; a pipe, a file or NUL does not.
    DWORD mode = 0;
    return GetConsoleMode(standardOutput(), &mode) != 0;
  }
  bool enableColourCodes() override {
    HANDLE output = standardOutput();
    DWORD mode = 0;
    if (GetConsoleMode(output, &mode) &&
        SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING))
      return true;
    // An older console: colour is set by attributes, around the user's own.
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(output, &info)) userAttributes_ = info.wAttributes;
    return false;
  }
  void setTextColour(TextColour colour) override {
    SetConsoleTextAttribute(standardOutput(), textAttributes(colour, userAttributes_));
  }
  bool inputInterrupted() override {
    const bool interrupted =
        interruptEvent &&
        WaitForSingleObject(interruptEvent, inputIsConsole() ? kHandlerGrace : 0) == WAIT_OBJECT_0;
    claimTheEnd();
    return interrupted;
  }

 private:
  WORD userAttributes_ = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
};

BOOL WINAPI onInterrupt(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  SetEvent(interruptEvent);
  claimTheEnd();
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), kInterrupted.data(),
            static_cast<DWORD>(kInterrupted.size()), &written, nullptr);
  ExitProcess(130);
}

}  // namespace

Platform& systemPlatform() {
  static WindowsPlatform platform;
  return platform;
}

// The Windows heap keeps freed blocks for the process as it is.
void keepRunMemory() {}

void endOnInterrupt() {
  interruptEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(onInterrupt, TRUE);
}

}  // namespace quillon
