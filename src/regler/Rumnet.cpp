/*
 * Builds the numbered view of a world's rooms, either from the rooms' own exit pointers or from
 * exits and person rooms the world numbered itself.
 */
#include "Rumnet.h"

#include <algorithm>
#include <utility>

Rumnet::Rumnet(std::vector<Felt*> rum) : rum_(std::move(rum)), udgange_(rum_.size()) {
  for (std::size_t i = 0; i < rum_.size(); ++i) {
    // Each room learns its number here; nummer() checks it against rum_, so a room outside this
    // net yields -1.
    rum_[i]->nummerer(static_cast<int>(i));
    if (rum_[i]->harPersoner()) rumMedPersoner_.push_back(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < rum_.size(); ++i) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const int maal = nummer(rum_[i]->udgang(d));
      // An exit to no room, or to one outside this net, loops back to room i.
      udgange_[i][d] = maal >= 0 ? maal : static_cast<int>(i);
    }
  }
}

Rumnet::Rumnet(std::vector<Felt*> rum, std::vector<Udgange> udgange,
               std::vector<int> rumMedPersoner)
    : rum_(std::move(rum)),
      udgange_(std::move(udgange)),
      rumMedPersoner_(std::move(rumMedPersoner)) {
  // Sorting and dropping duplicates gives rumMedPersoner() room order with each room once.
  std::sort(rumMedPersoner_.begin(), rumMedPersoner_.end());
  rumMedPersoner_.erase(std::unique(rumMedPersoner_.begin(), rumMedPersoner_.end()),
                        rumMedPersoner_.end());
}

int Rumnet::nummer(const Felt* f) const {
  const int n = f != nullptr ? f->nummer() : -1;
  return n >= 0 && static_cast<std::size_t>(n) < rum_.size() && rum_[n] == f ? n : -1;
}
