#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Tal.h"
#include "fortaeller/Fortaeller.h"

class Linje;
using Linjehaandterer = std::function<void(const Linje&)>;

// One line of a semicolon-separated data file, cut where it lies: the line is a view into the
// text of its file, which must outlive it. A field counts as present only when the ';' that closes
// it was recorded; the separator table keeps at most `kapacitet` positions.
class Linje {
 public:
  // The largest separator table a reader may ask for.
  static constexpr int kMaksSeparatorer = 16;

  // The line is `tekst` up to its first line break, if any. `nummer` is the line's number in its
  // file, counted from 1.
  Linje(std::string_view tekst, int kapacitet, int nummer = 0);

  // True when the fields 0 to antal - 1 are all closed by their ';'.
  bool harFelter(int antal) const { return antal <= antal_; }
  // Field k verbatim, blanks kept; empty when the field is not closed. Defined here, as is tal(),
  // so that the readers' calls with a fixed field number compile down to a few instructions.
  std::string_view felt(int k) const {
    if (k < 0 || !harFelter(k + 1)) return {};
    const std::size_t start = k == 0 ? 0 : separatorer_[k - 1] + 1;
    return linje_.substr(start, separatorer_[k] - start);
  }
  std::string tekst(int k) const { return std::string(felt(k)); }
  // Field k read as a number; 0 when the field is not closed.
  int tal(int k) const { return tal::somHeltal(felt(k)); }
  int nummer() const { return nummer_; }
  // The whole line as it stands in the file, without its line break.
  std::string_view hele() const { return linje_; }

 private:
  // Cuts the line that begins at `start` in `tekst`; returns where the line ends.
  std::size_t klip(std::string_view tekst, std::size_t start, int kapacitet);
  friend void delLinjer(std::string_view, int, const Linjehaandterer&);

  std::string_view linje_;
  std::array<std::size_t, kMaksSeparatorer> separatorer_{};
  int antal_ = 0;
  int nummer_;
};

// Cuts `tekst` into lines and hands each to `haandter`, numbered from 1. A last line without a
// line break is still a line; the final line break gives no extra one.
void delLinjer(std::string_view tekst, int kapacitet, const Linjehaandterer& haandter);

// As delLinjer over the whole file at `sti`, read as Datakilde reads it. A missing file reads as
// empty.
void laesLinjer(const std::string& sti, int kapacitet, const Linjehaandterer& haandter);

// One dot of the loading progress.
void skrivPrik(fortaeller::Fortaeller& f);

// As delLinjer, with the loading progress told to `f`: a line end and the label first, then one
// dot per line, told before the line is handled.
void delDatafil(fortaeller::Fortaeller& f, std::string_view tekst, const std::string& label,
                int kapacitet, const Linjehaandterer& haandter);
