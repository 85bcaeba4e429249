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
  Terningmotor motor;
  const test::TempMappe mappe;
  test::FangUd stille;
  auto verden = Verden::fraMappe(stille, motor, kDat);
  Spiller spiller(motor, "Ole", 1, 20, 1, 10, kDat + "/level.csv");
  gem::Gemmer gemmer(*verden, kDat, mappe.sti());
  bool levende = true;
  ASSERT_EQ(gemmer.gem("loekke", spiller, levende), "Spillet er gemt som \"loekke\".");

  const std::filesystem::path fil = mappe.sti() / "loekke.gem";
  std::mt19937 r(7);
  int sidsteTik = 0;
  for (int gang = 0; gang < 150; ++gang) {
    const auto foer = std::filesystem::last_write_time(fil);
    test::Proces loekke({RUVOVUD_GEMLOEKKE, std::filesystem::path(kDat).parent_path().string(),
                         mappe.sti().string()},
                        {});
    // Once the save has changed, the program is saving; the kill falls somewhere in the next
    // few saves, which take a millisecond or so each.
    for (int ms = 0; ms < 20000 && std::filesystem::last_write_time(fil) == foer; ++ms) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(std::filesystem::last_write_time(fil), foer) << "the program saved nothing";
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(r)));
    const test::Afslutning slut = loekke.afslut(SIGKILL);
    ASSERT_EQ(slut.signal, SIGKILL) << "the saving stopped by itself after " << gang << " kills";
    ASSERT_EQ(gemmer.hent("loekke", spiller, levende), "Spillet \"loekke\" er hentet.")
        << "after " << gang << " kills";
    ASSERT_GT(spiller.hentTik(), sidsteTik);
    sidsteTik = spiller.hentTik();
  }
}

}  // namespace
