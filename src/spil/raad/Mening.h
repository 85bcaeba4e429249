#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Kommandoer.h"

// What a player meant by a line the game did not take: the command for a bare name, the game's
// command for a Danish verb, a misspelt command with its object spelt as the game spells it. A
// suggestion is only ever a line the game understands where the player stands.
namespace raad {

// Said for an attack where no monster stands.
inline constexpr const char* kIngenMonstre = "Her er ingen monstre at angribe.";

// The names a player can give where the player stands, spelt as the game spells them.
struct Navne {
  std::vector<std::string> udgange;       // the room's exits that lead somewhere
  std::vector<std::string> personer;      // the persons in the room
  std::vector<std::string> allePersoner;  // every person in the world, for "find"
  std::vector<std::string> monstre;       // the monsters in the room
  std::vector<std::string> ting;          // the room's plain items
  std::vector<std::string> udstyr;        // the room's weapons, armour and shields
  std::string rum{};                      // the room's name
  std::string rumtekst{};                 // the room's description
};

// The command the player most likely meant by the unknown command word `ord` followed by
// `argument` ("<" when nothing followed), as the line to suggest, or none; the commands are
// those of `t`. A line that needs a name may come as its form with an example from here
// ("g <udgang>: g nord").
std::optional<std::string> ment(const std::string& ord, const std::string& argument,
                                const Navne& navne, kommandoer::Tabel t = kommandoer::tabel());

// For the unknown command word `ord` with `argument`, when no line is meant: one line that says
// what the game has instead (no food, no map, no way to put things down), what is here (the exits,
// the room), that a direction has no exit, or that a word is only part of the room's text.
std::optional<std::string> svar(const std::string& ord, const std::string& argument,
                                const Navne& navne, kommandoer::Tabel t = kommandoer::tabel());

// Whether the game understands `linje` here: its first word is a command of `t` and what
// follows names what that command takes in the room of `navne`. Of a form with an example, the
// example counts.
bool forstaas(const std::string& linje, const Navne& navne,
              kommandoer::Tabel t = kommandoer::tabel());

// The name among `kandidater` that `navn` most likely means: one spelt exactly so, alike but for
// case and the Danish letters, or a single typo away.
std::optional<std::string> navnSomSpilletStaverDet(const std::string& navn,
                                                   const std::vector<std::string>& kandidater);

// The one of `kandidater` that the words of `argument` name: the whole, or the words left without
// the small words around a name ("til syd", "kofte paa"), or one of them ("smeden Jens"), or one
// in its definite form ("kniven"). With `udgange`, a direction word is read as the exit it means
// ("s", "sydpaa").
std::optional<std::string> objekt(const std::string& argument,
                                  const std::vector<std::string>& kandidater, bool udgange = false);

// The direction the words of `argument` name ("til syd", "sydpaa"), spelt as the game spells it.
std::optional<std::string> retningI(const std::string& argument);

// The line for a direction without an exit here: "Der er ingen udgang mod syd her.".
std::string ingenUdgang(const std::string& retning);

// The exit word a direction word means ("s", "oest", "sydpaa"), spelt as the game spells it.
std::optional<std::string> retningsord(const std::string& ord);

// When a word of `argument` stands in the room's text but names nothing there, the line that says
// it is part of the room.
std::optional<std::string> delAfRummet(const std::string& argument, const Navne& navne);

}  // namespace raad
