#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rumnet.h"

namespace fortaeller {
class Fortaeller;
}

// The layer-by-layer search over the rooms of a net: the way to a person, the danger around a
// resting player and the rooms near the player. Every room reached in one layer is examined
// before the next layer begins, and a room examined in one layer never enters a later one.
//
// Within a layer a room counts once for every way into it from the previous layer. A route
// depends only on two of those ways: the first (every step but the last follows it back) and the
// last (of several rooms holding the person, the one whose last way in comes last wins, and the
// last step follows that way). So the search keeps each room once per layer, in the order of its
// first and in the order of its last way in, which keeps it linear in rooms and exits. Its state
// lies in flat arrays by room number, kept from search to search.
class Rutesoegning {
 public:
  struct Rute {
    bool fundet = false;
    // Layers examined, the start room's own counting as 1.
    int lag = 0;
    // Directions 0 to 5 in walking order.
    std::vector<int> retninger;
  };

  explicit Rutesoegning(Rumnet net);

  // A start room outside the net counts as a room with no exits and no persons.
  //
  // The shortest way from `start` to a room holding a person named `navn`.
  const Rute& find(const Felt* start, const std::string& navn);
  // 1, plus 10 for every way into a room one step from `start` that holds monsters, plus 5 for
  // every way into such a room two steps away.
  int fare(const Felt* start);
  // The rooms 1 to r steps from `start`, nearest layer first, each once for every way into it.
  std::vector<Felt*> felterIndenForRadius(const Felt* start, int r);
  // The nearest room other than `start` that holds no monster, the first found in the nearest
  // layer that has one; none when every room `start` leads to holds monsters.
  Felt* naermesteUdenMonstre(const Felt* start);

 private:
  // What the search knows of one room, kept together so that a visit touches one place.
  struct Rumtilstand {
    // grund_ + the room's layer when the current search has seen it; less when it has not.
    std::uint32_t maerke = 0;
    // grund_ when the room holds the person sought.
    std::uint32_t person = 0;
    int foersteVejFra = 0;
    int sidsteVejFra = 0;
  };

  // Starts a search: every room unseen.
  void nulstil();
  bool set(int rum) const { return tilstand_[rum].maerke >= grund_; }
  void saetSet(int rum, int lag) { tilstand_[rum].maerke = grund_ + lag; }
  // Makes the next layer the current one, in the order of first and of last ways in. True when
  // a room of it holds the person sought.
  bool naesteLag(int nytLag);
  int retning(int fra, int til) const;
  void findFra(int start, const std::string& navn);
  void rekonstruer(int start, int maal);
  // Calls haandter(lag, rum) for every way into a room of layers 1 to antalLag, in the order
  // the ways are found; a room reached in several ways comes as often.
  template <typename Haandter>
  void hverVejInd(const Felt* fra, int antalLag, Haandter haandter);

  Rumnet net_;
  std::vector<Rumtilstand> tilstand_;
  // Marks below grund_ are from earlier searches; each search moves it past its own.
  std::uint32_t grund_ = 1;
  // The current and the next layer, by first and by last way in.
  std::vector<int> foerste_, sidste_, nyFoerste_, nySidste_;
  Rute rute_;
};

// The answer to the find command for the person `navn`.
void skrivVejvisning(fortaeller::Fortaeller& f, const std::string& navn,
                     const Rutesoegning::Rute& rute);
