#include "dialogue/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <system_error>

#include "platform/fakePlatform.h"

namespace quillon {
namespace {

std::string answersOf(const char* transcript) {
  std::ifstream file(std::string(QUILLON_E2E_DIR "/") + transcript + ".in", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An output that takes `room` bytes and refuses the rest, as a full disk does.
// Like a file's buffer it hands on what it holds when flushed or full, so a
// failure can wait for the last flush.
class FullOutput : public std::streambuf {
 public:
  explicit FullOutput(std::size_t room) : room_(room) { setp(buffer_, buffer_ + sizeof buffer_); }
  const std::string& written() const { return written_; }

 private:
  int sync() override { return handOn() ? 0 : -1; }
  int_type overflow(int_type c) override {
    if (!handOn()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  bool handOn() {
    const auto held = static_cast<std::size_t>(pptr() - pbase());
    if (written_.size() + held > room_) {
      errno = ENOSPC;
      return false;
    }
    written_.append(pbase(), held);
    setp(buffer_, buffer_ + sizeof buffer_);
    return true;
  }

  char buffer_[256];
  std::size_t room_;
  std::string written_;
};

// An input whose every read fails, as a device's that reports an I/O error.
struct BrokenInput : std::streambuf {
  std::istream stream{this};
  int_type underflow() override {
    errno = EIO;
    throw std::runtime_error("read failed");
  }
};

struct Ended {
  int status;
  std::string errors;
  std::string output;
  std::string unread;  // the answers not yet read when the program ended
};

Ended run(const std::string& answers, std::size_t room) {
  std::istringstream in(answers);
  FullOutput full(room);
  std::ostream out(&full);
  std::ostringstream errors;
  Console console(in, out);
  FakePlatform platform;
  platform.variables["NO_COLOR"] = "1";
  const int status = runProgram(console, platform, errors);
  std::string unread;
  if (in) unread.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return {status, errors.str(), full.written(), unread};
}

const std::string kCannotWrite =
    "quillon-modes: cannot write output: " + std::generic_category().message(ENOSPC) + "\n";

TEST(RunProgramTest, EndsAtTheFirstWriteThatFails) {
  struct Transcript {
    const char* name;
    const char* unreadAtLastByte;  // what is left when only the last byte finds no room
  };
  // Nothing is written after "Exit" is read; "No channels enabled.  End of
  // program" is handed on by the last flush alone.
  const Transcript transcripts[] = {{"typical_run", "2\n"}, {"no_channels", ""}};
  for (const Transcript& t : transcripts) {
    SCOPED_TRACE(t.name);
    const std::string answers = answersOf(t.name);
    const Ended whole = run(answers, std::string::npos);
    ASSERT_EQ(whole.status, 0);
    ASSERT_EQ(whole.errors, "");
    const std::size_t size = whole.output.size();
    const std::string firstQuestion = "Enter index of selection\n";
    const std::size_t toFirstQuestion = whole.output.find(firstQuestion) + firstQuestion.size();
    struct Case {
      std::size_t room;
      int status;
      std::string errors;
      std::string unread;
    };
    const Case cases[] = {
        {size, 0, "", ""},
        {size - 1, 1, kCannotWrite, t.unreadAtLastByte},
        {toFirstQuestion, 1, kCannotWrite, answers.substr(answers.find('\n') + 1)},
        // Nothing reaches the output, so no answer is read.
        {0, 1, kCannotWrite, answers},
    };
    for (const Case& c : cases) {
      const Ended ended = run(answers, c.room);
      EXPECT_EQ(ended.status, c.status) << c.room;
      EXPECT_EQ(ended.errors, c.errors) << c.room;
      EXPECT_EQ(ended.unread, c.unread) << c.room;
    }
  }
}

TEST(RunProgramTest, AStoppedInputIsCtrlCsWhenThePlatformSaysSo) {
  const std::string cannotRead =
      "\nquillon-modes: cannot read input: " + std::generic_category().message(EIO) + "\n";
  struct Case {
    bool readFails;  // else the input ends
    bool interrupted;
    int status;
    std::string errors;
  };
  const Case cases[] = {
      {false, false, 1, "\nquillon-modes: input closed\n"},
      {false, true, 130, "\nquillon-modes: interrupted\n"},
      {true, false, 1, cannotRead},
      {true, true, 130, "\nquillon-modes: interrupted\n"},
  };
  for (const Case& c : cases) {
    BrokenInput broken;
    std::istringstream answers("1\n8\n");
    std::istream& in = c.readFails ? static_cast<std::istream&>(broken.stream) : answers;
    std::ostringstream out;
    std::ostringstream errors;
    Console console(in, out);
    FakePlatform platform;
    platform.interrupted = c.interrupted;
    EXPECT_EQ(runProgram(console, platform, errors), c.status) << c.readFails << c.interrupted;
    EXPECT_EQ(errors.str(), c.errors) << c.readFails << c.interrupted;
    EXPECT_EQ(std::count(platform.calls.begin(), platform.calls.end(), "inputInterrupted"), 1);
  }
}

}  // namespace
}  // namespace quillon
