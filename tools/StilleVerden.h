#pragma once

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "Verden.h"

// The world in `datMappe`, loaded without the progress the game shows while it loads.
inline std::unique_ptr<Verden> indlaesStille(const std::string& datMappe) {
  std::ostringstream skjult;
  std::streambuf* gammel = std::cout.rdbuf(skjult.rdbuf());
  struct Gendan {
    std::streambuf* buf;
    ~Gendan() { std::cout.rdbuf(buf); }
  } gendan{gammel};
  return Verden::fraMappe(datMappe);
}
