// What a long or arbitrary in-process session needs: a platform that keeps no
// log and counts the runs, and an output stream that throws everything away.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <streambuf>
#include <utility>

#include "platform/fakePlatform.h"

namespace quillon {

/// The fake platform with colour off and no window: nothing it does is
/// logged, so its memory stays the same however many runs it serves.
/// `onRunStart` hears the number of each run as it prepares the console,
/// before the run asks anything.
class SessionPlatform final : public FakePlatform {
 public:
  explicit SessionPlatform(std::function<void(int run)> onRunStart = {})
      : onRunStart_(std::move(onRunStart)) {
    variables["NO_COLOR"] = "1";
  }

  int runs() const { return runs_; }

  std::optional<WindowId> activeWindow() override {
    ++runs_;
    if (onRunStart_) onRunStart_(runs_);
    return std::nullopt;
  }

 private:
  std::function<void(int)> onRunStart_;
  int runs_ = 0;
};

/// An output stream that keeps nothing written to it.
class DiscardingStream : public std::ostream {
 public:
  // The buffer is a member, so it is attached once it exists.
  DiscardingStream() : std::ostream(nullptr) { rdbuf(&buffer_); }

 private:
  struct Buffer : std::streambuf {
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  };
  Buffer buffer_;
};

}  // namespace quillon
