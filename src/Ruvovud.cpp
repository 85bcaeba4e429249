#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Kommandolinje.h"
#include "Konsol.h"
#include "Prompt.h"
#include "Spiller.h"
#include "Terning.h"
#include "Verden.h"
#include "Verdensmappe.h"
#include "Version.h"
#include "gem/Gemning.h"

namespace {

// The installed world's folder, relative to the installed program; set by the build.
#ifndef RUVOVUD_INSTALLERET_VERDEN
#define RUVOVUD_INSTALLERET_VERDEN "../share/ruvovud"
#endif

void skrivIntroduktion(const std::string& navn) {
  std::cout << std::endl
            << std::endl
            << "Velkomme " << navn << " vi haaber at du vil faa en god oplevers!" << std::endl
            << std::endl
            << "Du er ikke saa klar i hovedet, det sidste som du kan huske" << std::endl
            << "er at du hoere en stemme sige." << std::endl
            << "er det ikke ham som er paa vej ud for at finde prinsessen?" << std::endl
            << "Jo det er ham!" << std::endl
            << "- hoerer du en anden sige" << std::endl
            << "- En lille Hobgoblin stille sig foran dig og spoerger:" << std::endl
            << "hvad er dit navn?" << std::endl
            << "- Og lige til som du skal at svare bliver al ting sort." << std::endl
            << std::endl;
}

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
  const verdensmappe::Fund fund = verdensmappe::find(
      kommando.valg.verdensMappe, verdensmappe::installeret(argv[0], RUVOVUD_INSTALLERET_VERDEN));
  if (!fund.fejl.empty()) {
    std::cerr << "ruvovud: " << fund.fejl << std::endl;
    konsol::afslut();
    return 1;
  }

  Terning::saaFraMiljoe();

  auto verden = Verden::fraMappe(fund.datMappe.string());
  if (verden->startFelt() == nullptr) {
    std::cout << std::flush;
    std::cerr << "Fejl: verdensfilen " << (fund.datMappe / "verden.csv").string()
              << " skal have mindst to rum (spillet begynder i det andet), saa der er intet at "
                 "spille."
              << std::endl;
    konsol::afslut();
    return 1;
  }
  std::cout << "verden er klar!" << std::endl;

  gem::Gemmer gemmer(*verden, fund.datMappe);
  std::optional<std::string> navn = gemmer.tilbydFortsaettelse(kommando.valg.fortsaet);
  if (!navn) {
    std::cout << std::endl
              << "Velkomme\nFor at du kan spiller skal du bruge et navn\nhvad skal navnet vaere: "
              << std::flush;
    konsol::laesLinje(navn.emplace(), konsol::Linjeart::navn);
    skrivIntroduktion(*navn);
  }

  auto spiller =
      std::make_unique<Spiller>(*navn, 1, 20, 1, 10, (fund.datMappe / "level.csv").string());
  Prompt spil(verden.get(), spiller.get(), &gemmer);
  konsol::afslut();
  return 0;
}
