/*
 * Prints the welcome with the player's name, then an introduction. The introduction is the world's
 * own file from the data folder when that is a regular file, otherwise the game's built-in text.
 */
#include "Indledning.h"

#include <iostream>
#include <string_view>
#include <system_error>

#include "Datakilde.h"

namespace indledning {

namespace {

void skrivSpilletsEgen() {
  std::cout << "Du er ikke saa klar i hovedet, det sidste som du kan huske" << std::endl
            << "er at du hoere en stemme sige." << std::endl
            << "er det ikke ham som er paa vej ud for at finde prinsessen?" << std::endl
            << "Jo det er ham!" << std::endl
            << "- hoerer du en anden sige" << std::endl
            << "- En lille Hobgoblin stille sig foran dig og spoerger:" << std::endl
            << "hvad er dit navn?" << std::endl
            << "- Og lige til som du skal at svare bliver al ting sort." << std::endl;
}

// Each line of the file as a line of the screen, whichever line ends the file was saved with.
void skrivVerdensEgen(std::string_view tekst) {
  // "a\r\nb" prints as "a" and "b". A final line break adds no empty line.
  while (!tekst.empty()) {
    const std::size_t slut = tekst.find('\n');
    std::string_view linje = tekst.substr(0, slut);
    if (linje.ends_with('\r')) linje.remove_suffix(1);
    std::cout << linje << std::endl;
    tekst.remove_prefix(slut == std::string_view::npos ? tekst.size() : slut + 1);
  }
}

}  // namespace

void skriv(const std::string& navn, const std::filesystem::path& datMappe) {
  std::cout << std::endl
            << std::endl
            << "Velkomme " << navn << " vi haaber at du vil faa en god oplevers!" << std::endl
            << std::endl;
  const std::filesystem::path fil = datMappe / kFilnavn;
  // The error_code overload makes a failed check fall back to the built-in text instead of
  // throwing.
  std::error_code fejl;
  if (std::filesystem::is_regular_file(fil, fejl)) {
    skrivVerdensEgen(Datakilde::fraMappe(datMappe).tekst(kFilnavn));
  } else {
    skrivSpilletsEgen();
  }
  std::cout << std::endl;
}

}  // namespace indledning
