#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "fortaeller/Fortaeller.h"

class Spiller;

// The end of a world's story, once the last person with a task has given the player their
// reward. A world may tell it in dat/afslutning.txt, like its opening; a world without one gets
// the game's own sentence. The game adds what the player achieved and that the game goes on.
// Only a watching player is told: a script reads the game's words as they always were.
namespace afslutning {

// The file a world's own ending stands in, in its dat/ folder.
inline constexpr const char* kFilnavn = "afslutning.txt";

// The world's own ending in `datMappe`; nothing when the world has none.
std::optional<std::string> laes(const std::filesystem::path& datMappe);

// Tells `f`, when a player watches, that the story is over: `verdensEgen` or the game's own
// sentence, then the level and time of `sp` and the `opgaver` tasks done, and that play goes on.
void skriv(fortaeller::Fortaeller& f, const std::optional<std::string>& verdensEgen,
           const Spiller& sp, int opgaver);

}  // namespace afslutning
