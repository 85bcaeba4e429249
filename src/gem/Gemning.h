#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Autogemte.h"
#include "Hold.h"
#include "Spilstand.h"
#include "fortaeller/Forloeb.h"
#include "fortaeller/Fortaeller.h"

class Spiller;
class Verden;

namespace gem {

// The name "gem" and "hent" use when the player gives none.
inline const std::string kStandardNavn = "spil";

// The digest of a world's files that names the world a save belongs to, as 64 hex digits.
struct Verdensdigest {
  std::string hex;
};

// The digest of the data files in `verdensMappe`, the level table included, read for it. A
// missing file counts as an empty one, as the readers take it. The game itself takes the digest
// while it loads the world, with a Verdensaftryk, and reads nothing twice.
std::string verdensDigest(const std::filesystem::path& verdensMappe);

// True when `c` may stand in a save's name: a letter, a digit, '-', '_' or a blank.
bool kanStaaINavn(char c);

// Why `navn` cannot name a save, in Danish; empty when it can. A name is the name of a file in
// the save folder and nothing else: letters, digits, '-', '_' and inner blanks.
std::string navnetsFejl(const std::string& navn);

// The saves of one world in the player's save folder: "gem" and "hent" during the game, the
// autosave on the way out, and the offer at the start to go on with it.
class Gemmer {
 public:
  // Saves go to `mappe`, or nowhere when it is empty; `digest` names the world.
  Gemmer(Verden& verden, Verdensdigest digest, std::optional<std::filesystem::path> mappe);
  // Saves go to the folder the environment names.
  explicit Gemmer(Verden& verden, Verdensdigest digest);
  // The world's digest read from its files in `verdensMappe`.
  Gemmer(Verden& verden, const std::filesystem::path& verdensMappe,
         std::optional<std::filesystem::path> mappe);

  // "gem NAVN" and "hent NAVN"; an empty name is the standard name. Each returns the one line
  // the player is shown. A "hent" that fails changes nothing. A "hent" during a game that changed
  // since it was last kept keeps it in its autosave first, as every way out of a game does, and
  // says so in a line of its own before; when that autosave cannot be written, nothing is loaded.
  // The autosaves' names are not for "gem"; "hent autogem" brings back this game's own newest
  // autosave, else the newest of the character playing (of anyone when it has none), saying so
  // when it is another game; the game then goes on in the autosave it came from while that
  // holds nothing newer.
  // A save is written only where it follows: over nothing, or over a state of this very game
  // that the game went on from. Where a save holds another game, or a state this game has not
  // seen, the game goes to a new file and the line says so.
  std::string gem(const std::string& navn, const Spiller& spiller, bool levende);
  std::string hent(const std::string& navn, Spiller& spiller, bool& levende);

  // The saves of this world in the save folder, newest first, each with its name, character,
  // level, experience, room and age, for "gemte"; or a line that says there are none.
  std::string oversigt() const;
  // The save `navn` names: `navn` itself when a save has that very name or none is alike, else the
  // one save whose name differs from it only in case.
  std::string navnUansetStoerrelse(const std::string& navn) const;

  // Before the name is asked: when there are autosaves of this world and the player wants to go on
  // with one (asked through `f` when a player watches, newest first; `udenAtSpoerge` takes the
  // newest without asking), returns the saved player's name, and the game loop begins where that
  // autosave left off. With no one watching, without `udenAtSpoerge`, nothing is looked at and
  // nothing is told. Waits for the player's answers.
  forloeb::Forloeb<std::optional<std::string>> tilbydFortsaettelse(fortaeller::Fortaeller& f,
                                                                   bool udenAtSpoerge);
  // Called as the game loop begins.
  void begynd(Spiller& spiller, bool& levende);
  // Called on the way out: keeps the game in the autosave, unless nothing has changed since it
  // began: it has when the save it would write differs from the game it began as, and an
  // unchanged game is not written. Tells `f` nothing when no player watches; a failure goes to
  // its errors. The autosave is the one the game went on from, else a new one for the
  // character: never another game's.
  void autogem(fortaeller::Fortaeller& f, const Spiller& spiller, bool levende);
  // Called as each turn's command line is about to be read, when the game stands whole. Where
  // the player can end the game without a word it hears of (a browser's tab), the autosave is
  // kept up to date here, after every command that changed the game, and not only on the way out.
  void turBegynder(fortaeller::Fortaeller& f, const Spiller& spiller, bool levende);
  // Keeps the game in the autosave without a word, unless nothing has changed since it began or
  // since it was last kept. A failure goes to the errors of `f` the first time only, not every
  // turn.
  void autogemStille(fortaeller::Fortaeller& f, const Spiller& spiller, bool levende);

 private:
  // The save text of the game's next revision.
  std::string tekst(const Spiller& spiller, bool levende) const;
  // Where a save of this game may go.
  enum class Plads {
    fri,      // no file has the name
    foelger,  // the file holds a state this game went on from
    optaget,  // anything else: another game, a newer state, a file that cannot be read
  };
  Plads plads(const std::string& navn) const;
  // `indhold` was written: it is the game's newest revision, and a state it goes on from.
  void skrevet(const std::string& indhold);
  // The game now goes on from the save `l` read: its identity, and the states it follows.
  void overtag(const Laesning& l);
  // Writes the save `navn` where it follows; returns the name it went to, a new one when `navn`
  // holds what this game may not replace.
  std::string skrivHvorDetFoelger(const std::string& navn, const std::string& indhold);
  // The autosave of this game's own newest state, else the newest of `spillerNavn`, else the
  // newest of all; nothing when there is none.
  std::optional<autogemte::Kendt> egetAutogem(const std::string& spillerNavn,
                                              std::string& fejl) const;
  // The autosave the game brought back from the save `navn` goes on in: that save when it is an
  // autosave, else an autosave of `spillerNavn` that holds the very same game, so that one game is
  // never kept, and offered, twice.
  std::optional<std::string> autogemMedSammeSpil(const std::string& navn,
                                                 const std::string& spillerNavn,
                                                 const std::string& spilId);
  // The bytes of the save `navn` as they are, or nothing when it cannot be read.
  std::string raaTekst(const std::string& navn) const;
  // True when the game changed since it began, was brought back, or was last kept.
  bool aendretSidenGemt(const Spiller& spiller, bool levende) const;
  // The game's mark now: equal marks are games a save would hold alike.
  Aendringsmaerke maerke(const Spiller& spiller, bool levende) const;
  struct Beholdt {
    std::string besked;  // the line, with its line end, that says where the game went
    std::string fejl;    // why it could not be kept
  };
  // Keeps the game being played in its autosave before "hent" replaces it with the save
  // `hentes`.
  Beholdt beholdFoerHent(const Spiller& spiller, bool levende, const std::string& hentes);
  std::filesystem::path fil(const std::string& navn) const;
  // The save `navn` read and checked; the reason in `fejl` when it cannot be used.
  Laesning laesFil(const std::string& navn) const;
  // Writes `indhold` as the autosave of `spiller`'s game; the reason, for the narrator to tell as
  // an error, when it cannot be written.
  std::optional<std::string> skrivAutogem(const Spiller& spiller, const std::string& indhold);
  // Writes `indhold` to this game's autosave for the character `spillerNavn`.
  void skrivAutogemFil(const std::string& spillerNavn, const std::string& indhold);
  // The save name this game's autosave goes to, chosen at its first writing.
  const std::string& autogemNavn(const std::string& spillerNavn);
  // Makes the kept autosave `gemNavn` of `spillerNavn`'s game the one this game goes on in.
  void brugAutogem(const std::string& gemNavn, const std::string& spillerNavn);

  struct Autogemte {
    std::vector<autogemte::Kendt> kendte;  // the usable ones, newest first
    std::string fejl;                      // why the newest unusable one cannot be used
  };
  // The autosaves in the save folder that can be read for this world.
  Autogemte kendteAutogem() const;
  // The saves in the save folder whose names `medtag` takes that can be read for this world.
  Autogemte kendte(const std::function<bool(const std::string&)>& medtag) const;
  // Asks which of `kendte` to go on with; nothing when a new game is wanted.
  forloeb::Forloeb<const autogemte::Kendt*> spoergOmFortsaettelse(
      fortaeller::Fortaeller& f, const std::vector<autogemte::Kendt>& kendte) const;
  // The game of `kendt`, chosen to go on with, is played elsewhere: tells so and, when `spoerg`,
  // asks whether to play a copy of it or choose again. True for a copy.
  static forloeb::Forloeb<bool> spilKopi(fortaeller::Fortaeller& f, const autogemte::Kendt& kendt,
                                         bool spoerg);
  // Holds the save `gemNavn` for this game, letting go of the one held before; false, holding
  // what it held, when a running game holds it. Every autosave this game writes is held first.
  bool hold(const std::string& gemNavn);

  Verden& verden_;
  std::string digest_;
  std::optional<std::filesystem::path> mappe_;
  std::optional<Spilstand> fortsaettelse_;
  // The game as it began (or was brought back by "hent"), and as the autosave last held it: marks
  // of what a save would hold, taken without writing it, so that a game that began and ended
  // unchanged costs no save's text at all.
  Aendringsmaerke begyndt_;
  // A game is being played: `begynd` was called.
  bool begyndtSpil_ = false;
  std::optional<Aendringsmaerke> sidstAutogemt_;
  bool autogemFejlVist_ = false;
  // This game's identity, its newest revision and the digest of the save that holds it.
  Identitet identitet_;
  // The saves, by digest, that this game goes on from (it wrote them, or the one it was brought
  // back from and those that one follows); only these are written over.
  std::set<std::string> linje_;
  // Which save each one this game has seen follows, so that a "hent" knows what it goes on from.
  std::map<std::string, std::string> forrige_;
  // The line, told on the way out, that says the autosave went to a new file.
  std::string flyttet_;
  std::optional<std::string> autogem_;
  // The character `autogem_` was chosen for; a "hent" of another's game chooses anew.
  std::string autogemFor_;
  // Whether `autogem_` was chosen as a free name and has no file of this game's yet.
  bool autogemErNyt_ = false;
  // The save this game holds, so that no other game goes on in it at the same time.
  std::optional<platform::Hold> hold_;
  std::string holdtNavn_;
};

}  // namespace gem
