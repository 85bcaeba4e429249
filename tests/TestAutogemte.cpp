/*
 * Checks the autosave helpers in gem::autogemte: naming a character's autosave so it neither
 * collides with a taken name nor breaks the save-name rule, telling autosave names from others,
 * and mapping a file in the save folder back to its save name. It also covers sorting kept games
 * newest first, building the continue prompt, and reading the player's answer. The sorting, choice
 * and prompt tests share the kendte() fixture, whose rows are timed against the one fixed instant
 * kNu, so each age is an exact number of hours. Each table test prints the failing input next to
 * the mismatch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gem/Autogemte.h"
#include "gem/Gemning.h"

namespace {

using gem::autogemte::Kendt;

// Each character's autosave has a name of its own, fit for a file; a name already taken gets the
// next number, so a new game never lands on a kept one.
TEST(Autogemte, HverPersonFaarSitEgetLedigeNavn) {
  // Each row gives a player name, the save names already taken and the expected name. The cases
  // show that '/', '.', '\\', ':' and control bytes become '_'. A trailing space becomes '_' while
  // a leading one stays, and an empty name becomes "_". A 60-character name is cut to 28
  // characters, giving 36 in all, and any "-2" suffix goes after the cut.
  const struct {
    std::string spiller;
    std::set<std::string> optaget;
    std::string navn;
  } tilfaelde[] = {
      {"Karl", {}, "autogem-Karl"},
      {"Karl", {"autogem", "autogem-Ole"}, "autogem-Karl"},
      {"Karl", {"autogem-Karl"}, "autogem-Karl-2"},
      {"Karl", {"autogem-Karl", "autogem-Karl-2"}, "autogem-Karl-3"},
      {"S\xf8ren Hj\xe6lm", {}, "autogem-S\xf8ren Hj\xe6lm"},
      {"", {}, "autogem-_"},
      {"../x/y", {}, "autogem-___x_y"},
      {"a\\b:c\x1b[2J", {}, "autogem-a_b_c__2J"},
      {"Karl ", {}, "autogem-Karl _"},
      {" Karl", {}, "autogem- Karl"},
      {"con", {}, "autogem-con"},
      {std::string(60, 'x'), {}, "autogem-" + std::string(28, 'x')},
      {std::string(60, 'x'),
       {"autogem-" + std::string(28, 'x')},
       "autogem-" + std::string(28, 'x') + "-2"},
  };
  for (const auto& t : tilfaelde) {
    const std::string navn = gem::autogemte::ledigtNavn(
        t.spiller, [&t](const std::string& n) { return t.optaget.contains(n); });
    EXPECT_EQ(navn, t.navn) << t.spiller;
    // Every generated name must also pass the general save-name check, which reports no fault as
    // an empty string.
    EXPECT_EQ(gem::navnetsFejl(navn), "") << navn;
    EXPECT_TRUE(gem::autogemte::erAutogem(navn)) << navn;
  }
}

TEST(Autogemte, KunAutogemmenesNavneErAutogem) {
  // The bare "autogem" and anything that starts with "autogem-" count as autosaves.
  for (const char* navn : {"autogem", "autogem-Karl", "autogem-Karl-2"}) {
    EXPECT_TRUE(gem::autogemte::erAutogem(navn)) << navn;
  }
  // The match is case-sensitive and needs the hyphen, so "Autogem" and "autogem2" are rejected.
  for (const char* navn : {"spil", "autogemt", "Autogem", "mit autogem", "autogem2"}) {
    EXPECT_FALSE(gem::autogemte::erAutogem(navn)) << navn;
  }
}

// A file's name in the folder (UTF-8) gives back the Latin-1 save name it was written under.
TEST(Autogemte, FilnavnGiverGemmenavnet) {
  // A result needs a non-empty stem and ".gem" at the very end, and any folder part is dropped.
  // Temporary files, a bare ".gem", files of another kind and stems with a character that does not
  // fit in Latin-1 give nullopt.
  const struct {
    const char8_t* fil;
    std::optional<std::string> navn;
  } tilfaelde[] = {
      {u8"autogem.gem", "autogem"},
      {u8"autogem-S\u00f8ren.gem", "autogem-S\xf8ren"},
      {u8"mappe/spil.gem", "spil"},
      {u8"autogem.gem.tmp", std::nullopt},
      {u8".autogem.gem.123-1.tmp", std::nullopt},
      {u8".gem", std::nullopt},
      {u8"autogem-\u20ac.gem", std::nullopt},
      {u8"historik", std::nullopt},
  };
  for (const auto& t : tilfaelde) {
    EXPECT_EQ(gem::autogemte::gemNavn(std::filesystem::path(t.fil)), t.navn)
        << reinterpret_cast<const char*>(t.fil);
  }
}

const auto kNu = std::filesystem::file_time_type::clock::now();

// Person i played i hours ago, has 10 * i experience and stands in the inn.
std::vector<Kendt> kendte(int antal) {
  std::vector<Kendt> k;
  for (int i = 0; i < antal; ++i) {
    // Row i is saved as "autogem-Pi" at level i + 1, so levels start at 1 while experience starts
    // at 0.
    k.push_back({"autogem-P" + std::to_string(i), "Person " + std::to_string(i), i + 1,
                 kNu - std::chrono::hours(i), 10 * i, "Kroen"});
  }
  return k;
}

TEST(Autogemte, NyesteFoerstOgDenSpillendesEget) {
  std::vector<Kendt> k = kendte(3);
  // The shared "autogem" save also belongs to Person 2 and has the same time as the newest row.
  // The reverse scrambles the order, so only the sort can restore it. On that tie "autogem" is
  // expected ahead of autogem-P0.
  k.push_back({"autogem", "Person 2", 9, k[0].tid, 0, "Kroen"});
  std::reverse(k.begin(), k.end());
  gem::autogemte::nyesteFoerst(k);
  std::vector<std::string> orden;
  for (const Kendt& e : k) orden.push_back(e.gemNavn);
  EXPECT_EQ(orden, (std::vector<std::string>{"autogem", "autogem-P0", "autogem-P1", "autogem-P2"}));
  // nyesteFor returns the first row with that name in the sorted list, so Person 2 gets "autogem"
  // rather than autogem-P2. An unknown name falls back to the newest row overall, and an empty
  // list gives nullptr.
  EXPECT_EQ(gem::autogemte::nyesteFor(k, "Person 1")->gemNavn, "autogem-P1");
  EXPECT_EQ(gem::autogemte::nyesteFor(k, "Person 2")->gemNavn, "autogem");
  EXPECT_EQ(gem::autogemte::nyesteFor(k, "Ingen")->gemNavn, "autogem");
  EXPECT_EQ(gem::autogemte::nyesteFor({}, "Ingen"), nullptr);
}

TEST(Autogemte, SvaretVaelgerEtAfDeViste) {
  const struct {
    const char* svar;
    std::size_t antal;
    std::optional<std::size_t> valgt;
  } tilfaelde[] = {
      {"Ja", 3, 0},
      {"j", 1, 0},
      {"1", 1, 0},
      {"3", 3, 2},
      {"4", 3, std::nullopt},
      {"0", 3, std::nullopt},
      {"", 3, std::nullopt},
      {"Nej", 3, std::nullopt},
      {"9", 12, 8},
      {"10", 12, std::nullopt},
      {"2 ", 3, std::nullopt},
      {"ja tak", 2, std::nullopt},
      {"Person 1", 3, 1},
      {"person 1", 3, std::nullopt},
      {"Person 8", 12, 8},
      {"Person 9", 12, std::nullopt},
  };
  for (const auto& t : tilfaelde) {
    EXPECT_EQ(gem::autogemte::valg(t.svar, kendte(static_cast<int>(t.antal))), t.valgt)
        << t.svar << " of " << t.antal;
  }
  std::vector<Kendt> toAfEn = kendte(3);
  // With rows 1 and 2 both named Person 1, the name picks row 1, the newer of the two.
  toAfEn[2].spiller = toAfEn[1].spiller;
  EXPECT_EQ(gem::autogemte::valg("Person 1", toAfEn), 1u) << "the newer of one name";
}

// A character without a name reads as one; two rows alike are told apart by their saves.
TEST(Autogemte, HverRaekkeKanLaesesOgSkelnes) {
  // Rows 2 and 3 share a name and a level, so each line adds its save name in parentheses. Row 4
  // shares the name but not the level and needs none. Row 4's line opens with "  4. Person 1 paa
  // niveau 4, 30 EP, " (35 characters), so the 60-character room is cut to 41 characters plus
  // "..." (79 in all), and the time is left out.
  std::vector<Kendt> k = kendte(4);
  k[0].spiller = "";
  k[2].spiller = k[1].spiller;
  k[2].niveau = k[1].niveau;
  k[3].spiller = k[1].spiller;
  k[3].rum = std::string(60, 'r');
  EXPECT_EQ(gem::autogemte::tilbud(k, kNu),
            "Dine gemte spil, det nyeste foerst:\n"
            "  1. (uden navn) paa niveau 1, 0 EP, Kroen, lige nu\n"
            "  2. Person 1 paa niveau 2 (autogem-P1), 10 EP, Kroen, for 1 time siden\n"
            "  3. Person 1 paa niveau 2 (autogem-P2), 20 EP, Kroen, for 2 timer siden\n"
            "  4. Person 1 paa niveau 4, 30 EP, " +
                std::string(41, 'r') +
                "...\n"
                "Hvilket vil du fortsaette (1-4, Ja for det nyeste, Nej for et nyt spil)? ");
  // A single game gets the one-line yes/no question, and a character without a name still reads as
  // "(uden navn)".
  EXPECT_EQ(gem::autogemte::tilbud({k[0]}, kNu),
            "Vil du fortsaette dit spil fra sidst, (uden navn) paa niveau 1 (Ja/Nej)? ");
}

// One kept game is offered by the question of old; more by a numbered list that fits 80x24.
TEST(Autogemte, TilbuddetPasserTilSkaermen) {
  EXPECT_EQ(gem::autogemte::tilbud(kendte(1), kNu),
            "Vil du fortsaette dit spil fra sidst, Person 0 paa niveau 1 (Ja/Nej)? ");
  // For 2, 9 and 30 games the list must stay within 12 lines of at most 80 characters each, and
  // numbering must stop at 9. The word "aeldre" appears only when there are more than nine games.
  for (const int antal : {2, 9, 30}) {
    const std::string tekst = gem::autogemte::tilbud(kendte(antal), kNu);
    std::istringstream raekker(tekst);
    std::vector<std::string> r;
    for (std::string raekke; std::getline(raekker, raekke);) r.push_back(raekke);
    EXPECT_LE(r.size(), 12u) << tekst;
    for (const std::string& raekke : r) EXPECT_LE(raekke.size(), 80u) << raekke;
    EXPECT_NE(tekst.find("1. Person 0 paa niveau 1, 0 EP, Kroen, lige nu\n"), std::string::npos)
        << tekst;
    EXPECT_EQ(tekst.find("10. "), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("aeldre") != std::string::npos, antal > 9) << tekst;
  }
}

// How long ago a game was played, as the list says it, at each unit's edges.
TEST(Autogemte, SidenDaTaellerMinutterTimerOgDage) {
  using std::chrono::minutes;
  // Under an hour counts minutes and under 48 hours counts hours, so 2879 minutes reads as 47
  // hours, rounded down. From 48 hours on it counts days, and a count of one takes the singular
  // word.
  const struct {
    minutes foer;
    const char* tekst;
  } tilfaelde[] = {
      {minutes(0), "lige nu"},
      {minutes(1), "for 1 minut siden"},
      {minutes(59), "for 59 minutter siden"},
      {minutes(60), "for 1 time siden"},
      {minutes(48 * 60 - 1), "for 47 timer siden"},
      {minutes(48 * 60), "for 2 dage siden"},
  };
  for (const auto& t : tilfaelde) {
    EXPECT_EQ(gem::autogemte::sidenDa(kNu - t.foer, kNu), t.tekst) << t.foer.count();
  }
}

TEST(Autogemte, KunEtNejAfslaarAlle) {
  // Only these four exact spellings refuse, so "NEJ" and "nej tak" are not a no.
  for (const char* nej : {"Nej", "nej", "N", "n"}) EXPECT_TRUE(gem::autogemte::erNej(nej)) << nej;
  for (const char* andet : {"", "x", "5", "nej tak", "NEJ"}) {
    EXPECT_FALSE(gem::autogemte::erNej(andet)) << andet;
  }
}

}  // namespace
