// Writes one seeded random command script for a world to standard output: the player's name,
// then commands of every kind the game knows, with the names of the world's own items, persons
// and monsters. It reads the data files itself; of the game it reads only the command words, so
// that a change to how the game plays cannot change the scripts that test it.
//
//   ruvovud-skriptgenerator <dat folder> <seed> <lines>

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Kommandoer.h"
#include "Spilloekke.h"

namespace {

// Field `felt` of every line of `fil` (fields end with ';') that has it.
std::vector<std::string> felter(const std::string& fil, std::size_t felt) {
  std::ifstream ind(fil, std::ios::binary);
  std::vector<std::string> navne;
  std::string linje;
  while (std::getline(ind, linje)) {
    std::istringstream dele(linje);
    std::string del;
    for (std::size_t i = 0; std::getline(dele, del, ';'); ++i) {
      if (i == felt) {
        if (!del.empty()) navne.push_back(del);
        break;
      }
    }
  }
  return navne;
}

std::vector<std::string> samlet(std::vector<std::vector<std::string>> lister) {
  std::vector<std::string> alle;
  for (auto& liste : lister) alle.insert(alle.end(), liste.begin(), liste.end());
  if (alle.empty()) alle.push_back("intet");
  return alle;
}

// The word of each command, as the game's table of commands spells it.
struct Ord {
  std::string g = kommandoer::ordFor(&Spilloekke::flyt);
  std::string a = kommandoer::ordFor(&Spilloekke::angrib);
  std::string b = kommandoer::ordFor(&Spilloekke::brug);
  std::string u = kommandoer::ordFor(&Spilloekke::undersoeg);
  std::string tal = kommandoer::ordFor(&Spilloekke::tal);
  std::string hvil = kommandoer::ordFor(&Spilloekke::hvil);
  std::string find = kommandoer::ordFor(&Spilloekke::find);
  std::string erfaring = kommandoer::ordFor(&Spilloekke::erfaringsgave);
  std::string liv = kommandoer::ordFor(&Spilloekke::livsgave);
  std::string slut = kommandoer::ordFor(&Spilloekke::slut);
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Brug: ruvovud-skriptgenerator <dat-mappe> <seed> <linjer>\n";
    return 2;
  }
  const std::string dat = argv[1];
  unsigned froe = 0;
  int antal = 0;
  const std::string froeTekst = argv[2];
  const std::string antalTekst = argv[3];
  std::from_chars(froeTekst.data(), froeTekst.data() + froeTekst.size(), froe);
  std::from_chars(antalTekst.data(), antalTekst.data() + antalTekst.size(), antal);

  const auto ting = samlet({felter(dat + "/ting-vaaben.csv", 1), felter(dat + "/ting-armor.csv", 1),
                            felter(dat + "/ting-skjold.csv", 1), felter(dat + "/ting.csv", 1)});
  const auto personer = samlet({felter(dat + "/npc.csv", 0)});
  const auto monstre = samlet({felter(dat + "/monster.csv", 1)});
  const std::vector<std::string> retninger = {"nord", "ost", "syd", "vest", "op", "ned", "x"};
  const Ord k;
  const std::string gem = kommandoer::ordFor(&Spilloekke::gem);
  const std::string hent = kommandoer::ordFor(&Spilloekke::hent);
  const std::vector<std::string> andet = {kommandoer::ordFor(&Spilloekke::se),
                                          kommandoer::ordFor(&Spilloekke::stat),
                                          kommandoer::ordFor(&Spilloekke::klokken),
                                          kommandoer::ordFor(&Spilloekke::hjaelp),
                                          kommandoer::ordFor(&Spilloekke::alleKommandoer),
                                          kommandoer::ordFor(&Spilloekke::terningTest),
                                          "",
                                          gem + " a",
                                          hent + " a",
                                          hent + " b",
                                          k.tal,
                                          k.u,
                                          k.b,
                                          "xyzzy q",
                                          k.g};

  std::mt19937 r(froe);
  auto en = [&r](const std::vector<std::string>& liste) {
    return liste[std::uniform_int_distribution<std::size_t>(0, liste.size() - 1)(r)];
  };
  std::cout << (froe % 3 == 0 ? "Ole" : "Gertrud Gr\xe6sk") << "\n";
  for (int i = 0; i < antal; ++i) {
    const int valg = std::uniform_int_distribution<int>(0, 99)(r);
    if (valg < 30) {
      std::cout << k.g << " " << en(retninger) << "\n";
    } else if (valg < 48) {
      std::cout << (valg % 2 == 0 ? k.a : k.a + " " + en(monstre)) << "\n";
    } else if (valg < 58) {
      std::cout << k.b << " " << en(ting) << "\n";
    } else if (valg < 62) {
      std::cout << k.u << " " << en(ting) << "\n";
    } else if (valg < 69) {
      std::cout << k.tal << " " << en(personer) << "\n";
    } else if (valg < 75) {
      std::cout << k.hvil << "\n" << (valg % 3 == 0 ? "Ja" : valg % 3 == 1 ? "Nej" : "ja") << "\n";
    } else if (valg < 79) {
      std::cout << k.find << " " << en(personer) << "\n";
    } else if (valg < 83) {
      std::cout << k.erfaring << "\n";
    } else if (valg < 85) {
      std::cout << k.liv << "\n";
    } else {
      std::cout << en(andet) << "\n";
    }
  }
  // Half the scripts quit, the others end with their input.
  if (froe % 2 == 0) std::cout << k.slut << "\n";
  return 0;
}
