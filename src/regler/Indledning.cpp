#include "Indledning.h"

#include <string_view>
#include <system_error>

#include "Datakilde.h"

namespace indledning {

using fortaeller::Tekstart;

namespace {

void skrivSpilletsEgen(fortaeller::Fortaeller& f) {
  f.fortael(Tekstart::prosa,
            "Du er ikke saa klar i hovedet, det sidste som du kan huske\n"
            "er at du hoere en stemme sige.\n"
            "er det ikke ham som er paa vej ud for at finde prinsessen?\n"
            "Jo det er ham!\n"
            "- hoerer du en anden sige\n"
            "- En lille Hobgoblin stille sig foran dig og spoerger:\n"
            "hvad er dit navn?\n"
            "- Og lige til som du skal at svare bliver al ting sort.\n");
}

// Each line of the file as a line of the screen, whichever line ends the file was saved with.
void skrivVerdensEgen(fortaeller::Fortaeller& f, std::string_view tekst) {
  while (!tekst.empty()) {
    const std::size_t slut = tekst.find('\n');
    std::string_view linje = tekst.substr(0, slut);
    if (linje.ends_with('\r')) linje.remove_suffix(1);
    f(Tekstart::prosa) << linje << "\n";
    tekst.remove_prefix(slut == std::string_view::npos ? tekst.size() : slut + 1);
  }
}

}  // namespace

void skriv(fortaeller::Fortaeller& f, const std::string& navn,
           const std::filesystem::path& datMappe) {
  f(Tekstart::prosa) << "\n\nVelkomme " << navn << " vi haaber at du vil faa en god oplevers!\n\n";
  const std::filesystem::path fil = datMappe / kFilnavn;
  std::error_code fejl;
  if (std::filesystem::is_regular_file(fil, fejl)) {
    skrivVerdensEgen(f, Datakilde::fraMappe(datMappe).tekst(kFilnavn));
  } else {
    skrivSpilletsEgen(f);
  }
  f.fortael(Tekstart::prosa, "\n");
}

}  // namespace indledning
