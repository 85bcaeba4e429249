#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Felt.h"
#include "Katalog.h"
#include "Npc.h"
#include "Rustning.h"
#include "Skjold.h"
#include "Ting.h"
#include "Vaaben.h"
#include "Vaesen.h"

// The world: every room, the catalogues of weapons, armour, shields and monsters, the persons,
// where the player is and where the dead go. Built once from the data files.
class Verden {
 public:
  static constexpr int kHimmelId = 3000;
  static constexpr int kTikMellemSpawn = 2880;

  // What changes in the world while the game runs. Rooms are known by their place in the world
  // file's order.
  struct Gemt {
    std::size_t aktueltRum = 0;
    int spawnkontrol = kTikMellemSpawn;
    std::vector<Felt::Gemt> rum;
  };

  Verden(std::string vFil_, std::string rFil_, std::string vaFil_, std::string mFil_,
         std::string tingFil_, std::string mLinkFil_, std::string vLinkFil_, std::string rLinkFil_,
         std::string NPCFil_, std::string sLinkFil_, std::string sFil_);
  // The world from the eleven data files in `mappe`, under the names the game ships them with.
  static std::unique_ptr<Verden> fraMappe(const std::string& mappe);
  Verden(const Verden&) = delete;
  Verden& operator=(const Verden&) = delete;
  ~Verden();

  Felt* aktuelleFelt() const { return aFelt; }
  // The heaven room: the first room with ID 3000, or nullptr when the world has none.
  Felt* himlen() const { return gFelt; }
  // The second room of the world file, where the game starts; nullptr when there is none.
  Felt* startFelt() const { return verden_.stoerrelse() >= 2 ? verden_[1] : nullptr; }

  // Moves the player through the exit the direction word names.
  void flyt(const std::string& retning);
  // The player `v` rests in the current room; true when a wandering monster was placed there.
  bool hvil(Vaesen* v);
  // One world tick at player level i.
  void tik(int i);

  int hentSpawnkontrol() const { return spawnkontrol_; }
  const Katalog<Felt>& rum() const { return verden_; }
  const Katalog<Vaaben>& vaaben() const { return vaaben_; }
  const Katalog<Rustning>& rustninger() const { return rustninger_; }
  const Katalog<Skjold>& skjolde() const { return skjold_; }
  const Katalog<Vaesen>& monstre() const { return monstre_; }
  const std::vector<std::unique_ptr<Npc>>& npcer() const { return Npcer; }
  const std::vector<std::unique_ptr<Ting>>& ting() const { return ting_; }

  Gemt gem() const;
  // The world as kept in `g`, which holds every room, in order, and a room index among them.
  void genopret(const Gemt& g);

  Felt* aFelt = nullptr;

 private:
  // A catalogue monster from the level window below niveau; nullptr when the window is empty.
  Vaesen* findTilfaeldigtVaesen(int niveau) const;
  void spawn(Felt* f, Vaesen* v);

  void opretV(const std::string& filNavn_);
  void indRustning(const std::string& filNavn_);
  void indSkjold(const std::string& filNavn_);
  void indVaaben(const std::string& filNavn_);
  void indMonstre(const std::string& filNavn_);
  void indNpcer(const std::string& filNavn_);
  void indTing(const std::string& filNavn_);
  void indMonLok(const std::string& filNavn_);
  void vLink(const std::string& filNavn_);
  void rLink(const std::string& filNavn_);
  void sLink(const std::string& filNavn_);

  template <typename T>
  void indAcKatalog(const std::string& filNavn_, const char* label, Katalog<T>& katalog);
  template <typename T>
  void placerTing(const std::string& filNavn_, const char* label, const Katalog<T>& katalog,
                  const char* fejl, bool nulPlacererIntet);

  Felt* gFelt = nullptr;
  Katalog<Vaaben> vaaben_;
  Katalog<Rustning> rustninger_;
  Katalog<Vaesen> monstre_;
  std::vector<std::unique_ptr<Npc>> Npcer;
  Katalog<Felt> verden_;
  Katalog<Skjold> skjold_;
  // Plain items belong to no catalogue; the world keeps them alive for the rooms that show them.
  std::vector<std::unique_ptr<Ting>> ting_;
  int spawnkontrol_ = kTikMellemSpawn;
};
