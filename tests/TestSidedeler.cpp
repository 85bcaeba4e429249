// The console layer's screenfuls: where the game waits for a key so that nothing scrolls away
// unread.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Sidedeler.h"

namespace {

// `antal` rows "r1\n", "r2\n", ...
std::string raekker(int fra, int antal) {
  std::string ud;
  for (int i = fra; i < fra + antal; ++i) ud += "r" + std::to_string(i) + "\n";
  return ud;
}

std::vector<std::string> del(konsol::Sidedeler& d, const std::string& tekst, int hoejde) {
  const std::vector<std::string_view> stykker = d.del(tekst, hoejde);
  return {stykker.begin(), stykker.end()};
}

using Stykker = std::vector<std::string>;

TEST(Sidedeler, EnSkaermfuldVenterIkke) {
  konsol::Sidedeler d;
  // Three rows and the prompt's row fit a window of five: the last row stays free for the request.
  EXPECT_EQ(del(d, raekker(1, 3) + "prompt>", 5), Stykker{raekker(1, 3) + "prompt>"});
}

TEST(Sidedeler, VenterFoerDetDerIkkeKanStaaPaaSkaermen) {
  konsol::Sidedeler d;
  EXPECT_EQ(del(d, raekker(1, 10) + "prompt>", 5),
            (Stykker{raekker(1, 4), raekker(5, 4), raekker(9, 2) + "prompt>"}));
}

TEST(Sidedeler, VenterIkkeFoerDerKommerMere) {
  konsol::Sidedeler d;
  EXPECT_EQ(del(d, raekker(1, 4), 5), Stykker{raekker(1, 4)});
  EXPECT_EQ(del(d, "prompt>", 5), (Stykker{"", "prompt>"}));
}

TEST(Sidedeler, TaellerOverFlereSkrivninger) {
  konsol::Sidedeler d;
  EXPECT_EQ(del(d, raekker(1, 3), 5), Stykker{raekker(1, 3)});
  EXPECT_EQ(del(d, "halv " + raekker(4, 2), 5), (Stykker{"halv r4\n", "r5\n"}));
}

TEST(Sidedeler, LaestBegynderForfra) {
  konsol::Sidedeler d;
  EXPECT_EQ(del(d, raekker(1, 3), 5), Stykker{raekker(1, 3)});
  d.laest();
  EXPECT_EQ(del(d, raekker(4, 4), 5), Stykker{raekker(4, 4)});
}

TEST(Sidedeler, UkendtEllerForLavtVindueDelesIkke) {
  for (const int hoejde : {0, 1, 2, -7}) {
    konsol::Sidedeler d;
    EXPECT_EQ(del(d, raekker(1, 50), hoejde), Stykker{raekker(1, 50)}) << hoejde;
  }
  konsol::Sidedeler d;
  EXPECT_EQ(del(d, raekker(1, 3), 3), (Stykker{raekker(1, 2), raekker(3, 1)}));
}

// Rows that belong together wait for the next screenful exactly when fewer than they are left
// before the request for a key (one row is the request's), and never when they would not fit on
// a screenful at all.
TEST(Sidedeler, RaekkerDerHoererSammenVenterKunNaarDeIkkeKanNaas) {
  const struct {
    int uLaest;  // rows already written on this screenful
    int antal;
    int hoejde;
    bool venter;
  } tilfaelde[] = {
      {5, 4, 10, false},   // 5 + 4 rows fill the nine above the request: they fit
      {5, 5, 10, true},    // one row too many
      {0, 9, 10, false},   // a fresh screenful holds nine
      {1, 9, 10, true},    // nine fit only on the next
      {1, 10, 10, false},  // ten fit on none: waiting would help nothing
      {5, 1, 2, false},    // a window too low is never paged
      {5, 5, 0, false},    // nor one of unknown height
  };
  for (const auto& t : tilfaelde) {
    konsol::Sidedeler d;
    d.del(raekker(1, t.uLaest), 100);
    EXPECT_EQ(d.venterFoer(t.antal, t.hoejde), t.venter)
        << t.uLaest << " + " << t.antal << " in " << t.hoejde;
  }
}

}  // namespace
