#include "Vaaben.h"

#include <utility>

#include "Tal.h"

Vaaben::Vaaben(Terningmotor& terninger, std::string navn, std::string beskrivelse, const int* skade)
    : Ting(std::move(navn), std::move(beskrivelse), kVaaben),
      Terning(terninger),
      skade_{skade[0], skade[1], skade[2], skade[3]} {}

int Vaaben::hentSkade() {
  int r = sum(antal(), oejne(), [this] { return slaa(oejne()); });
  r /= divisor();
  // The floor of 1 comes before the bonus, so a negative bonus may still bring a blow below 1.
  if (r == 0) r = 1;
  return tal::plus(r, bonus());
}

int Vaaben::hentMinSkade() const {
  const int m = tal::plus(antal() / divisor(), bonus());
  return m < 1 ? 1 : m;
}

int Vaaben::hentMaxSkade() const {
  const int terninger = antal() > 0 ? antal() : 0;
  return tal::plus(tal::gange(terninger, oejne()) / divisor(), bonus());
}
