// The readers take every field by its name in the format table, so the table and the readers cannot
// drift apart: each file the table lists is read by one reader, which takes every field the table
// gives it but those the game is known to ignore, and a name the table lacks stops the loading.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Dataformater.h"
#include "Dataformatlaere.h"
#include "Datakilde.h"
#include "Hjaelp.h"
#include "Spiller.h"
#include "Terning.h"
#include "Verden.h"

namespace {

using datafiler::Feltplan;

// Every reader's plan, in reading order: the world's, then the player's level table.
std::deque<Feltplan> allePlaner() {
  std::deque<Feltplan> planer = Verden::feltplaner();
  planer.push_back(Spiller::levelplan());
  return planer;
}

TEST(Dataformater, HverFilITabellenLaesesAfEnLaeserIRaekkefoelge) {
  std::vector<std::string_view> laest;
  for (const Feltplan& p : allePlaner()) laest.emplace_back(p.format().navn);
  std::vector<std::string_view> tabellens;
  for (const datafiler::Filformat& f : datafiler::filformater()) tabellens.emplace_back(f.navn);
  EXPECT_EQ(laest, tabellens);
}

TEST(Dataformater, LaeserneTagerHvertFeltTabellenNaevnerUndtagenDeIgnorerede) {
  // A plain item's ID names it for the checker alone: nothing in the game refers to it.
  const std::map<std::string_view, std::vector<std::string_view>> ignorerede = {
      {datafiler::kTing, {"ID"}}};
  for (const Feltplan& p : allePlaner()) {
    const auto ignoreret = ignorerede.find(p.format().navn);
    EXPECT_EQ(p.ubrugte(),
              ignoreret != ignorerede.end() ? ignoreret->second : std::vector<std::string_view>{})
        << p.format().navn;
  }
}

TEST(Dataformater, FeltnavneneErEntydigeIHverFil) {
  for (const datafiler::Filformat& f : datafiler::filformater()) {
    std::set<std::string_view> navne;
    for (const datafiler::Kolonne& k : f.felter) {
      EXPECT_TRUE(navne.insert(k.navn).second) << f.navn << ": " << k.navn;
    }
  }
}

TEST(Dataformater, EtNavnTabellenIkkeKenderStopperLaesningen) {
  Feltplan plan(datafiler::kVerden);
  EXPECT_EQ(plan("titel"), 1);
  EXPECT_EQ(plan("sikkert sted"), 9);
  EXPECT_EQ(plan.antal(), 10);
  EXPECT_THROW(plan("Titel"), std::logic_error);
  EXPECT_THROW(plan("titel "), std::logic_error);
  EXPECT_THROW(Feltplan("Verden.csv"), std::logic_error);
  EXPECT_THROW(datafiler::filformat("indledning.txt"), std::logic_error);
}

// The texts are found by the table's own rows: a copy of a layout is no row, and has none.
TEST(Dataformater, TeksterneFindesVedTabellensEgneRaekker) {
  const datafiler::Filformat& verden = datafiler::filformat(datafiler::kVerden);
  EXPECT_STREQ(datafiler::laere(verden, verden.felter[1]).eksempel, "Stuen");
  const datafiler::Filformat kopi = verden;
  EXPECT_THROW(datafiler::laere(kopi), std::logic_error);
  const datafiler::Kolonne titel = verden.felter[1];
  EXPECT_THROW(datafiler::laere(verden, titel), std::logic_error);
}

// A line one field short of its file's layout builds nothing and says nothing: the world loads as
// if the line were empty. The line is the table's example with its last field left open.
TEST(Dataformater, EnLinjeMedEtFeltForLidtLaesesSomEnTomLinje) {
  std::map<std::string, std::string> eksempler;
  for (const datafiler::Filformat& f : datafiler::filformater()) {
    std::string linje;
    for (const datafiler::Kolonne& k : f.felter) {
      linje += std::string(datafiler::laere(f, k).eksempel) + ";";
    }
    eksempler[f.navn] = linje;
  }
  // Heaven and the loft the examples lead to, around the example room.
  const std::string rum = "3000;Himlen;b;0;0;0;0;0;1;1;\n" + eksempler[datafiler::kVerden] +
                          "\n2;Loftet;b;0;0;1;0;0;0;0;\n";
  const auto indlaes = [&](const std::string& fil, const std::string& linje) {
    std::map<std::string, std::string> tekster = eksempler;
    for (auto& [navn, tekst] : tekster) tekst += "\n";
    tekster[datafiler::kVerden] = rum;
    tekster[fil] = fil == datafiler::kVerden ? rum + linje + "\n" : linje + "\n";
    test::FangUd ud;
    Terningmotor motor;
    const Verden verden(ud, motor, Datakilde::fraTekster(tekster));
    const std::size_t antal[] = {verden.rum().stoerrelse(),     verden.rustninger().stoerrelse(),
                                 verden.skjolde().stoerrelse(), verden.vaaben().stoerrelse(),
                                 verden.monstre().stoerrelse(), verden.ting().size(),
                                 verden.npcer().size()};
    std::string udfald = ud.tekst();
    for (const std::size_t n : antal) udfald += " " + std::to_string(n);
    return udfald;
  };
  for (const Feltplan& p : Verden::feltplaner()) {
    const std::string fil = p.format().navn;
    const std::string& hel = eksempler[fil];
    const std::string kort = hel.substr(0, hel.size() - 1);
    EXPECT_EQ(indlaes(fil, kort), indlaes(fil, "")) << fil << ": " << kort;
  }
}

}  // namespace
