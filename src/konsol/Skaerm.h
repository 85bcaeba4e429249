#pragma once

#include <string>
#include <string_view>

#include "KunForsider.h"

namespace konsol {

// Lays the game's text out for a window of any width the way the 80-column console it was written
// for showed it: a row ends after its 80th character, a line longer than a row breaks at the last
// blank before the edge (a word longer than a row breaks hard), and in a narrower window each such
// row is broken again, by words, to the window's width; a rule drawn across the console (a row of
// one character repeated, such as the separator of dashes) is drawn across the window instead of
// breaking over two rows, and a box drawn with '*' stays a box as wide as the window. Text goes in
// and comes out as Latin-1, one character a byte, so characters are counted, not bytes of an
// encoding. What comes out holds printable characters, blanks and line ends only: any platform can
// show it as it is.
class Skaerm {
 public:
  static constexpr int kKonsolBredde = 80;

  // Lays out `tekst` for a window `bredde` columns wide (0 or less: 80) and returns what to write.
  // All of it is shown at once; a word that the next call continues is not taken back.
  std::string opstil(std::string_view tekst, int bredde);
  // Lays out `tekst`, which begins a row, as if nothing had been laid out before it: all that a
  // window shows, laid out anew for a new width.
  std::string opstilForfra(std::string_view tekst, int bredde);
  // The cursor is at the start of a row again: the player ended a typed line, or the screen was
  // cleared.
  void nyRaekke();
  // The text of the row that the cursor stands on, as shown.
  const std::string& aktuelRaekke() const { return raekke_; }

 private:
  // Breaks rows at one width, by words. Blanks where a row breaks are dropped.
  class Ombryder {
   public:
    // With `afkortStreger`, a rule wider than the row is cut to the row's width.
    explicit Ombryder(bool afkortStreger) : afkortStreger_(afkortStreger) {}
    void ombryd(std::string_view tekst, int bredde, std::string& ud);
    void nyRaekke();
    // Nothing is written yet on the row being laid out.
    bool vedRaekkestart() const { return kolonne_ == 0 && blanke_ == 0; }

   private:
    void placerOrd(std::string_view ord, int bredde, std::string& ud);
    void skrivVentendeBlanke(int bredde, std::string& ud);
    void raekkeSlut(std::string& ud);

    bool afkortStreger_;
    int kolonne_ = 0;
    // Blanks read but not yet written: a row that breaks here drops them.
    int blanke_ = 0;
  };

  Ombryder konsol_{false};
  Ombryder vindue_{true};
  std::string raekke_;
};

}  // namespace konsol
