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
  // Numbers the rooms in the order given.
  explicit Rumnet(const std::vector<Felt*>& rum);

  std::size_t stoerrelse() const { return rum_.size(); }
  Felt* rum(int i) const { return rum_[i]; }
  // The room behind exit d of room i; i itself when the exit leads nowhere.
  int udgang(int i, int d) const { return udgange_[i][d]; }
  // The number of room `f`, or -1 when it is not one of these rooms.
  int nummer(const Felt* f) const;
  // The rooms that hold at least one person, in room order.
  const std::vector<int>& rumMedPersoner() const { return rumMedPersoner_; }

 private:
  std::vector<Felt*> rum_;
  std::vector<std::array<int, Felt::kRetninger>> udgange_;
  std::vector<int> rumMedPersoner_;
};
