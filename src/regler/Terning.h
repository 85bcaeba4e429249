#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "Tal.h"

// The dice of one game. Every random number of a game is one roll of its own engine, so a fixed
// seed replays a whole game, and two games, or a world built beside a game to check it, never
// draw from each other's dice.
class Terningmotor {
 public:
  // Where the rolls come from instead of the engine; tests put in one that rolls what they script.
  class Kilde {
   public:
    virtual ~Kilde() = default;
    // One roll from 1 to oejne; oejne is at least 1.
    virtual int rul(int oejne) = 0;
  };

  Terningmotor() = default;
  explicit Terningmotor(std::uint64_t froe) { saa(froe); }
  Terningmotor(const Terningmotor&) = delete;
  Terningmotor& operator=(const Terningmotor&) = delete;

  // One roll from 1 to oejne (at least 1), each value equally likely.
  int rul(int oejne);

  // The seed RUVOVUD_SEED holds when that is a plain decimal number of at most 64 bits, else one
  // from the clock.
  static std::uint64_t froeFraMiljoe();
  void saa(std::uint64_t froe) { motor_.seed(froe); }
  // Rolls from `kilde` instead of the engine until called with nullptr; the caller keeps ownership.
  void brugKilde(Kilde* kilde) { kilde_ = kilde; }

  // The engine's exact position as text, so that a kept game rolls on as it would have.
  std::string tilstand() const;
  // Whether `tilstand` is such a text; genopret takes one back and changes nothing when it is not
  // one.
  static bool erTilstand(const std::string& tilstand);
  bool genopret(const std::string& tilstand);

 private:
  std::mt19937_64 motor_{5489u};
  Kilde* kilde_ = nullptr;
};

// The die: one roll at a time from the dice of the game it belongs to.
class Terning {
 public:
  explicit Terning(Terningmotor& motor) : motor_(&motor) {}
  Terning(const Terning&) = default;
  Terning& operator=(const Terning&) = default;
  virtual ~Terning() = default;

  // One roll from 1 to oejne, each value equally likely. A die with fewer than one eye has no
  // face to show: it gives 0 and draws nothing.
  int slaa(int oejne) const { return oejne < 1 ? 0 : motor_->rul(oejne); }
  Terningmotor& motor() const { return *motor_; }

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

 private:
  Terningmotor* motor_;
};
