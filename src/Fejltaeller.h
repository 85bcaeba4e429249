#pragma once

#include <string>

#include "Rapport.h"

// Counts what the world's readers could not use, so that the game can point the author of a
// broken world to the checker, which says where each problem is.
class Fejltaeller : public Rapport {
 public:
  void fejl(const std::string&, int, const std::string&) override { ++antal_; }
  int antal() const { return antal_; }

 private:
  int antal_ = 0;
};
