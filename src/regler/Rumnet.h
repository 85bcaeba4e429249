#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "Felt.h"

// The rooms of a world by number, 0 to stoerrelse() - 1 in the order given (load order), with
// their exits as room numbers: what a search needs, in flat arrays. Built once, after the rooms
// are linked and their persons placed; exits and persons do not change afterwards.
class Rumnet {
 public:
  // The rooms behind a room's exits in direction order; the room itself where an exit leads
  // nowhere.
  using Udgange = std::array<int, Felt::kRetninger>;

  // The rooms in the order given, with the exits their own pointers name. An exit into a room
  // that is not given leads nowhere.
  explicit Rumnet(std::vector<Felt*> rum);
  // The rooms as the world numbered them, with the exits it linked by number and the rooms it
  // placed persons in (in any order, a room possibly more than once).
  Rumnet(std::vector<Felt*> rum, std::vector<Udgange> udgange, std::vector<int> rumMedPersoner);

  std::size_t stoerrelse() const { return rum_.size(); }
  Felt* rum(int i) const { return rum_[i]; }
  int udgang(int i, int d) const { return udgange_[i][d]; }
  // The number of room `f`, or -1 when it is not one of these rooms.
  int nummer(const Felt* f) const;
  // The rooms that hold at least one person, in room order.
  const std::vector<int>& rumMedPersoner() const { return rumMedPersoner_; }

 private:
  std::vector<Felt*> rum_;
  std::vector<Udgange> udgange_;
  std::vector<int> rumMedPersoner_;
};
