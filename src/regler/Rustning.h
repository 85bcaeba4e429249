#pragma once

#include <string>

#include "Ting.h"

// Armour worn on the body; it carries an armour-class modifier.
class Rustning : public Ting {
 public:
  Rustning(std::string navn, std::string beskrivelse, int ac);
  Rustning(const Rustning&) = default;

  int hentAc() const override { return ac_; }

 private:
  int ac_;
};
