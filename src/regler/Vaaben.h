#pragma once

#include <array>
#include <string>

#include "Terning.h"
#include "Ting.h"

// A weapon: rolls its damage with its own die by the formula (n dice of s eyes) / d + b.
class Vaaben : public Ting, private Terning {
 public:
  // skade points to four ints: number of dice, eyes per die, divisor, bonus.
  Vaaben(Terningmotor& terninger, std::string navn, std::string beskrivelse, const int* skade);
  Vaaben(const Vaaben&) = default;

  int hentSkade() override;
  int hentMinSkade() const override;
  int hentMaxSkade() const override;

 private:
  int antal() const { return skade_[0]; }
  int oejne() const { return skade_[1]; }
  // A divisor of 0 or less cannot divide; the weapon then computes as if it were 1.
  int divisor() const { return skade_[2] > 0 ? skade_[2] : 1; }
  int bonus() const { return skade_[3]; }

  std::array<int, 4> skade_;
};
