// A stretch awaited by another hands it its result, or what went wrong in it, and the stretch
// awaiting it goes on from there once, whether the awaited one ended within the await or after
// waiting for the player.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "fortaeller/Forloeb.h"

namespace {

// One line of the player's: at hand at once, or given once the game has asked and stopped to wait
// for it.
struct Linje {
  bool venter = false;
  int tal = 0;
  forloeb::Ventested spoerger;
};

struct Laes {
  Linje& linje;
  bool await_ready() const noexcept { return !linje.venter; }
  template <typename P>
  void await_suspend(forloeb::kor::coroutine_handle<P> h) noexcept {
    linje.spoerger = forloeb::Ventested(h);
  }
  int await_resume() const noexcept { return linje.tal; }
};

forloeb::Forloeb<int> laesAntal(Linje& linje) {
  const int antal = co_await Laes{linje};
  if (antal < 0) throw std::invalid_argument("et antal under nul");
  co_return antal;
}

// Reads an amount, then waits for the next line; `gaaetVidere` counts the times it went on from
// the amount. The awaited stretch is kept until the end, so that going on twice is counted rather
// than a stretch let go of touched.
forloeb::Forloeb<int> laesAntalOgNaeste(Linje& foerste, Linje& naeste, int& gaaetVidere) {
  forloeb::Forloeb<int> antallet = laesAntal(foerste);
  const int antal = co_await antallet;
  ++gaaetVidere;
  co_return antal + co_await Laes{naeste};
}

struct Tilfaelde {
  const char* navn;
  bool venter;
  int tal;
  // Nothing when the amount is refused, which reaches the stretch that began it.
  std::optional<int> resultat;
};

TEST(Forloeb, DenAfventendeFaarResultatEllerFejlOgGaarVidereEnGang) {
  const Tilfaelde tilfaelde[] = {
      {"et antal ved h\xe5nden", false, 5, 6},
      {"et antal ved h\xe5nden, der afvises", false, -1, std::nullopt},
      {"et antal, der ventes p\xe5", true, 5, 6},
      {"et antal, der ventes p\xe5 og afvises", true, -1, std::nullopt},
  };
  for (const Tilfaelde& t : tilfaelde) {
    SCOPED_TRACE(t.navn);
    Linje foerste{t.venter, t.tal, {}};
    Linje naeste{true, 1, {}};
    int gaaetVidere = 0;
    forloeb::Forloeb<int> forloebet = laesAntalOgNaeste(foerste, naeste, gaaetVidere);
    forloebet.start();
    if (t.venter) {
      ASSERT_FALSE(forloebet.faerdig());
      ASSERT_TRUE(foerste.spoerger);
      foerste.spoerger.fortsaet();
    }
    if (!t.resultat) {
      ASSERT_TRUE(forloebet.faerdig());
      EXPECT_THROW(forloebet.resultat(), std::invalid_argument);
      EXPECT_EQ(gaaetVidere, 0);
      continue;
    }
    ASSERT_FALSE(forloebet.faerdig());
    EXPECT_EQ(gaaetVidere, 1);
    ASSERT_TRUE(naeste.spoerger);
    naeste.spoerger.fortsaet();
    ASSERT_TRUE(forloebet.faerdig());
    EXPECT_EQ(forloebet.resultat(), *t.resultat);
    EXPECT_EQ(gaaetVidere, 1);
  }
}

}  // namespace
