#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include "Besked.h"
#include "Terning.h"
#include "fortaeller/Manuskript.h"

// Shared pieces of the unit tests.
namespace test {

// The text of the message `f` throws, or "" when it throws none.
template <typename F>
std::string beskedFra(F&& f) {
  try {
    f();
  } catch (const Besked& b) {
    return b.tekst;
  }
  return "";
}

// Dice that roll exactly the scripted values, in order; put into the game's dice `motor` for the
// lifetime of the object. A roll beyond the script, or a value larger than the die, fails the test.
class FastTerning : public Terningmotor::Kilde {
 public:
  explicit FastTerning(Terningmotor& motor, std::initializer_list<int> slag = {});
  ~FastTerning() override;
  FastTerning(const FastTerning&) = delete;
  FastTerning& operator=(const FastTerning&) = delete;

  void tilfoej(int slag, int gange = 1);
  int rul(int oejne) override;
  // How many scripted rolls are left; a test can check that every roll was used.
  std::size_t tilbage() const { return slag_.size(); }
  // The eyes of every die rolled so far, in order.
  const std::deque<int>& rulledeOejne() const { return oejne_; }

 private:
  Terningmotor& motor_;
  std::deque<int> slag_;
  std::deque<int> oejne_;
};

// The narrator a test hands the game: it keeps what the game tells, with the kinds, and gives the
// game the lines of `ind` as a pipe would. tekst() is what a pipe would have read; `tilskuer` makes
// the game speak as to a watching player.
class FangUd : public fortaeller::Optager {
 public:
  explicit FangUd(const std::string& ind = "", bool tilskuer = false)
      : Optager(&ind_, tilskuer), ind_(ind) {}

 private:
  std::istringstream ind_;
};

// Captures everything the console layer writes to `stroem` (standard error unless told) while it
// lives: for the tests of that layer and of what reaches standard error.
class FangStroem {
 public:
  explicit FangStroem(std::ostream& stroem = std::cerr);
  ~FangStroem();
  FangStroem(const FangStroem&) = delete;
  FangStroem& operator=(const FangStroem&) = delete;
  std::string tekst() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::ostream& stroem_;
  std::streambuf* gammel_;
};

// The bytes of the file at `sti`, or "" when it cannot be read.
std::string laesFil(const std::filesystem::path& sti);

// Works in `mappe` while it lives, as a program started there does.
class IAndenMappe {
 public:
  explicit IAndenMappe(const std::filesystem::path& mappe);
  ~IAndenMappe();
  IAndenMappe(const IAndenMappe&) = delete;
  IAndenMappe& operator=(const IAndenMappe&) = delete;

 private:
  std::filesystem::path foer_;
};

// Feeds the console layer's standard input from a string while it lives.
class GivInd {
 public:
  explicit GivInd(const std::string& tekst);
  ~GivInd();
  GivInd(const GivInd&) = delete;
  GivInd& operator=(const GivInd&) = delete;

 private:
  std::istringstream buffer_;
  std::streambuf* gammel_;
};

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempMappe {
 public:
  TempMappe();
  ~TempMappe();
  TempMappe(const TempMappe&) = delete;
  TempMappe& operator=(const TempMappe&) = delete;

  const std::filesystem::path& sti() const { return sti_; }
  // Writes `indhold` byte for byte to the file `navn` in the folder; returns its path.
  std::string skriv(const std::string& navn, const std::string& indhold) const;

 private:
  std::filesystem::path sti_;
};

}  // namespace test
