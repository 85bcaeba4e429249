#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include "Besked.h"
#include "Terning.h"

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

// A die that rolls exactly the scripted values, in order; installed for the lifetime of the
// object. A roll beyond the script, or a value larger than the die, fails the test.
class FastTerning : public Terning::Kilde {
 public:
  explicit FastTerning(std::initializer_list<int> slag = {});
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
  std::deque<int> slag_;
  std::deque<int> oejne_;
};

// Captures everything written to `stroem` (std::cout unless told) while it lives.
class FangUd {
 public:
  explicit FangUd(std::ostream& stroem = std::cout);
  ~FangUd();
  FangUd(const FangUd&) = delete;
  FangUd& operator=(const FangUd&) = delete;
  std::string tekst() const { return buffer_.str(); }
  // Returns what was written so far and starts afresh.
  std::string tag();

 private:
  std::ostringstream buffer_;
  std::ostream& stroem_;
  std::streambuf* gammel_;
};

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

// Feeds std::cin from a string while it lives.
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
