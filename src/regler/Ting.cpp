/*
 * Gives a plain item's defaults: every game value is 0, and only the stored description is
 * returned; derived kinds override them.
 */
#include "Ting.h"

#include <utility>

Ting::Ting(std::string navn, std::string beskrivelse, int type)
    : type_(type), navn_(std::move(navn)), beskrivelse_(std::move(beskrivelse)) {}

int Ting::hentSkade() {
  return 0;
}
int Ting::hentMinSkade() const {
  return 0;
}
int Ting::hentMaxSkade() const {
  return 0;
}
int Ting::hentAc() const {
  return 0;
}
int Ting::hentSkjoldAc() const {
  return 0;
}
std::string Ting::hentBeskrivelse() const {
  return beskrivelse_;
}
