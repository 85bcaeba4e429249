// A save is written so that a process killed at any moment leaves the old save or the new one,
// whole: the test kills a program that saves in a loop, again and again at random moments, and
// finds a save that loads every time, never one that goes back in time.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "../Hjaelp.h"
#include "Proces.h"
#include "Spiller.h"
#include "Verden.h"
#include "gem/Gemning.h"

namespace {

const std::string kDat = RUVOVUD_DAT;

TEST(Afbrudt, EtDraebtSpilEfterladerEnHelGemning) {
  const test::TempMappe mappe;
  const test::FangUd stille;
  auto verden = Verden::fraMappe(kDat);
  Spiller spiller("Ole", 1, 20, 1, 10, kDat + "/level.csv");
  gem::Gemmer gemmer(*verden, kDat, mappe.sti());
  bool levende = true;
  ASSERT_EQ(gemmer.gem("loekke", spiller, levende), "Spillet er gemt som \"loekke\".");

  std::mt19937 r(7);
  int sidsteTik = 0;
  int skift = 0;
  for (int gang = 0; gang < 150; ++gang) {
    test::Proces loekke({RUVOVUD_GEMLOEKKE, std::filesystem::path(kDat).parent_path().string(),
                         mappe.sti().string()},
                        {});
    // The program needs a few milliseconds to read the world; the kills fall before, during
    // and between its saves.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(r)));
    const test::Afslutning slut = loekke.afslut(SIGKILL);
    ASSERT_EQ(slut.signal, SIGKILL) << "the saving stopped by itself after " << gang << " kills";
    ASSERT_EQ(gemmer.hent("loekke", spiller, levende), "Spillet \"loekke\" er hentet.")
        << "after " << gang << " kills";
    ASSERT_GE(spiller.hentTik(), sidsteTik);
    if (spiller.hentTik() > sidsteTik) ++skift;
    sidsteTik = spiller.hentTik();
  }
  // Most kills came while the program was saving, not before its first save.
  EXPECT_GT(skift, 50);
}

}  // namespace
