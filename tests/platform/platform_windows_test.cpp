// The Windows layer against the real window API: a window of the test's own
// stands in for the console window.
#define WIN32_LEAN_AND_MEAN
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue/util/banner.h"
#include "platform/platform.h"

namespace quillon {
namespace {

using Calls = std::vector<std::string>;

// Passes every call on to the system's platform and notes it.
class RecordingPlatform final : public Platform {
 public:
  Calls calls;

  std::string environment(std::string_view name) const override {
    return systemPlatform().environment(name);
  }
  std::optional<WindowId> activeWindow() override {
    calls.push_back("activeWindow");
    return systemPlatform().activeWindow();
  }
  WindowSize windowSize(WindowId window) override {
    calls.push_back("windowSize");
    return systemPlatform().windowSize(window);
  }
  void setWindowSize(WindowId window, WindowSize size) override {
    calls.push_back("setWindowSize");
    systemPlatform().setWindowSize(window, size);
  }
  void runCommand(std::string_view command) override {
    calls.push_back("runCommand " + std::string(command));
    systemPlatform().runCommand(command);
  }
  bool outputIsTerminal() override { return systemPlatform().outputIsTerminal(); }
  bool enableColourCodes() override { return systemPlatform().enableColourCodes(); }
  void setTextColour(TextColour colour) override { systemPlatform().setTextColour(colour); }
  // Never asked here: deciding it claims the end of the test process.
  bool inputInterrupted() override { return false; }
};

// A plain top-level window, brought to the foreground.
class WindowsPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW type{};
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"quillon-test-window";
    RegisterClassW(&type);
    window_ = CreateWindowExW(0, type.lpszClassName, L"quillon test", WS_OVERLAPPEDWINDOW, 40, 30,
                              640, 480, nullptr, nullptr, type.hInstance, nullptr);
    ASSERT_NE(window_, nullptr) << "no window could be made";
    ShowWindow(window_, SW_SHOW);
  }
  void TearDown() override {
    if (window_) DestroyWindow(window_);
    _putenv_s("VSCODE_DEBUG", "");
  }

  WindowId id() const { return reinterpret_cast<WindowId>(window_); }
  RECT rect() const {
    RECT r{};
    GetWindowRect(window_, &r);
    return r;
  }
  // A system may refuse to hand the foreground to a background process; the
  // tests then fail rather than pass unseen, and CI's Wine prefix hands it.
  bool inForeground() {
    SetForegroundWindow(window_);
    return GetForegroundWindow() == window_;
  }

  HWND window_ = nullptr;
};

TEST_F(WindowsPlatformTest, ReadsAndSetsTheWindowSizeInPlace) {
  Platform& platform = systemPlatform();
  EXPECT_EQ(platform.windowSize(id()), (WindowSize{640, 480}));
  platform.setWindowSize(id(), {800, 300});
  EXPECT_EQ(platform.windowSize(id()), (WindowSize{800, 300}));
  const RECT moved = rect();
  EXPECT_EQ(moved.left, 40);
  EXPECT_EQ(moved.top, 30);
}

TEST_F(WindowsPlatformTest, TheActiveWindowIsTheForegroundWindow) {
  ASSERT_TRUE(inForeground()) << "the foreground was not ours to take";
  EXPECT_EQ(systemPlatform().activeWindow(), id());
}

TEST_F(WindowsPlatformTest, ResizeWindowKeepsTheHeightAndSkipsTheCommandUnderVscodeDebug) {
  ASSERT_TRUE(inForeground()) << "the foreground was not ours to take";
  struct Case {
    const char* vscodeDebug;
    Calls expected;
  };
  const Case cases[] = {
      {"",
       {"activeWindow", "windowSize", "runCommand mode con: cols=200 lines=2000", "windowSize",
        "setWindowSize"}},
      {"1", {"activeWindow", "windowSize", "windowSize", "setWindowSize"}},
  };
  for (const auto& c : cases) {
    _putenv_s("VSCODE_DEBUG", c.vscodeDebug);
    RecordingPlatform platform;
    resizeWindow(platform);
    EXPECT_EQ(platform.calls, c.expected) << c.vscodeDebug;
    // The command does not touch this window: it ends as it began.
    EXPECT_EQ(systemPlatform().windowSize(id()), (WindowSize{640, 480})) << c.vscodeDebug;
  }
}

TEST(WindowsPlatformCommandTest, RunsThroughTheCommandShell) {
  const std::string file = "quillon-command-test.txt";
  std::remove(file.c_str());
  // "echo" and the redirection are the shell's, not programs of their own.
  systemPlatform().runCommand("echo shell> " + file);
  std::ifstream written(file);
  std::string text;
  std::getline(written, text);
  EXPECT_EQ(text, "shell");
  written.close();
  std::remove(file.c_str());
}

TEST(WindowsPlatformEnvironmentTest, AbsentAndEmptyReadAlike) {
  _putenv_s("QUILLON_TEST_VARIABLE", "");
  EXPECT_EQ(systemPlatform().environment("QUILLON_TEST_VARIABLE"), "");
  _putenv_s("QUILLON_TEST_VARIABLE", "0");
  EXPECT_EQ(systemPlatform().environment("QUILLON_TEST_VARIABLE"), "0");
  _putenv_s("QUILLON_TEST_VARIABLE", "");
}

}  // namespace
}  // namespace quillon
