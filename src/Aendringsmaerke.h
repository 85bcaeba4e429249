#pragma once

#include <cstdint>

// A mark that moves whenever anything a kept game holds may have changed: a creature, a room, a
// person, where the player stands, the world's clock, the die. Every rule that changes such state
// moves it, so that the saves can tell a changed game from an unchanged one without writing it
// out. It is program-wide, as the die is: a change in any world moves it, which can only make a
// save write once too often, never once too seldom.
class Aendringsmaerke {
 public:
  using Vaerdi = std::uint64_t;

  static void flyt() { ++vaerdi_; }
  static Vaerdi nu() { return vaerdi_; }

 private:
  static inline Vaerdi vaerdi_ = 0;
};
