#pragma once

#include <string>
#include <vector>

// The game's command line, read without touching the world: the arguments in, the chosen options
// or a message for the player out. The game has always ignored its arguments, so one it does not
// know is still passed over, only no longer in silence.
namespace kommandolinje {

struct Valg {
  // The folder that holds the world's dat/; empty when none was chosen.
  std::string verdensMappe;
  // The player asked for the usage text.
  bool hjaelp = false;
  // Go on with the autosave without being asked.
  bool fortsaet = false;
  // The player asked which version this is.
  bool version = false;
};

struct Resultat {
  Valg valg;
  // Why the command line cannot be used, in Danish; empty when it can.
  std::string fejl;
  // The arguments passed over, each as a Danish note for the player.
  std::vector<std::string> ignoreret;
  bool ok() const { return fejl.empty(); }
};

// Reads the arguments that follow the program's name.
Resultat tolk(const std::vector<std::string>& argumenter);

// The usage text, one option a line, ending with a line end.
std::string brug();

}  // namespace kommandolinje
