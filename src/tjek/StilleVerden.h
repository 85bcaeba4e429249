#pragma once

#include <iostream>
#include <sstream>

// Runs `laes` without the progress the game shows on standard output while it loads a world; a
// tool's own output stays clean. Returns what `laes` returns.
template <typename F>
auto stille(F&& laes) {
  std::ostringstream skjult;
  struct Gendan {
    std::streambuf* buf;
    ~Gendan() { std::cout.rdbuf(buf); }
  } gendan{std::cout.rdbuf(skjult.rdbuf())};
  return laes();
}
