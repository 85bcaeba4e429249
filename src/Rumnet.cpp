/*
 * Numbers a world's rooms in list order and stores each exit as a room number; an exit to nowhere
 * or to a room outside the list becomes the room's own number. nummer accepts a room only when the
 * slot under its stored number holds that very room, so a room outside the list is not taken for
 * one inside it.
 */
#include "Rumnet.h"

#include <utility>

Rumnet::Rumnet(std::vector<Felt*> rum) : rum_(std::move(rum)), udgange_(rum_.size()) {
  nummererRum();
  for (std::size_t i = 0; i < rum_.size(); ++i) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const int maal = nummer(rum_[i]->udgang(d));
      udgange_[i][d] = maal >= 0 ? maal : static_cast<int>(i);
    }
  }
}

// The given exits are used as they are, without checking them.
Rumnet::Rumnet(std::vector<Felt*> rum, std::vector<Udgange> udgange)
    : rum_(std::move(rum)), udgange_(std::move(udgange)) {
  nummererRum();
}

void Rumnet::nummererRum() {
  for (std::size_t i = 0; i < rum_.size(); ++i) {
    rum_[i]->nummerer(static_cast<int>(i));
    if (rum_[i]->harPersoner()) rumMedPersoner_.push_back(static_cast<int>(i));
  }
}

int Rumnet::nummer(const Felt* f) const {
  const int n = f != nullptr ? f->nummer() : -1;
  return n >= 0 && static_cast<std::size_t>(n) < rum_.size() && rum_[n] == f ? n : -1;
}
