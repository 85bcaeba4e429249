#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Kommandoer.h"
#include "fortaeller/Fortaeller.h"

class Felt;
class Npc;
class Ting;

namespace raad {

// Speaks to a player who watches: a word on what a command did where the game says nothing, a
// suggestion where a word was not understood, the help of every command. The rules tell it what
// happened; it tells `f` only when a player watches, at the terminal or in the browser, so a script
// or a pipe reads exactly the game's own words. It speaks of the commands of `t`.
class Raadgiver {
 public:
  explicit Raadgiver(fortaeller::Fortaeller& f, kommandoer::Tabel t = kommandoer::tabel())
      : f_(f), tabel_(t), tilskuer_(f.harTilskuer()) {}

  // The introduction has been told; the game begins after the pause.
  void introduktionSlut() const;
  // The player goes on with the game of `navn`; the pause comes next.
  void velkommenTilbage(const std::string& navn) const;
  // The game brought back a game; `felt` is where the player now stands.
  void stedVist(const Felt& felt) const;
  // The player was reborn in heaven, with one life point.
  void genfoedtIHimlen() const;

  // A command word the game does not know, given with the rest of its line (`argument`, "<" when
  // there is none), in the room `felt` of a world with the persons `allePersoner`.
  void ukendtOrd(const std::string& ord, const std::string& argument, const Felt& felt,
                 const std::vector<std::unique_ptr<Npc>>& allePersoner) const;
  // `kommando` was given a name that none of `personer` has.
  void personIkkeFundet(const std::string& kommando, const std::string& navn,
                        const std::vector<std::unique_ptr<Npc>>& personer) const;
  // `kommando` was given a name that no item in `felt` has: an item, a person or a word of the
  // room's text it may have meant.
  void tingIkkeFundet(const std::string& kommando, const std::string& navn, const Felt& felt) const;
  // `kommando` was given `art` ("<" when nothing) in `felt`, where no monster stands, and the game
  // showed the room again.
  void monsterIkkeFundet(const std::string& kommando, const std::string& art,
                         const Felt& felt) const;
  // "g" was given a word that is none of the exits of `felt`: a direction without an exit is
  // told so, another word gets the exit it most likely meant, or the form of "g".
  void udgangIkkeFundet(const std::string& retning, const Felt& felt) const;

  // The short help box of "h" has been shown; it lacks some commands.
  void hjaelpVist() const;
  // Every command, in one screen.
  void alleKommandoer() const;

  // The player took up `ting` (a weapon, armour or shield) and put `lagtFra` down, if anything.
  void tingTagetOp(const Ting& ting, const Ting* lagtFra) const;
  // The question whether to rest was answered `svar` and taken as no. An answer that reads as
  // yes but is not "Ja" is told so, the first time.
  void hvileAfslaaet(const std::string& svar);
  // A rest of `minutter` ended; `monsterKom` when a wandering monster woke the player.
  void hvilSlut(int minutter, bool monsterKom, int liv, int maxLiv) const;

 private:
  // Shows "Mente du: <kommando> <navn>?" for the one of `navne` that `argument` names, or with no
  // argument ("<") how the command is used; true when it showed something.
  bool foreslaa(const std::string& kommando, const std::string& argument,
                const std::vector<std::string>& navne) const;
  // For a name given to a command that does not take it: the command that takes the person or
  // item of `felt` it names, or the line that it is part of the room; true when it said one.
  bool andenArt(const std::string& navn, const Felt& felt) const;
  void skrivForslag(const std::string& forslag) const;
  void skrivLinje(const std::string& linje) const;
  // The row of the help that shows how `kommando` is used.
  void skrivBrug(const std::string& kommando) const;
  fortaeller::Fortaeller& f_;
  kommandoer::Tabel tabel_;
  bool tilskuer_;
  bool jaForklaret_ = false;
};

}  // namespace raad
