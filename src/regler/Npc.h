#pragma once

#include <array>
#include <string>

class Vaesen;
namespace fortaeller {
class Fortaeller;
}

// A person who keeps an eye on one monster and rewards the player once, the first time they are
// spoken to after the monster is gone.
class Npc {
 public:
  // What changes while the game runs; the rest is the person file's.
  struct Gemt {
    bool faerdigMedDig = false;
  };

  Npc(std::string navn, std::string besked1, std::string besked2, std::string besked3,
      std::string beskrivelse, int ep);
  Npc(const Npc&) = default;
  Npc& operator=(const Npc&) = delete;
  virtual ~Npc() = default;

  // One conversation with `sp`; `eksisterer` tells whether the watched monster still stands.
  void tal(fortaeller::Fortaeller& f, Vaesen* sp, bool eksisterer);
  std::string hentNavn() const { return navn_; }
  bool harBeloennet() const { return faerdigMedDig_; }
  Gemt gem() const { return {faerdigMedDig_}; }
  void genopret(const Gemt& g) { faerdigMedDig_ = g.faerdigMedDig; }

 private:
  bool faerdigMedDig_ = false;
  std::array<std::string, 3> beskeder_;
  std::string navn_;
  int ep_;
  std::string beskrivelse_;
};
