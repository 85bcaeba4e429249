// The game loop as the player drives it: commands typed at the prompt, and the game time each of
// them takes, both on the player's clock and on the world's, which brings monsters on its own.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "Hjaelp.h"
#include "Spiller.h"
#include "Spilloekke.h"
#include "Terning.h"
#include "Verden.h"
#include "Verdensbygger.h"
#include "gem/Gemning.h"

namespace {

using test::monsterLinje;
using test::rumLinje;

// Every die shows 1, a miss in every fight, except the hundred-sided die of the rest, which shows
// what the test scripts and then 100: an hour without a scripted roll passes undisturbed.
class Hvileterning : public Terningmotor::Kilde {
 public:
  Hvileterning(Terningmotor& motor, std::deque<int> d100) : motor_(motor), d100_(std::move(d100)) {
    motor_.brugKilde(this);
  }
  ~Hvileterning() override { motor_.brugKilde(nullptr); }
  Hvileterning(const Hvileterning&) = delete;
  Hvileterning& operator=(const Hvileterning&) = delete;

  int rul(int oejne) override {
    if (oejne != 100) return 1;
    if (d100_.empty()) return 100;
    const int slag = d100_.front();
    d100_.pop_front();
    return slag;
  }

 private:
  Terningmotor& motor_;
  std::deque<int> d100_;
};

// Each hour of rest rolls the counted d100 and six discarded ones.
std::deque<int> forstyrretITime(int time) {
  std::deque<int> slag(static_cast<std::size_t>(7 * (time - 1)), 100);
  slag.push_back(1);
  return slag;
}

// The game starts in room 2, with a stone. Nord (3) and ost (4) each hold a worm too tough to
// kill, so resting in room 2 is dangerous enough to be asked about; op (5) is a safe room.
test::Verdensfiler kommandoverden() {
  test::Verdensfiler f;
  f.verden = rumLinje(1) + rumLinje(2, {3, 4, 0, 0, 5}) + rumLinje(3, {0, 0, 2}) +
             rumLinje(4, {0, 0, 0, 2}) + rumLinje(5, {0, 0, 0, 0, 0, 2}, 1);
  f.monstre = monsterLinje(31, "orm", 1, 1000);
  f.mlink = "31;3;\n31;4;\n";
  f.ting = "1;Sten;En graa sten;2;\n";
  return f;
}

// The world written to a folder as the game reads it, the player (of level 2 unless told: the
// lowest at which the world's clock runs) and the saves in the same folder.
struct Spil {
  explicit Spil(int niveau = 2) {
    const test::Verdensfiler f = kommandoverden();
    const std::pair<const char*, const std::string&> filer[] = {
        {"verden.csv", f.verden},       {"ting-armor.csv", f.rustninger},
        {"ting-skjold.csv", f.skjolde}, {"ting-vaaben.csv", f.vaaben},
        {"monster.csv", f.monstre},     {"ting.csv", f.ting},
        {"npc.csv", f.npcer},           {"mlink.csv", f.mlink},
        {"vLink.csv", f.vlink},         {"rLink.csv", f.rlink},
        {"sLink.csv", f.slink}};
    for (const auto& [navn, indhold] : filer) mappe.skriv(navn, indhold);
    // Level 2 gives 50 hit points and rolls no die.
    const std::string level = mappe.skriv("level.csv", "0;0;0;0;\n100;0;50;0;\n1000;0;0;0;\n");
    fortaeller::Stille stille;
    verden = Verden::fraMappe(stille, motor, mappe.sti().string());
    spiller = std::make_unique<Spiller>(motor, "Bo", niveau, 20, 1, 10, level);
    gemmer = std::make_unique<gem::Gemmer>(*verden, mappe.sti(), mappe.sti() / "gemmer");
  }

  // Plays the typed lines to the end of the input, which quits the game.
  void spil(const std::string& linjer) {
    test::FangUd ud(linjer);
    forloeb::straks(Spilloekke(ud, verden.get(), spiller.get(), gemmer.get()).spil());
  }

  Terningmotor motor;
  test::TempMappe mappe;
  std::unique_ptr<Verden> verden;
  std::unique_ptr<Spiller> spiller;
  std::unique_ptr<gem::Gemmer> gemmer;
};

struct Tidstilfaelde {
  const char* navn;
  std::string forud;     // typed first, to set the scene
  std::string kommando;  // the command whose time is measured, with its answers
  std::deque<int> d100;  // the rest's rolls
  int minutter;          // on the player's clock
  int verdenstik;        // on the world's clock
};

class KommandoensTid : public testing::TestWithParam<Tidstilfaelde> {};

TEST_P(KommandoensTid, GaarPaaBeggeUre) {
  const Tidstilfaelde& t = GetParam();
  Spil s;
  Hvileterning terning(s.motor, t.d100);
  if (!t.forud.empty()) s.spil(t.forud);
  const int minutterFoer = s.spiller->hentTik();
  const int nedtaellingFoer = s.verden->hentSpawnkontrol();
  s.spil(t.kommando);
  EXPECT_EQ(s.spiller->hentTik() - minutterFoer, t.minutter);
  EXPECT_EQ(nedtaellingFoer - s.verden->hentSpawnkontrol(), t.verdenstik);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, KommandoensTid,
    testing::Values(
        // A move is one tick in the room left and twenty on the way; a move that goes nowhere
        // is the one tick only.
        Tidstilfaelde{"Flyt", "", "g nord\n", {}, 20, 21},
        Tidstilfaelde{"FlytIngenUdgang", "", "g vest\n", {}, 1, 1},
        Tidstilfaelde{"FlytUkendtRetning", "", "g Nord\n", {}, 1, 1},
        Tidstilfaelde{"ToFlyt", "", "g nord\ng syd\n", {}, 40, 42},
        // One tick each, also when the thing is not there.
        Tidstilfaelde{"Brug", "", "b Sten\n", {}, 1, 1},
        Tidstilfaelde{"BrugIntet", "", "b Fjer\n", {}, 1, 1},
        Tidstilfaelde{"Undersoeg", "", "u Sten\n", {}, 1, 1},
        Tidstilfaelde{"Tal", "", "tal Bo\n", {}, 1, 1},
        Tidstilfaelde{"Angrib", "g nord\n", "a\n", {}, 1, 1},
        Tidstilfaelde{"AngribIngen", "", "a\n", {}, 0, 0},
        // No time at all.
        Tidstilfaelde{
            "IngenTid", "", "se\nse orm\nstat\nfind Bo\nh\nkl?\nslaa\nzfreadgx\nhop\n\n", {}, 0, 0},
        Tidstilfaelde{"GemOgHent", "", "gem tur\nhent tur\nhent intet\n", {}, 0, 0},
        // Eight hours of rest are 480 minutes; the world's clock catches up minute for minute.
        Tidstilfaelde{"Hvil", "", "hvil\nJa\n", {}, 480, 480},
        Tidstilfaelde{"HvilSikkertSted", "g op\n", "hvil\n", {}, 480, 480},
        // Disturbed in the third hour: three hours, then the newcomer's tick, which the world's
        // clock has both on its own and in catching up.
        Tidstilfaelde{"HvilForstyrret", "", "hvil\nJa\n", forstyrretITime(3), 181, 182},
        Tidstilfaelde{"HvilForstyrretFoersteTime", "", "hvil\nJa\n", forstyrretITime(1), 61, 62},
        Tidstilfaelde{"HvilAfslaaet", "", "hvil\nNej\n", {}, 0, 0},
        Tidstilfaelde{"HvilMedMonster", "g nord\n", "hvil\n", {}, 0, 0}),
    [](const testing::TestParamInfo<Tidstilfaelde>& info) { return std::string(info.param.navn); });

// At level 1 the player's clock runs as ever and the world's stands still.
TEST(KommandoensTid, PaaNiveau1StaarVerdensUretStille) {
  Spil s(1);
  Hvileterning terning(s.motor, {});
  s.spil("g nord\na\ng syd\nhvil\nJa\n");
  EXPECT_EQ(s.spiller->hentTik(), 20 + 1 + 20 + 480);
  EXPECT_EQ(s.verden->hentSpawnkontrol(), Verden::kTikMellemSpawn);
}

}  // namespace
