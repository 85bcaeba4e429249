// The autosave on the way out, through the real game: a game in which something happened is
// kept, one in which nothing did leaves the autosave that was there as it was, to the byte and to
// the time it was last written. The game's own digest of the world, taken while it loads, is the
// one a save read in any other way is checked against.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "../Hjaelp.h"
#include "Proces.h"
#include "Spiller.h"
#include "Verden.h"
#include "gem/Gemning.h"

namespace {

const std::string kDat = RUVOVUD_DAT;

std::string indhold(const std::filesystem::path& fil) {
  std::ifstream ind(fil, std::ios::binary);
  return {std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
}

TEST(AutogemVedSlut, KunEtSpilDerErSketNogetIGemmes) {
  Terningmotor motor;
  const test::TempMappe mappe;
  const test::Miljoe miljoe = {{"RUVOVUD_SEED", "5"}, {"RUVOVUD_GEMMER", mappe.sti().string()}};
  const std::vector<std::string> spil = {RUVOVUD_SPIL, "--verden",
                                         std::filesystem::path(kDat).parent_path().string()};
  const std::filesystem::path autogem = mappe.sti() / "autogem-Ole.gem";

  ASSERT_EQ(test::koer(spil, "Ole\ng ned\nzfreadgx\nslut\n", miljoe).status, 0);
  ASSERT_TRUE(std::filesystem::exists(autogem)) << "a game that moved is kept";
  const std::string gemt = indhold(autogem);
  // Back in time, so that any writing at all would show.
  const auto foer = std::filesystem::last_write_time(autogem) - std::chrono::hours(1);
  std::filesystem::last_write_time(autogem, foer);

  const struct {
    const char* navn;
    std::vector<std::string> argumenter;
    const char* ind;
  } uaendrede[] = {
      {"nyt spil, intet sker", {}, "Ole\nstat\nse\nkl?\nh\nfind Ole\nslut\n"},
      {"nyt spil, inputtet slutter", {}, "Ole\n"},
      {"fortsat spil, intet sker", {"--fortsaet"}, "stat\nkl?\nslut\n"},
      {"gemt under et andet navn", {}, "Ole\ngem andet\nslut\n"},
  };
  for (const auto& t : uaendrede) {
    std::vector<std::string> argv = spil;
    argv.insert(argv.end(), t.argumenter.begin(), t.argumenter.end());
    ASSERT_EQ(test::koer(argv, t.ind, miljoe).status, 0) << t.navn;
    EXPECT_EQ(indhold(autogem), gemt) << t.navn;
    EXPECT_EQ(std::filesystem::last_write_time(autogem), foer) << t.navn;
  }

  // A new game of the same name that rested is kept too, beside the first, which stays.
  ASSERT_EQ(test::koer(spil, "Ole\nhvil\nJa\nslut\n", miljoe).status, 0);
  const std::filesystem::path andet = mappe.sti() / "autogem-Ole-2.gem";
  ASSERT_TRUE(std::filesystem::exists(andet)) << "a game that rested is kept";
  EXPECT_NE(indhold(andet), gemt);
  EXPECT_EQ(indhold(autogem), gemt);

  // What the game wrote, with the digest it took while loading, is a save of this world to a
  // reader that takes the digest from the files.
  test::FangUd stille;
  auto verden = Verden::fraMappe(stille, motor, kDat);
  Spiller spiller(motor, "Ole", 1, 20, 1, 10, kDat + "/level.csv");
  gem::Gemmer gemmer(*verden, kDat, mappe.sti());
  bool levende = true;
  EXPECT_TRUE(gemmer.hent("autogem", spiller, levende)
                  .starts_with("Spillet \"autogem-Ole-2\" er hentet.\n\"autogem-Ole-2\" er et "
                               "andet spil end dit: Ole"));
}

// Two games of one new character started at the same moment both find the same name free; the
// one that ends last must not replace the other's game, however close the two come. Each round
// ends both at once.
TEST(AutogemVedSlut, ToSpilAfEnNyPersonPaaEngangGemmesBegge) {
  const std::vector<std::string> spil = {RUVOVUD_SPIL, "--verden",
                                         std::filesystem::path(kDat).parent_path().string()};
  static const std::regex kPrompt(R"(\n-?[0-9]+/-?[0-9]+>)");
  const auto venterPaaKommando = [](const std::string& ud) {
    return std::distance(std::sregex_iterator(ud.begin(), ud.end(), kPrompt),
                         std::sregex_iterator()) >= 2;
  };
  for (int runde = 1; runde <= 5; ++runde) {
    const test::TempMappe mappe;
    const test::Miljoe miljoe = {{"RUVOVUD_GEMMER", mappe.sti().string()}};
    test::Proces foerste(spil, miljoe);
    test::Proces andet(spil, miljoe);
    foerste.skriv("Ole\ng ned\n");
    andet.skriv("Ole\ng ned\nb kniv\n");
    ASSERT_TRUE(foerste.laesTil(venterPaaKommando));
    ASSERT_TRUE(andet.laesTil(venterPaaKommando));
    foerste.skriv("slut\n");
    andet.skriv("slut\n");
    EXPECT_EQ(foerste.vent().status, 0);
    EXPECT_EQ(andet.vent().status, 0);
    std::vector<std::string> filer;
    for (const auto& fil : std::filesystem::directory_iterator(mappe.sti())) {
      filer.push_back(fil.path().filename().string());
    }
    std::sort(filer.begin(), filer.end());
    EXPECT_EQ(filer, (std::vector<std::string>{"autogem-Ole-2.gem", "autogem-Ole.gem"}))
        << "round " << runde;
  }
}

}  // namespace
