#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Npc.h"
#include "Vaesen.h"
#include "fortaeller/Forloeb.h"

class Ting;
namespace fortaeller {
class Fortaeller;
}

// One room of the world: its exits, the items lying in it, the monsters and persons standing in
// it.
class Felt {
 public:
  static constexpr int kRetninger = 6;
  // The direction words, indexed like the exits: the world file, movement, listings and routes.
  static constexpr std::array<const char*, kRetninger> kRetningsOrd = {"nord", "ost", "syd",
                                                                       "vest", "op",  "ned"};

  // One line of a grouped listing: how many objects share the name.
  struct formatering {
    int antal = 0;
    std::string navn;
  };

  // What changes in a room while the game runs: the items lying there, the monsters standing
  // there, which persons have given their reward. Exits and who watches what are the world's.
  struct Gemt {
    int tik = 0;
    std::vector<Ting*> ting;
    std::vector<Vaesen::Gemt> monstre;
    std::vector<Npc::Gemt> personer;
  };

  Felt(std::string oversigt, std::string beskrivelse, bool sikker);
  Felt(const Felt&) = delete;
  Felt& operator=(const Felt&) = delete;
  ~Felt();

  // Exits: an exit that leads nowhere points back to this room.
  void vedhaeftFelt(fortaeller::Fortaeller& f, int orientation, Felt* felt);
  // The room through exit `i`; this room for a direction that is none of the six.
  Felt* udgang(int i);
  // The same, on the player's way: a direction that is none of the six is told to `f`.
  Felt* udgang(fortaeller::Fortaeller& f, int i);
  // True when the exit in direction `d` leads to another room.
  bool harUdgang(int d) const { return udgange[d] != this; }
  bool sikker() const { return sikker_; }
  // The room's number in its world, in load order; -1 until it is numbered.
  int nummer() const { return nummer_; }
  void nummerer(int nummer) { nummer_ = nummer; }
  // What stands in the room, for the tools that describe a world to its author.
  const std::string& hentOversigt() const { return oversigt_; }
  const std::string& hentBeskrivelse() const { return beskrivelse_; }
  const std::vector<std::unique_ptr<Vaesen>>& vaesner() const { return monstreIRum; }
  const std::vector<std::unique_ptr<Npc>>& npcer() const { return NPCerIRum; }
  const std::vector<Ting*>& ting() const { return tingIRum; }
  // The kind of monster the person at `person` in npcer() watches, and the room it watches.
  const std::string& vagtArt(std::size_t person) const {
    return monsterSomNpcHolderOejeMed[person];
  }
  const Felt* vagtRum(std::size_t person) const {
    return FeltetDetMonsterStaarISomNpcenHolderOejeMed[person];
  }

  // Items are not owned; they pass between rooms and creatures.
  void indsaetTing(Ting* t);
  void fjernTing(Ting* t);
  // The item named `navn`; nullptr when the room holds no items at all, and the message
  // "objekt ikke fundet" when it holds others only.
  Ting* findTing(const std::string& navn) const;

  // Monsters: the room owns a fresh copy of every creature entered.
  void indsaetVaesen(Vaesen* v);
  void fjernVaesen(Vaesen* v);
  // The monster of the kind `navn`, else the first one; nullptr when the room holds none.
  Vaesen* findVaesen(const std::string& navn) const;
  bool findesVaesen(const std::string& art) const;
  bool erDerVaesner() const { return !monstreIRum.empty(); }
  void draebMon(fortaeller::Fortaeller& f, Vaesen* v);
  // The monsters' turn against `v`: at most the first three strike. False when `v` fell.
  bool tik(fortaeller::Fortaeller& f, Vaesen* v);

  // Persons: a copy of `_n` stands here and watches for monsters of `_v`'s kind in `_f`, which
  // receives a copy of `_v`.
  void indsaetNpc(Npc* _n, Felt* _f, Vaesen* _v);
  // The person named `navn`, else the first one; nullptr when no one stands here.
  Npc* findNpc(const std::string& navn) const;
  bool findesNpc(const std::string& navn) const;
  bool harPersoner() const { return !NPCerIRum.empty(); }
  void tal(fortaeller::Fortaeller& f, const std::string& ord, Vaesen* v);
  std::size_t antalPersoner() const { return NPCerIRum.size(); }

  Gemt gem() const;
  // Advanced by every change to what gem() holds: the room's own, and its monsters' (a monster
  // that leaves takes nothing back). Equal revisions are an unchanged room.
  std::uint64_t revision() const;
  // The room as kept in `g`, which holds one entry for each person standing here.
  void genopret(const Gemt& g, Terningmotor& terninger);

  // Listings.
  void udsBeskrivelse(fortaeller::Fortaeller& f) const;
  void udsOversigt(fortaeller::Fortaeller& f) const;
  void udsUdgange(fortaeller::Fortaeller& f) const;
  void udsNpc(fortaeller::Fortaeller& f) const;
  void udsVaesen(fortaeller::Fortaeller& f) const;
  void udsTing(fortaeller::Fortaeller& f) const;

  // `v` rests here. `fare` weighs the monsters around; a safe room ignores it. Returns whether
  // the rest was disturbed; false when the player declines. Asks the player through `f` first
  // when the danger is great, and waits for the answer.
  forloeb::Forloeb<bool> hvil(fortaeller::Fortaeller& f, Vaesen* v, int fare);
  // The answer to the question whether to rest here, as typed, when the last rest asked it.
  const std::optional<std::string>& hvileSvar() const { return hvileSvar_; }

 private:
  std::optional<std::string> hvileSvar_;
  bool sikker_;
  int nummer_ = -1;
  int tik_ = 0;
  // The room's own changes, and those of the monsters that left it.
  std::uint64_t revision_ = 0;
  std::vector<Ting*> tingIRum;
  std::vector<std::unique_ptr<Vaesen>> monstreIRum;
  std::vector<std::unique_ptr<Npc>> NPCerIRum;
  std::vector<std::string> monsterSomNpcHolderOejeMed;
  std::vector<Felt*> FeltetDetMonsterStaarISomNpcenHolderOejeMed;
  std::string oversigt_;
  std::string beskrivelse_;
  std::array<Felt*, kRetninger> udgange;
};
