#pragma once

#include <filesystem>
#include <string>

#include "Dataformater.h"

// Where the game finds the world it plays: the folder chosen on the command line, else dat/ in
// the working directory, else the world installed beside the game.
namespace verdensmappe {

// The world file every world must have, relative to the folder that holds dat/.
inline const std::string kVerdensfil = std::string("dat/") + datafiler::kVerden;

struct Fund {
  // The dat/ folder to read the world from; empty when none was found.
  std::filesystem::path datMappe;
  // Which file is missing and where the game looked, in Danish; empty when a world was found.
  std::string fejl;
};

// `valgt` is the folder given with --verden (empty when none); `installeret` the folder of the
// installed world (empty when unknown).
Fund find(const std::filesystem::path& valgt, const std::filesystem::path& installeret);

// The running program's own file, as the system names it; empty when it cannot say.
std::filesystem::path programFil();

// The installed world's folder: `relativtTilProgram` taken from the folder of the running
// program. Empty when the program's own path cannot be found.
std::filesystem::path installeret(const char* argv0,
                                  const std::filesystem::path& relativtTilProgram);

// The game's rule, which every program of ours that reads a world follows: `valgt` when given,
// else dat/ in the working directory, else the world installed beside the program started as
// `argv0`.
Fund findSomSpillet(const std::filesystem::path& valgt, const char* argv0);

}  // namespace verdensmappe
