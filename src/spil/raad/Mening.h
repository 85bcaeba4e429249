#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Kommandoer.h"

// What a player meant by a line the game did not take: the command for a bare name, the game's
// command for a Danish verb, a misspelt command with its object spelt as the game spells it.
namespace raad {

// The names a player can give where the player stands, spelt as the game spells them.
struct Navne {
  std::vector<std::string> udgange;       // the room's exits that lead somewhere
  std::vector<std::string> personer;      // the persons in the room
  std::vector<std::string> allePersoner;  // every person in the world, for "find"
  std::vector<std::string> monstre;       // the monsters in the room
  std::vector<std::string> ting;          // the room's plain items
  std::vector<std::string> udstyr;        // the room's weapons, armour and shields
};

// The command the player most likely meant by the unknown command word `ord` followed by
// `argument` ("<" when nothing followed), as the line to suggest, or none; the commands are
// those of `t`.
std::optional<std::string> ment(const std::string& ord, const std::string& argument,
                                const Navne& navne, kommandoer::Tabel t = kommandoer::tabel());

// For the unknown command word `ord` of something the game has no command for (eating, drinking,
// giving), the line that says so and what the game has instead; none for any other word.
std::optional<std::string> ingenSaadanKommando(const std::string& ord);

// The name among `kandidater` that `navn` most likely means: one spelt exactly so, alike but for
// case and the Danish letters, or a single typo away.
std::optional<std::string> navnSomSpilletStaverDet(const std::string& navn,
                                                   const std::vector<std::string>& kandidater);

}  // namespace raad
