// What a long or arbitrary in-process session needs: a platform that keeps no
// log and counts the runs, and an output stream that throws everything away.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "dialogue/util/platform.h"

namespace quillon {

/// A platform whose memory stays the same however many runs it serves, with
/// colour off; `onRunStart` hears the number of each run as it prepares the
/// console, before the run asks anything.
class SessionPlatform final : public Platform {
 public:
  explicit SessionPlatform(std::function<void(int run)> onRunStart = {})
      : onRunStart_(std::move(onRunStart)) {}

  int runs() const { return runs_; }

  std::string environment(std::string_view name) const override {
    return name == "NO_COLOR" ? "1" : "";
  }
  std::optional<WindowId> activeWindow() override {
    ++runs_;
    if (onRunStart_) onRunStart_(runs_);
    return WindowId{1};
  }
  WindowSize windowSize(WindowId) override { return {200, 2000}; }
  void setWindowSize(WindowId, WindowSize) override {}
  void runCommand(std::string_view) override {}
  bool outputIsTerminal() override { return false; }
  void enableColourCodes() override {}

 private:
  std::function<void(int)> onRunStart_;
  int runs_ = 0;
};

/// An output stream that counts what is written to it and keeps none of it.
class DiscardingStream : public std::ostream {
 public:
  // The buffer is a member, so it is attached once it exists.
  DiscardingStream() : std::ostream(nullptr) { rdbuf(&buffer_); }
  std::streamsize written() const { return buffer_.written; }

 private:
  struct Buffer : std::streambuf {
    std::streamsize written = 0;
    int_type overflow(int_type c) override {
      if (!traits_type::eq_int_type(c, traits_type::eof())) ++written;
      return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize count) override {
      written += count;
      return count;
    }
  };
  Buffer buffer_;
};

}  // namespace quillon
