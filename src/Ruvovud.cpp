#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Indledning.h"
#include "Kommandolinje.h"
#include "Konsol.h"
#include "Prompt.h"
#include "Spiller.h"
#include "Terning.h"
#include "Verden.h"
#include "Verdensmappe.h"
#include "gem/Gemning.h"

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
  const verdensmappe::Fund fund = verdensmappe::findSomSpillet(kommando.valg.verdensMappe, argv[0]);
  if (!fund.fejl.empty()) {
    std::cerr << "ruvovud: " << fund.fejl << std::endl;
    return 1;
  }

  konsol::forbered();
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
    indledning::skriv(*navn, fund.datMappe);
  }

  auto spiller =
      std::make_unique<Spiller>(*navn, 1, 20, 1, 10, (fund.datMappe / "level.csv").string());
  Prompt spil(verden.get(), spiller.get(), &gemmer);
  konsol::afslut();
  return 0;
}
