/*
 * Picks one of a person's three messages per conversation, and gives the player the person's
 * reward the first time the watched monster is gone.
 */
#include "Npc.h"

#include <utility>

#include "Vaesen.h"
#include "fortaeller/Fortaeller.h"

Npc::Npc(std::string navn, std::string besked1, std::string besked2, std::string besked3,
         std::string beskrivelse, int ep)
    : beskeder_{std::move(besked1), std::move(besked2), std::move(besked3)},
      navn_(std::move(navn)),
      ep_(ep),
      beskrivelse_(std::move(beskrivelse)) {}

void Npc::tal(fortaeller::Fortaeller& f, Vaesen* sp, bool eksisterer) {
  const std::string& besked = eksisterer       ? beskeder_[0]
                              : faerdigMedDig_ ? beskeder_[2]
                                               : beskeder_[1];
  f(fortaeller::Tekstart::prosa) << "\n" << navn_ << ": " << besked;
  // Setting faerdigMedDig_ makes every later talk say the third message and pay nothing.
  if (!eksisterer && !faerdigMedDig_) {
    sp->tildelErf(f, ep_);
    faerdigMedDig_ = true;
  }
}
