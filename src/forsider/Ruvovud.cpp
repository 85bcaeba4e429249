#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Aabning.h"
#include "Dataformater.h"
#include "Datakilde.h"
#include "Forside.h"
#include "Kommandolinje.h"
#include "Konsol.h"
#include "Spil.h"
#include "Terning.h"
#include "Verden.h"
#include "Verdensmappe.h"
#include "Version.h"
#include "forsider/SpilletsFortaeller.h"
#include "forsider/Udskrift.h"
#include "gem/Gemning.h"
#include "gem/Verdensaftryk.h"
#include "tjek/Tjekhenvisning.h"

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
  auto egenKonsol = std::make_unique<konsol::Konsol>();
  const verdensmappe::Fund fund = verdensmappe::findSomSpillet(kommando.valg.verdensMappe, argv[0]);
  if (!fund.fejl.empty()) {
    udskrift::fejlIRaekker("ruvovud: ", fund.fejl, "\n");
    egenKonsol->afslut();
    return 1;
  }

  // The saves' digest of the world is taken from the very bytes the loader reads.
  Datakilde kilde = Datakilde::fraMappe(fund.datMappe);
  gem::Verdensaftryk aftryk;
  kilde.lyt(
      [&aftryk](const std::string& fil, std::string_view tekst) { aftryk.tilfoej(fil, tekst); });
  std::unique_ptr<fortaeller::Fortaeller> egenFortaeller =
      fortaeller::spilletsFortaeller(*egenKonsol);
  fortaeller::Fortaeller& fortaeller = *egenFortaeller;
  auto spil = std::make_unique<Spil>(fortaeller, kilde, Terningmotor::froeFraMiljoe());
  if (egenKonsol->erTerminal()) {
    // The game's words so far come before the checker's on standard error, and end their row:
    // standard error is tied to the game's output, so writing there sends the game's words first.
    fortaeller.begyndRaekke();
    tjek::henvisTilTjek(fund);
  }
  if (spil->verden().startFelt() == nullptr) {
    udskrift::fejlIRaekker("Fejl: verdensfilen ", (fund.datMappe / datafiler::kVerden).string(),
                           " skal have mindst to rum (spillet begynder i det andet), saa der er "
                           "intet at spille.\n");
    egenKonsol->afslut();
    return 1;
  }
  fortaeller.fortael(fortaeller::Tekstart::indlaesning, "verden er klar!\n");

  // Read before the digest is taken, which covers it.
  Filtekst levelTabel = kilde.hent(datafiler::kLevel);
  spil->gemMed(gem::Verdensdigest{aftryk.hex()});
  spil->start(aabning::spil(*spil, kommando.valg.fortsaet, fund.datMappe, std::move(levelTabel)));
  return forside::spilTilEnde(std::move(egenKonsol), std::move(egenFortaeller), std::move(spil));
}
