#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Spiller.h"
#include "Verden.h"

// A whole game as text of our own: versioned, readable, bound to the world it was played in,
// and read back only when every line of it checks out.
namespace gem {

// The format this program writes and the only one it reads.
inline constexpr int kFormat = 1;

// Which game a save holds and where in its history: made when the character is created, and
// counted on by one at every write, which names the save it follows.
struct Identitet {
  std::string spil;           // 32 hex digits; empty in a save of an earlier version
  long long revision = 0;     // 0 in a save of an earlier version
  std::string foelger = "-";  // the digest of the save this one follows, or "-"
};

// A game as it stood: the world, the player, whether the player lives, and the die.
struct Spilstand {
  Identitet identitet;
  Verden::Gemt verden;
  Spiller::Gemt spiller;
  bool levende = true;
  std::string terning;
};

// What a save of the game holds, as far as it can change, known without writing the save: what
// stands beside the rooms taken whole, and the rooms by their revision. A game whose mark is
// unchanged would be saved as it was; one that changed in any way has another mark, even where
// it changed back.
struct Aendringsmaerke {
  bool levende = true;
  int verdensur = 0;
  const Felt* aktueltRum = nullptr;
  std::string terning;
  Spiller::Gemt spiller;
  std::uint64_t rumRevision = 0;
  bool operator==(const Aendringsmaerke&) const = default;
};

// The mark of the game as it stands now.
Aendringsmaerke maerke(const Verden& verden, const Spiller& spiller, bool levende);

// Puts back a state that `laes` accepted for this world.
void saetStand(const Spilstand& stand, Verden& verden, Spiller& spiller, bool& levende);

// The text of the game as it stands: `verden`, whose files have the digest `digest`, `spiller`,
// whether the player lives, and the die; with the game's identity when `identitet` is given.
std::string skriv(const Verden& verden, const Spiller& spiller, bool levende,
                  const std::string& digest, const Identitet* identitet = nullptr);

// The save text `tekst` without its identity and check lines: two saves of one state are equal
// so, whichever write made them.
std::string udenIdentitet(std::string_view tekst);

struct Laesning {
  // The whole state, or nothing and in `fejl` what is wrong, in Danish.
  std::optional<Spilstand> stand;
  std::string fejl;
  // The digest of the bytes read, which a later save names as the one it follows; set by the
  // reader of the file.
  std::string aftryk{};
};

// Reads a save text for the world `verden` with the digest `digest`. Touches nothing but the
// text: a save that is cut short, altered, of another format or another world, or holds a value
// the game cannot hold, gives its reason and no state.
Laesning laes(std::string_view tekst, const Verden& verden, const std::string& digest);

}  // namespace gem
