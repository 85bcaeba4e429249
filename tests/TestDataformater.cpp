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
#include "Spiller.h"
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

}  // namespace
