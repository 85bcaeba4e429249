/*
 * Makes a seeded, random list of player commands for the shipped world. It first loads the world
 * once to collect the names of its items, persons and monster kinds. It then draws each line from
 * a percentage table using std::mt19937. The world and its dice exist only while the names are
 * collected; the returned lines depend only on the seed and the shipped data.
 */
#include "Spilskript.h"

#include <random>

#include "Hjaelp.h"
#include "Verden.h"

namespace test {

namespace {

const std::string kDat = RUVOVUD_DAT;

}  // namespace

std::vector<std::string> spilskript(unsigned froe, int antal) {
  test::FangUd ud;
  std::vector<std::string> ting;
  std::vector<std::string> personer;
  std::vector<std::string> monstre;
  {
    const test::FangUd stille;
    Terningmotor motor;
    const auto verden = Verden::fraMappe(ud, motor, kDat);
    for (std::size_t i = 0; i < verden->vaaben().stoerrelse(); ++i) {
      ting.push_back(verden->vaaben()[i]->hentNavn());
    }
    for (std::size_t i = 0; i < verden->rustninger().stoerrelse(); ++i) {
      ting.push_back(verden->rustninger()[i]->hentNavn());
    }
    for (const auto& t : verden->ting()) ting.push_back(t->hentNavn());
    for (const auto& n : verden->npcer()) personer.push_back(n->hentNavn());
    for (std::size_t i = 0; i < verden->monstre().stoerrelse(); ++i) {
      monstre.push_back(verden->monstre()[i]->hentArt());
    }
  }
  // With the same seed and the same standard library, the script comes out the same on every run.
  std::mt19937 r(froe);
  auto en = [&r](const std::vector<std::string>& liste) {
    // The list must not be empty: for an empty list, size() - 1 wraps around and the index runs
    // out of range.
    return liste[std::uniform_int_distribution<std::size_t>(0, liste.size() - 1)(r)];
  };
  const std::vector<std::string> retninger = {"nord", "ost", "syd", "vest", "op", "ned"};
  std::vector<std::string> linjer;
  // The length is checked before each draw, and the rest command adds two lines, so the result can
  // be one line longer than `antal`.
  while (static_cast<int>(linjer.size()) < antal) {
    // Out of 100, the lines fall as follows: 35 walking, 20 attacking, 10 b, 3 u, 7 tal, 7 rest
    // with an answer, 8 looking, 4 and 3 for two fixed lines, and 3 for the last branch.
    const int valg = std::uniform_int_distribution<int>(0, 99)(r);
    if (valg < 35) {
      linjer.push_back("g " + en(retninger));
    } else if (valg < 55) {
      // Even values attack with no target, and odd values name a monster kind.
      linjer.push_back(valg % 2 == 0 ? "a" : "a " + en(monstre));
    } else if (valg < 65) {
      linjer.push_back("b " + en(ting));
    } else if (valg < 68) {
      linjer.push_back("u " + en(ting));
    } else if (valg < 75) {
      linjer.push_back("tal " + en(personer));
    } else if (valg < 82) {
      linjer.push_back("hvil");
      linjer.push_back(valg % 2 == 0 ? "Ja" : "Nej");
    } else if (valg < 90) {
      const std::string kig[] = {"se", "stat", "kl?", "find " + en(personer)};
      // Values 82 to 89 are spread over the four looking commands by their remainder, so 84 gives
      // "se" and 87 gives "find" plus a person.
      linjer.push_back(kig[valg % 4]);
    } else if (valg < 94) {
      linjer.push_back("zfreadgx");
    } else if (valg < 97) {
      linjer.push_back("vbsjjfnyt");
    } else {
      // Only 99 gives "slaa"; 97 and 98 walk.
      linjer.push_back(valg == 99 ? "slaa" : "g " + en(retninger));
    }
  }
  return linjer;
}

}  // namespace test
