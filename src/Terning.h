#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "Tal.h"

// The die. Every random number of the game is one roll, and all dice draw from one program-wide
// source, so a fixed seed replays a whole game.
class Terning {
 public:
  // Where the rolls come from; tests put in one that rolls what they script.
  class Kilde {
   public:
    virtual ~Kilde() = default;
    // One roll from 1 to oejne; oejne is at least 1.
    virtual int rul(int oejne) = 0;
  };

  Terning() = default;
  Terning(const Terning&) = default;
  Terning& operator=(const Terning&) = default;
  virtual ~Terning() = default;

  // One roll from 1 to oejne, each value equally likely. A die with fewer than one eye has no
  // face to show: it gives 0 and draws nothing.
  int slaa(int oejne) const;

  // The sum of `antal` rolls of a die with `oejne` eyes, each made by `rul` (which may shake the
  // die first). A vast number of dice, a slip in a data file, would freeze the game at every roll:
  // past the first kRulledeTerninger dice the rest count their mean, (oejne + 1) / 2 each, which
  // the sum of so many dice is as good as. The sum stops at the limits of int.
  static constexpr int kRulledeTerninger = 10000;
  template <typename Rul>
  static int sum(int antal, int oejne, Rul rul) {
    const int rullede = std::min(antal, kRulledeTerninger);
    int s = 0;
    for (int i = 0; i < rullede; ++i) s = tal::plus(s, rul());
    if (antal > rullede && oejne >= 1) {
      const long long resten = (static_cast<long long>(antal - rullede) * (oejne + 1LL)) / 2;
      s = tal::plus(s, static_cast<int>(std::min<long long>(resten, INT_MAX)));
    }
    return s;
  }

  // Seeds the program-wide engine from RUVOVUD_SEED when that holds a plain decimal number of at
  // most 64 bits, else from the clock.
  static void saaFraMiljoe();
  static void saa(std::uint64_t froe);
  // Rolls from `kilde` instead of the engine until called with nullptr; the caller keeps ownership.
  static void brugKilde(Kilde* kilde);

  // The engine's exact position as text, so that a kept game rolls on as it would have.
  static std::string gemTilstand();
  // Whether `tilstand` is such a text; genopretTilstand takes one back and changes nothing when
  // it is not one.
  static bool erTilstand(const std::string& tilstand);
  static bool genopretTilstand(const std::string& tilstand);

  // Puts the engine back where it stood when this was made, as this goes: for work beside a game
  // that rolls dice of its own, such as building a world once more to check it.
  class Bevaret {
   public:
    Bevaret() : tilstand_(gemTilstand()) {}
    ~Bevaret() { genopretTilstand(tilstand_); }
    Bevaret(const Bevaret&) = delete;
    Bevaret& operator=(const Bevaret&) = delete;

   private:
    std::string tilstand_;
  };
};
