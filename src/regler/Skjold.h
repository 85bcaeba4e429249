#pragma once

#include <string>

#include "Ting.h"

// A shield held in the left hand; it carries an armour-class modifier.
class Skjold : public Ting {
 public:
  Skjold(std::string navn, std::string beskrivelse, int ac);
  Skjold(const Skjold&) = default;

  int hentAc() const override { return ac_; }

 private:
  int ac_;
};
