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

}  // namespace
