#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fortaeller/Forloeb.h"
#include "fortaeller/Fortaeller.h"
#include "raad/Raadgiver.h"

class Spiller;
class Vaesen;
class Verden;
namespace gem {
class Gemmer;
}

// The game loop: shows the room, reads one command line a turn, splits it into words and carries
// out the command, telling and asking everything through the narrator it is given, one turn at a
// time for whoever holds the game.
class Spilloekke {
 public:
  static constexpr int kAntalOrd = 10;
  using Ord = std::array<std::string, kAntalOrd>;

  // With `gemmer`, "gem" and "hent" keep and bring back games, and the way out keeps the autosave.
  // `afslutning` is the world's own ending of its story, told when its last task is done.
  Spilloekke(fortaeller::Fortaeller& f, Verden* v, Spiller* sP, gem::Gemmer* gemmer = nullptr,
             std::optional<std::string> afslutning = std::nullopt);
  Spilloekke(const Spilloekke&) = delete;
  Spilloekke& operator=(const Spilloekke&) = delete;

  // The whole game: begynd, then turns until the player quits or the input ends.
  forloeb::Forloeb<> spil();
  // Shows where the game begins (or, with a kept game waiting, where it went on).
  void begynd();
  // One turn: the room's rows, the prompt, one command read and carried out. False once the game
  // is over, its autosave kept. Waits for the command line.
  forloeb::Forloeb<bool> tur();

  // The commands, as the table of commands (Kommandoer.h) carries them out: each with the rest of
  // its line, "<" when there is none; false ends the game. Only resting asks the player something,
  // so only it is a course of steps that waits.
  bool slut(const std::string&);
  bool undersoeg(const std::string& navn);
  bool hjaelp(const std::string&);
  bool klokken(const std::string&);
  bool find(const std::string& navn);
  bool erfaringsgave(const std::string&);
  bool livsgave(const std::string&);
  forloeb::Forloeb<bool> hvil(std::string);
  bool tal(const std::string& navn);
  bool angrib(const std::string& art);
  bool stat(const std::string&);
  bool se(const std::string& art);
  bool brug(const std::string& navn);
  bool terningTest(const std::string&);
  bool flyt(const std::string& retning);
  bool bed(const std::string&);
  bool gem(const std::string& navn);
  bool hent(const std::string& navn);
  bool gemte(const std::string&);
  bool alleKommandoer(const std::string&);

 private:
  void genfoedsel();
  void visRummetsIndhold() const;

  // Game time.
  void tik();
  void flytTik();

  // The command line.
  using Positioner = std::array<int, kAntalOrd>;
  forloeb::Forloeb<> indLaes(Ord& ord);
  forloeb::Forloeb<bool> laesKomando();
  Positioner findPositioner() const;
  // Splits komando into the word slots; returns the position where the last word ended.
  int delIOrd(const Positioner& d_, Ord& ord) const;
  // Appends `tegn` to `ord`, or makes it the whole word while `ord` still holds `tomt`.
  static void tilfoej(std::string& ord, const std::string& tomt, char tegn);
  forloeb::Forloeb<bool> fortolk(Ord& ord, Verden* v);

  void intetHer() const;
  void udskrivStats(Vaesen* v) const;

  fortaeller::Fortaeller& f_;
  Verden* v_;
  Spiller* sP_;
  gem::Gemmer* gemmer_;
  raad::Raadgiver raad_;
  std::optional<std::string> afslutning_;
  bool LEVENDE = true;
  int antalTegn = 75;
  int antalOrd = kAntalOrd;
  Ord ord_;
  std::vector<char> komando;
  std::size_t laengde_ = 0;
};
