#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Datakilde.h"
#include "Indledning.h"
#include "Kommandolinje.h"
#include "Konsol.h"
#include "Spil.h"
#include "Terning.h"
#include "Verden.h"
#include "Verdensmappe.h"
#include "Version.h"
#include "fortaeller/SpilletsFortaeller.h"
#include "gem/Gemning.h"
#include "gem/Verdensaftryk.h"
#include "raad/Raadgiver.h"
#include "tjek/Tjekhenvisning.h"
#include "tjek/Udskrift.h"

namespace {

// The world outlives main: the system takes it back with the process, since taking a large world
// down object by object first would cost a sixth of starting and quitting. Held here it is still
// reachable at exit, so a leak checker does not count it as lost. Volatile, because the store is
// never read back and an optimiser would otherwise drop it, and the world with it.
const Verden* volatile efterladtVerden = nullptr;

}  // namespace

int main(int argc, char** argv) {
  const kommandolinje::Resultat kommando =
      kommandolinje::tolk(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!kommando.ok()) {
    std::cerr << "ruvovud: " << kommando.fejl << "\n" << kommandolinje::brug();
    return 2;
  }
  for (const std::string& note : kommando.ignoreret) std::cerr << "ruvovud: " << note << std::endl;
  if (kommando.valg.hjaelp) {
    std::cout << kommandolinje::brug();
    return 0;
  }
  if (kommando.valg.version) {
    std::cout << version::linje("ruvovud");
    return 0;
  }

  // Ready before the first message, so that a window that closes with the game waits for a key.
  konsol::forbered();
  const verdensmappe::Fund fund = verdensmappe::findSomSpillet(kommando.valg.verdensMappe, argv[0]);
  if (!fund.fejl.empty()) {
    udskrift::fejlIRaekker("ruvovud: ", fund.fejl, "\n");
    konsol::afslut();
    return 1;
  }

  // The saves' digest of the world is taken from the very bytes the loader reads.
  Datakilde kilde = Datakilde::fraMappe(fund.datMappe);
  gem::Verdensaftryk aftryk;
  kilde.lyt(
      [&aftryk](const std::string& fil, std::string_view tekst) { aftryk.tilfoej(fil, tekst); });
  const std::unique_ptr<fortaeller::Fortaeller> egenFortaeller = fortaeller::spilletsFortaeller();
  fortaeller::Fortaeller& fortaeller = *egenFortaeller;
  Spil spil(fortaeller, kilde, Terningmotor::froeFraMiljoe());
  if (konsol::erTerminal()) {
    // The game's words so far come before the checker's on standard error, and end their row:
    // standard error is tied to the game's output, so writing there sends the game's words first.
    fortaeller.begyndRaekke();
    tjek::henvisTilTjek(fund);
  }
  if (spil.verden().startFelt() == nullptr) {
    udskrift::fejlIRaekker("Fejl: verdensfilen ", (fund.datMappe / "verden.csv").string(),
                           " skal have mindst to rum (spillet begynder i det andet), saa der er "
                           "intet at spille.\n");
    konsol::afslut();
    return 1;
  }
  fortaeller.fortael(fortaeller::Tekstart::indlaesning, "verden er klar!\n");

  const Filtekst levelTabel = kilde.hent(gem::kLevelFil);
  gem::Gemmer& gemmer = spil.gemMed(gem::Verdensdigest{aftryk.hex()});
  std::optional<std::string> navn = gemmer.tilbydFortsaettelse(fortaeller, kommando.valg.fortsaet);
  const raad::Raadgiver raad(fortaeller);
  if (navn) {
    raad.velkommenTilbage(*navn);
  } else {
    navn =
        fortaeller
            .spoerg(
                "\nVelkomme\nFor at du kan spiller skal du bruge et navn\nhvad skal navnet vaere: ",
                fortaeller::Linjeart::navn)
            .value_or("");
    indledning::skriv(fortaeller, *navn, fund.datMappe);
    raad.introduktionSlut();
  }

  // The introduction stays on the screen until a key is pressed.
  fortaeller.pause();
  spil.begynd(*navn, levelTabel);
  spil.spilTilEnde();
  konsol::afslut();
  efterladtVerden = spil.efterladVerden();
  return 0;
}
