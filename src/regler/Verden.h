#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Dataformater.h"
#include "Datakilde.h"
#include "Felt.h"
#include "Katalog.h"
#include "Npc.h"
#include "Rapport.h"
#include "Rustning.h"
#include "Rutesoegning.h"
#include "Skjold.h"
#include "Ting.h"
#include "Vaaben.h"
#include "Vaesen.h"
#include "fortaeller/Forloeb.h"

namespace fortaeller {
class Fortaeller;
}

// The names of a world's eleven data files, as the game ships them.
struct Datafilnavne {
  std::string verden = datafiler::kVerden;
  std::string rustninger = datafiler::kRustninger;
  std::string skjolde = datafiler::kSkjolde;
  std::string vaaben = datafiler::kVaaben;
  std::string monstre = datafiler::kMonstre;
  std::string ting = datafiler::kTing;
  std::string npcer = datafiler::kNpcer;
  std::string mlink = datafiler::kMlink;
  std::string vlink = datafiler::kVlink;
  std::string rlink = datafiler::kRlink;
  std::string slink = datafiler::kSlink;
};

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

  // Every world rolls the dice of the game it belongs to, `terninger`, which outlive it: its
  // monsters roll their hit points as it loads, and whatever it sends out rolls on with them.
  Verden(fortaeller::Fortaeller& f, Terningmotor& terninger, std::string vFil_, std::string rFil_,
         std::string vaFil_, std::string mFil_, std::string tingFil_, std::string mLinkFil_,
         std::string vLinkFil_, std::string rLinkFil_, std::string NPCFil_, std::string sLinkFil_,
         std::string sFil_);
  // The world from the data files `kilde` gives under `navne`, the loading's progress told to `f`.
  // What the readers cannot use goes to `rapport` when one is given.
  Verden(fortaeller::Fortaeller& f, Terningmotor& terninger, const Datakilde& kilde,
         const Datafilnavne& navne = {}, Rapport* rapport = nullptr);
  // The world from the eleven data files in `mappe`, under the names the game ships them with.
  static std::unique_ptr<Verden> fraMappe(fortaeller::Fortaeller& f, Terningmotor& terninger,
                                          const std::string& mappe);
  // The readers' plans of the fields they take, one per data file they read, in reading order.
  static std::deque<datafiler::Feltplan> feltplaner();
  Verden(const Verden&) = delete;
  Verden& operator=(const Verden&) = delete;
  ~Verden();

  Felt* aktuelleFelt() const { return aFelt; }
  Terningmotor& terninger() const { return terninger_; }
  // The heaven room: the first room with ID 3000, or nullptr when the world has none.
  Felt* himlen() const { return gFelt; }
  // The second room of the world file, where the game starts; nullptr when there is none.
  Felt* startFelt() const { return verden_.stoerrelse() >= 2 ? verden_[1] : nullptr; }

  // Prints the shortest way from the current room to a person named `navn`; true when found.
  bool find(fortaeller::Fortaeller& f, const std::string& navn);
  // Moves the player through the exit the direction word names.
  void flyt(fortaeller::Fortaeller& f, const std::string& retning);
  // Moves the player to the nearest room that holds no monster; false, and the player stays,
  // when every room within reach holds monsters.
  bool tilNaermesteUdenMonstre();
  // The player `v` rests in the current room; true when a wandering monster was placed there.
  forloeb::Forloeb<bool> hvil(fortaeller::Fortaeller& f, Vaesen* v);
  // One world tick at player level i.
  void tik(int i);

  int hentSpawnkontrol() const { return spawnkontrol_; }
  // Advanced by every change to a room, its items, monsters and persons: equal revisions are
  // unchanged rooms, known without looking at what they hold.
  std::uint64_t rumRevision() const;
  const Katalog<Felt>& rum() const { return verden_; }
  const Katalog<Vaaben>& vaaben() const { return vaaben_; }
  const Katalog<Rustning>& rustninger() const { return rustninger_; }
  const Katalog<Skjold>& skjolde() const { return skjold_; }
  const Katalog<Vaesen>& monstre() const { return monstre_; }
  const std::vector<std::unique_ptr<Npc>>& npcer() const { return Npcer; }
  const std::vector<std::unique_ptr<Ting>>& ting() const { return ting_; }

  // The world's tasks: every person standing in a room, and how many of them have given their
  // reward. The story is over when the last has.
  struct Opgaver {
    int loeste = 0;
    int alle = 0;
  };
  Opgaver opgaver() const;

  // The world as kept in `g`, which holds every room, in order, and a room index among them.
  void genopret(const Gemt& g);

  Felt* aFelt = nullptr;

 private:
  // A catalogue monster from the level window below niveau; nullptr when the window is empty.
  Vaesen* findTilfaeldigtVaesen(int niveau) const;
  void spawn(Felt* f, Vaesen* v);

  // What each reader takes from its file's lines (Verden.cpp).
  struct Laesefelter;
  struct Acfelter;
  struct Placeringsfelter;

  // The readers, one per data file, each given the file's name and whole text and the fields it
  // takes.
  void opretV(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void indRustning(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void indSkjold(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void indVaaben(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void indMonstre(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void indNpcer(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void indTing(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void indMonLok(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void vLink(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void rLink(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);
  void sLink(fortaeller::Fortaeller& f, const Filtekst& fil, const Laesefelter& felter);

  template <typename T>
  void indAcKatalog(fortaeller::Fortaeller& f, const Filtekst& fil, const Acfelter& felter,
                    const char* label, Katalog<T>& katalog);
  template <typename T>
  void placerTing(fortaeller::Fortaeller& f, const Filtekst& fil, const Placeringsfelter& felter,
                  const char* label, const Katalog<T>& katalog, const char* fejl,
                  bool nulPlacererIntet, const char* art);
  void meld(const Filtekst& fil, int linje, const std::string& tekst,
            const Rapport::Mangel& mangel) const;

  Terningmotor& terninger_;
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
  Rapport* rapport_ = nullptr;
  // The rooms' exits by number and the rooms persons stand in, from loading until the route
  // search takes them over.
  std::vector<Rumnet::Udgange> udgange_;
  std::vector<int> rumMedPersoner_;
  // Over the rooms as loaded; made once the readers are done.
  std::unique_ptr<Rutesoegning> soegning_;
};
