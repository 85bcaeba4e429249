#include "Side.h"

#include <emscripten.h>

#include "forsider/SpilletsFortaeller.h"

// The page's half is web/spil/forbindelse.js: `art` is a kind's name, the text Latin-1.
EM_JS(void, sidensStykke, (const char* art, int artLaengde, const char* tekst, int laengde),
      { Module.vaert.stykkeInd(art, artLaengde, tekst, laengde); });

namespace fortaeller {

namespace {

void tilSiden(std::string_view art, std::string_view tekst) {
  sidensStykke(art.data(), static_cast<int>(art.size()), tekst.data(),
               static_cast<int>(tekst.size()));
}

}  // namespace

void Side::fortael(Tekstart art, std::string_view tekst) {
  Terminal::fortael(art, tekst);
  if (art != Tekstart::indlaesning) {
    // Whatever interrupts the loader begins a row of its own, as at the terminal.
    if (indlaesning_.aaben()) {
      indlaesning_.afbrudt();
      tilSiden("raekke", "");
    }
    tilSiden(navn(art), tekst);
  } else if (!indlaesning_.viserIntet(tekst)) {
    tilSiden(navn(art), indlaesning_.stykke(tekst));
  }
}

void Side::ryd() {
  Terminal::ryd();
  tilSiden("ryd", "");
}

void Side::begyndRaekke() {
  Terminal::begyndRaekke();
  indlaesning_.afbrudt();
  tilSiden("raekke", "");
}

// In the browser the game always waits at a pause: there is always a player, and no signal ends
// a read.
void Side::pause() {
  tilSiden(navn(Tekstart::pause), Terminal::vedPause());
  Terminal::pause();
}

std::unique_ptr<Fortaeller> spilletsFortaeller(konsol::Konsol& konsol) {
  return std::make_unique<Side>(konsol);
}

}  // namespace fortaeller
