#pragma once

#include <string_view>
#include <vector>

#include "Samler.h"

class Verden;

// The rooms as a map: the start room and heaven, what cannot be reached or left, the exits
// without a way back, each under the cause that took the way away.
namespace tjek {

// `rumLinjer` holds the line each built room stands on, `verdenTekst` the room file as the game
// decoded it.
void tjekKort(const Verden& verden, const std::vector<int>& rumLinjer, std::string_view verdenTekst,
              Samler& s);

}  // namespace tjek
