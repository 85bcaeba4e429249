#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The game and its helpers as child processes, for the tests that must see a whole process
// begin and end.
namespace test {

struct Afslutning {
  // Everything the process wrote to standard output.
  std::string ud;
  // The exit status, or -1 when a signal ended the process.
  int status = -1;
  int signal = 0;
};

using Miljoe = std::vector<std::pair<std::string, std::string>>;

// The exit status a sanitizer ends a child with when it finds a fault or a leak: none of the
// game's own, so that a test of an exit status catches every report.
constexpr int kSanitizerStatus = 86;

// `miljoe` with the sanitizers' options as the test has them, each told to end a child with
// kSanitizerStatus.
Miljoe medSanitizerStatus(Miljoe miljoe);

// Runs argv[0] with `argv` and `miljoe` added to the environment, `ind` on standard input, and
// waits for it to end.
Afslutning koer(const std::vector<std::string>& argv, const std::string& ind, const Miljoe& miljoe);

// A process started and left running, for a test to talk to and to end from outside.
class Proces {
 public:
  // Starts argv[0] with `miljoe` added to the environment.
  Proces(const std::vector<std::string>& argv, const Miljoe& miljoe);
  ~Proces();
  Proces(const Proces&) = delete;
  Proces& operator=(const Proces&) = delete;

  // Writes to the process's standard input, which stays open.
  void skriv(const std::string& tekst);
  // Closes the process's standard input: the end of input, as Ctrl-D at a terminal.
  void lukInd();
  // Reads what the process writes until `klar` holds for all of it so far; false when the
  // process ended or 30 seconds passed first.
  bool laesTil(const std::function<bool(const std::string&)>& klar);
  // Sends `signal` and waits for the process to end; `ud` is all it wrote.
  Afslutning afslut(int signal);
  // Waits for the process to end by itself; `ud` is all it wrote.
  Afslutning vent();

 private:
  bool laesMere(int ventMs);

  int pid_ = -1;
  int til_ = -1;
  int fra_ = -1;
  std::string ud_;
};

}  // namespace test
