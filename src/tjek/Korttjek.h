#pragma once

#include <string_view>
#include <vector>

#include "Samler.h"

class Verden;

// The rooms as a map: the start room and heaven, what cannot be reached or left, the exits
// without a way back, each under the cause that took the way away.
namespace tjek {

// A room line whose ID the game cannot use (a second line with an ID already used, an ID that is
// not a number) was most likely meant to have the ID that an exit names and no line has, when its
// own exit the opposite way leads back: notes it as the cause of what names that ID. Before the
// world is built, so that the readers' reports of that ID join it.
void noterMenteId(std::string_view verdenTekst, Samler& s);

// `rumLinjer` holds the line each built room stands on, `verdenTekst` the room file as the game
// decoded it.
void tjekKort(const Verden& verden, const std::vector<int>& rumLinjer, std::string_view verdenTekst,
              Samler& s);

}  // namespace tjek
