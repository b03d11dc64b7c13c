// A platform that records what the dialogue asks of it, for tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace quillon {

/// Stands in for the operating system: a window whose width the console
/// command changes, an environment of its own, and a log of every call.
class FakePlatform : public Platform {
 public:
  std::map<std::string, std::string, std::less<>> variables;
  bool terminal = true;     // colour stays on unless a test says otherwise
  bool colourCodes = true;  // false: a console that takes colour as attributes
  bool hasWindow = true;
  bool interrupted = false;  // whether the input's end is Ctrl-C's
  WindowSize size{800, 600};
  WindowSize sizeAfterCommand{1600, 3000};
  std::vector<std::string> calls;

  std::string environment(std::string_view name) const override {
    const auto found = variables.find(name);
    return found == variables.end() ? "" : found->second;
  }
  std::optional<WindowId> activeWindow() override {
    calls.push_back("activeWindow");
    if (!hasWindow) return std::nullopt;
    return WindowId{7};
  }
  WindowSize windowSize(WindowId) override {
    calls.push_back("windowSize");
    return size;
  }
  void setWindowSize(WindowId, WindowSize newSize) override {
    calls.push_back("setWindowSize " + std::to_string(newSize.width) + "x" +
                    std::to_string(newSize.height));
    size = newSize;
  }
  void runCommand(std::string_view command) override {
    calls.push_back("runCommand " + std::string(command));
    size = sizeAfterCommand;
  }
  bool outputIsTerminal() override { return terminal; }
  bool enableColourCodes() override {
    calls.push_back("enableColourCodes");
    return colourCodes;
  }
  void setTextColour(TextColour colour) override {
    static constexpr const char* names[] = {"Default", "Green", "Red"};
    calls.push_back(std::string("setTextColour ") + names[static_cast<int>(colour)]);
  }
  bool inputInterrupted() override {
    calls.push_back("inputInterrupted");
    return interrupted;
  }
};

}  // namespace quillon
