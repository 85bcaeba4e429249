#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Katalog.h"
#include "Samler.h"

class Vaesen;

// The level table, and the rewards measured against it.
namespace tjek {

// Returns the experience column of the rows the game reads. `monsterTekst` is the monster file as
// the game decoded it, whose lines that build nothing may be why a level has no monster to send.
std::vector<int> tjekNiveauer(std::string_view tekst, const Katalog<Vaesen>* monstre,
                              std::string_view monsterTekst, Samler& s);

// A reward past the top of the level table lifts the player one level, as any reward does, and
// the rest only fills a count that stops at the largest whole number.
void tjekBeloenninger(const std::map<std::string, std::string>& tekster,
                      const std::vector<int>& erfaringer, Samler& s);

}  // namespace tjek
