#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fortaeller/Forloeb.h"

class Spilloekke;

// The commands the player types: each word once, with what the game does with it and how the
// help and the suggestions speak of it. The game loop carries a command out through its row; the
// help screens, the suggestions for a word not understood, and the tools that write lines for the
// game read the same rows.
namespace kommandoer {

// What a command is followed by on its line.
enum class Tager {
  intet,          // nothing; whatever follows is not read
  udgang,         // an exit of the room
  ting,           // an item of the room, to look at
  udstyr,         // an item of the room, to use or take up
  monster,        // a monster of the room; alone, the room's first
  person,         // a person in the room
  personOveralt,  // a person anywhere in the world
  gemtSpil,       // a save's name; alone, the standard save
};

// Carries the command out with the rest of its line ("<" when there is none); false ends the game.
// Most commands are done at once; only one that waits for the player runs as a course of steps,
// since each course costs the page's players the bytes of its frame and its resumption.
class Handling {
 public:
  using Straks = bool (Spilloekke::*)(const std::string& argument);
  using Ventende = forloeb::Forloeb<bool> (Spilloekke::*)(std::string argument);

  constexpr Handling() = default;
  constexpr Handling(Straks straks) : straks_(straks) {}
  constexpr Handling(Ventende ventende) : ventende_(ventende) {}

  bool venter() const { return ventende_ != nullptr; }
  // The command of one that does not wait, at once; of one that waits, as the course to await.
  bool straks(Spilloekke& spil, const std::string& argument) const;
  forloeb::Forloeb<bool> vent(Spilloekke& spil, std::string argument) const;

  friend bool operator==(const Handling&, const Handling&) = default;

 private:
  Straks straks_ = nullptr;
  Ventende ventende_ = nullptr;
};

// A command's few words, held in its row rather than on the heap, so that the game's table is
// constant data that no code builds: at most N of them.
template <std::size_t N>
class Ordliste {
 public:
  constexpr Ordliste() = default;
  constexpr Ordliste(std::initializer_list<std::string_view> ord) : antal_(ord.size()) {
    if (ord.size() > N) throw std::length_error("more words than the command's list holds");
    std::copy(ord.begin(), ord.end(), ord_.begin());
  }

  constexpr const std::string_view* begin() const { return ord_.data(); }
  constexpr const std::string_view* end() const { return ord_.data() + antal_; }
  constexpr std::size_t size() const { return antal_; }
  constexpr bool empty() const { return antal_ == 0; }
  constexpr std::string_view operator[](std::size_t i) const { return ord_[i]; }

 private:
  std::array<std::string_view, N> ord_{};
  std::size_t antal_ = 0;
};

struct Kommando {
  std::string_view ord{};
  // Other words that are taken for this one, exactly as written.
  Ordliste<5> andreStavemaader{};
  // Words players reach for that mean this command; never taken, only suggested. A word that
  // means several commands means most the one where it is listed first.
  Ordliste<5> verber{};
  Tager tager = Tager::intet;
  Handling handling{};
  // Its rows in the old help box of "h", which sets the commands apart with an empty row.
  Ordliste<2> hjaelpeboks{};
  // Its row on the screen of every command, and the row's place there; a command without a row is
  // told of in another's, or not at all.
  std::string_view hjaelpelinje{};
  int hjaelpeplads = 0;
  // A bare name of what it takes means this command ("nord" means "g nord").
  bool forNavnAlene = false;
  // Alone it always shows something: the room's first monster, else the room.
  bool virkerAlene = false;
  // Loads, saves or ends the game: suggested only for a word that means it (its own word in
  // another case, or one of its verbs), never for a typo, which may be a harmless word.
  bool kunSomMent = false;
  // Known only to those who know it: never shown, never suggested.
  bool hemmelig = false;
  // Only a game that keeps saves has it; elsewhere the word is not a command.
  bool kraeverGemmer = false;
};

using Tabel = std::span<const Kommando>;

// The game's commands, in the order a misspelt word is matched against them.
Tabel tabel();

// The command `ord` names, exactly as typed (case, every letter); none for any other word, and
// none for a command that keeps saves in a game that keeps none.
const Kommando* find(std::string_view ord, bool medGemmer, Tabel t = tabel());

// The first command that takes `tager`, or none.
const Kommando* somTager(Tager tager, Tabel t = tabel());

// The word of the command that `h` carries out.
std::string ordFor(Handling h, Tabel t = tabel());

// The old help box of "h", framed, one string per row.
std::vector<std::string> hjaelpeboks(Tabel t = tabel());

// The rows of every command, in their places on the help screen.
std::vector<std::string_view> hjaelpelinjer(Tabel t = tabel());

// How the help writes what the command must be followed by ("<udgang>"); empty when nothing
// must follow.
std::string_view hvadDerSkalTil(Tager tager);

}  // namespace kommandoer
