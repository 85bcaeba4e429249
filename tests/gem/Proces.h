#pragma once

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

// Runs argv[0] with `argv` and `miljoe` added to the environment, `ind` on standard input, and
// waits for it to end.
Afslutning koer(const std::vector<std::string>& argv, const std::string& ind, const Miljoe& miljoe);

// A process started and left running, for a test to end it from outside.
class Proces {
 public:
  // Starts argv[0] with `miljoe` added to the environment; standard output goes nowhere.
  Proces(const std::vector<std::string>& argv, const Miljoe& miljoe);
  ~Proces();
  Proces(const Proces&) = delete;
  Proces& operator=(const Proces&) = delete;

  // Sends `signal` and waits for the process to end.
  Afslutning afslut(int signal);

 private:
  int pid_ = -1;
};

}  // namespace test
