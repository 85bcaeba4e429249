/*
 * Tells the opening of a new game: a greeting with the player's name, then the world's own opening
 * text when its dat folder supplies one, else the game's built-in story, and a closing blank line.
 */
#include "Indledning.h"

#include <optional>

#include "Verdenstekst.h"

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

}  // namespace

void skriv(fortaeller::Fortaeller& f, const std::string& navn,
           const std::filesystem::path& datMappe) {
  f(Tekstart::prosa) << "\n\nVelkomme " << navn << " vi haaber at du vil faa en god oplevers!\n\n";
  // Without a value from the world's folder, the game's own story below is told in its place.
  const std::optional<std::string> verdensEgen = verdenstekst::laes(datMappe, kFilnavn);
  if (verdensEgen) {
    verdenstekst::skriv(f, *verdensEgen);
  } else {
    skrivSpilletsEgen(f);
  }
  f.fortael(Tekstart::prosa, "\n");
}

}  // namespace indledning
