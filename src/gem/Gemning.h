#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Spilstand.h"

class Spiller;
class Verden;

namespace gem {

// The name "gem" and "hent" use when the player gives none, and the autosave's name.
inline const std::string kStandardNavn = "spil";
inline const std::string kAutogemNavn = "autogem";

// The digest of the data files in `verdensMappe`, the level table included: it names the world
// a save belongs to. A missing file counts as an empty one, as the readers take it.
std::string verdensDigest(const std::filesystem::path& verdensMappe);

// Why `navn` cannot name a save, in Danish; empty when it can. A name is the name of a file in
// the save folder and nothing else: letters, digits, '-', '_' and inner blanks.
std::string navnetsFejl(const std::string& navn);

// The saves of one world in the player's save folder: "gem" and "hent" during the game, the
// autosave on the way out, and the offer at the start to go on with it.
class Gemmer {
 public:
  // Saves go to `mappe`, or nowhere when it is empty; `verdensMappe` holds the world's files.
  Gemmer(Verden& verden, const std::filesystem::path& verdensMappe,
         std::optional<std::filesystem::path> mappe);
  // Saves go to the folder the environment names.
  Gemmer(Verden& verden, const std::filesystem::path& verdensMappe);

  // "gem NAVN" and "hent NAVN"; an empty name is the standard name. Each returns the one line
  // the player is shown. A "hent" that fails changes nothing.
  std::string gem(const std::string& navn, const Spiller& spiller, bool levende) const;
  std::string hent(const std::string& navn, Spiller& spiller, bool& levende);

  // Before the name is asked: when there is an autosave and the player wants to go on with it
  // (asked on a terminal; `udenAtSpoerge` takes it without asking), returns the saved player's
  // name, and the game loop begins where the autosave left off. Off a terminal, without
  // `udenAtSpoerge`, nothing is looked at and nothing is written.
  std::optional<std::string> tilbydFortsaettelse(bool udenAtSpoerge);
  // Called as the game loop begins.
  void begynd(Spiller& spiller, bool& levende);
  // Called on the way out: keeps the game in the autosave, unless it stands as it began. Writes
  // nothing to standard output off a terminal; a failure goes to standard error.
  void autogem(const Spiller& spiller, bool levende) const;

 private:
  std::string tekst(const Spiller& spiller, bool levende) const;
  std::filesystem::path fil(const std::string& navn) const;
  // The save `navn` read and checked; the reason in `fejl` when it cannot be used.
  Laesning laesFil(const std::string& navn) const;
  void skriv(const std::string& navn, const std::string& indhold) const;

  Verden& verden_;
  std::string digest_;
  std::optional<std::filesystem::path> mappe_;
  std::optional<Spilstand> fortsaettelse_;
  std::string begyndelse_;
};

}  // namespace gem
