#include "Side.h"

#include "Udbakke.h"
#include "forsider/SpilletsFortaeller.h"

namespace fortaeller {

void Side::fortael(Tekstart art, std::string_view tekst) {
  if (art != Tekstart::indlaesning) {
    // Whatever interrupts the loader begins a row of its own, as at the terminal.
    if (indlaesning_.aaben()) {
      indlaesning_.afbrudt();
      konsol::udbakke::layout("raekke");
    }
    if (art == Tekstart::boks) {
      konsol::udbakke::boksBegynder(tekst);
    } else {
      konsol::udbakke::stykkeBegynder(navn(art), tekst);
    }
  } else if (!indlaesning_.viserIntet(tekst)) {
    konsol::udbakke::stykkeBegynder(navn(art), indlaesning_.stykke(tekst));
  }
  Terminal::fortael(art, tekst);
  konsol::udbakke::stykketSlut();
}

void Side::ryd() {
  Terminal::ryd();
  konsol::udbakke::layout("ryd");
}

void Side::begyndRaekke() {
  Terminal::begyndRaekke();
  indlaesning_.afbrudt();
  konsol::udbakke::layout("raekke");
}

// In the browser the game always waits at a pause: there is always a player, and no signal ends
// a read. The request stands on a row of its own; the bytes the console writes for it are the
// piece.
void Side::pause() {
  begyndRaekke();
  konsol::udbakke::stykkeBegynder(navn(Tekstart::pause), Terminal::vedPause());
  Terminal::pause();
}

std::unique_ptr<Fortaeller> spilletsFortaeller(konsol::Konsol& konsol) {
  return std::make_unique<Side>(konsol);
}

}  // namespace fortaeller
