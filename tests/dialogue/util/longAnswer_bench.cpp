// An answer line of 100 MB as the built executable meets it on its standard
// input: refused, and the question asked again. Measured are the time of the
// whole process and its peak resident memory, against the length of the line.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillon {
namespace {

constexpr std::size_t kLineBytes = 100'000'000;

/// A question that meets the long line: the answers that lead to it, and how
/// the output ends once the line is refused and the question asked again.
struct Question {
  const char* answersBefore;
  std::string_view outputEnd;
};

// The line is all digits, the hardest case: a whole number of that length is
// held and printed back in full.
constexpr Question kQuestions[] = {
    // The device, a choice: no index.
    {"", "Invalid selection, try again\nEnter index of selection\n"},
    // The FDUC count: the range message repeats every digit.
    {"1\n",
     " Digital to Analog Converters is not within the limits of 0 and 8\n"
     "How many Fine Digital Up-Converter (FDUC) are used? (0 to bypass, up to 8) \n"},
    // The Tx sample rate, a real: too large, so infinite.
    {"1\n8\n4\n8\n4\n1\n1\n1\n",
     "inf (GSPS) Tx Sample Rate  is not within the limits of 2.9 and 12\n"
     "Please enter desired Tx Sample rate (GSPS) [2.9-12]\n"},
};

void require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(std::string("long answer benchmark: not so: ") + what);
}

std::string scratchPath(const char* name) {
  const char* tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/quillon-long-answer-" +
         std::to_string(getpid()) + "-" + name;
}

/// How one run of the tool ended.
struct Run {
  std::string outputEnd;  // the last bytes of its standard output
  double peakResidentBytes = 0.0;
};

// Runs the tool on `input`; its output is read as it comes, through a pipe, and
// only its end kept.
Run runTool(const std::string& input, std::size_t endSize) {
  int pipeEnds[2];
  require(pipe(pipeEnds) == 0, "a pipe for the output");
  // A wide pipe, so that a long output crosses it in few turns of the two processes.
  fcntl(pipeEnds[1], F_SETPIPE_SZ, 1 << 20);
  const pid_t child = fork();
  require(child >= 0, "the tool's process starts");
  if (child == 0) {
    const int in = open(input.c_str(), O_RDONLY);
    const int null = open("/dev/null", O_WRONLY);
    if (in < 0 || null < 0 || dup2(in, 0) < 0 || dup2(pipeEnds[1], 1) < 0 || dup2(null, 2) < 0)
      _exit(127);
    close(pipeEnds[0]);
    setenv("NO_COLOR", "1", 1);
    execl(QUILLON_TOOL, QUILLON_TOOL, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  Run run;
  static char block[1 << 20];
  for (ssize_t got; (got = read(pipeEnds[0], block, sizeof block)) != 0;) {
    require(got > 0, "the output is read");
    run.outputEnd.append(block, static_cast<std::size_t>(got));
    if (run.outputEnd.size() > 2 * endSize + sizeof block)
      run.outputEnd.erase(0, run.outputEnd.size() - endSize);
  }
  close(pipeEnds[0]);
  if (run.outputEnd.size() > endSize) run.outputEnd.erase(0, run.outputEnd.size() - endSize);
  int status = 0;
  rusage usage{};
  require(wait4(child, &status, 0, &usage) == child, "the tool's process ends");
  // The input ends after the line, while the question waits again.
  require(WIFEXITED(status) && WEXITSTATUS(status) == 1, "the tool ends at the end of its input");
  run.peakResidentBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
  return run;
}

void BM_LongAnswer(benchmark::State& state) {
  const Question& question = kQuestions[state.range(0)];
  const std::string input = scratchPath("in");
  {
    std::ofstream file(input, std::ios::binary);
    file << question.answersBefore << std::string(kLineBytes, '7') << '\n';
    require(file.good(), "the answers are written");
  }
  double peak = 0.0;
  for (auto _ : state) {
    const Run run = runTool(input, question.outputEnd.size());
    require(run.outputEnd == question.outputEnd,
            "the line is refused and the question asked again");
    peak = run.peakResidentBytes;
  }
  std::remove(input.c_str());
  using C = benchmark::Counter;
  state.counters["peak_rss"] = C(peak, C::kDefaults, C::kIs1024);
  state.counters["peak_per_line_byte"] = peak / static_cast<double>(kLineBytes);
}
BENCHMARK(BM_LongAnswer)
    ->ArgName("question")
    ->DenseRange(0, static_cast<int>(std::size(kQuestions)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quillon
