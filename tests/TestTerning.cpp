// The die. Each game rolls an engine of its own; a fixed seed repeats the sequence; a die
// with fewer than one eye gives 0 and draws nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Hjaelp.h"
#include "Terning.h"

namespace {

std::vector<int> rul(const Terning& t, int oejne, int antal) {
  std::vector<int> slag;
  for (int i = 0; i < antal; ++i) slag.push_back(t.slaa(oejne));
  return slag;
}

// Sets an environment variable for the lifetime of the object and restores it afterwards.
class Miljoe {
 public:
  Miljoe(const char* navn, const char* vaerdi) : navn_(navn) {
    if (const char* gammel = std::getenv(navn)) gammel_ = gammel;
    saet(vaerdi);
  }
  ~Miljoe() { saet(gammel_ ? gammel_->c_str() : nullptr); }
  Miljoe(const Miljoe&) = delete;
  Miljoe& operator=(const Miljoe&) = delete;

 private:
  void saet(const char* vaerdi) {
#ifdef _WIN32
    _putenv_s(navn_.c_str(), vaerdi != nullptr ? vaerdi : "");
#else
    if (vaerdi != nullptr) {
      setenv(navn_.c_str(), vaerdi, 1);
    } else {
      unsetenv(navn_.c_str());
    }
#endif
  }
  std::string navn_;
  std::optional<std::string> gammel_;
};

TEST(Terning, EtOejeGiverAltid1) {
  Terningmotor motor;
  motor.saa(11);
  const Terning t(motor);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(t.slaa(1), 1);
}

TEST(Terning, SlagetLiggerMellem1OgAntalOejne) {
  Terningmotor motor;
  motor.saa(12);
  const Terning t(motor);
  for (const int oejne : {2, 3, 4, 6, 8, 10, 12, 20, 100, 1000, INT_MAX}) {
    for (int i = 0; i < 2000; ++i) {
      const int s = t.slaa(oejne);
      ASSERT_GE(s, 1) << oejne << " eyes";
      ASSERT_LE(s, oejne) << oejne << " eyes";
    }
  }
}

TEST(Terning, AlleSiderKommerOpOgOmtrentLigeOfte) {
  Terningmotor motor;
  motor.saa(20240601);
  const Terning t(motor);
  std::map<int, int> d6;
  const int n6 = 60000;
  for (int i = 0; i < n6; ++i) ++d6[t.slaa(6)];
  ASSERT_EQ(d6.size(), 6u);
  EXPECT_EQ(d6.begin()->first, 1);
  EXPECT_EQ(d6.rbegin()->first, 6);
  for (const auto& [side, antal] : d6) {
    EXPECT_NEAR(antal, n6 / 6, n6 / 6 / 10) << "side " << side;
  }

  std::map<int, int> d20;
  const int n20 = 100000;
  for (int i = 0; i < n20; ++i) ++d20[t.slaa(20)];
  ASSERT_EQ(d20.size(), 20u);
  for (const auto& [side, antal] : d20) {
    EXPECT_NEAR(antal, n20 / 20, n20 / 20 / 10) << "side " << side;
  }

  long long sum = 0;
  const int n100 = 100000;
  for (int i = 0; i < n100; ++i) sum += t.slaa(100);
  EXPECT_NEAR(static_cast<double>(sum) / n100, 50.5, 1.0);
}

TEST(Terning, SammeFroeGiverSammeRaekke) {
  Terningmotor motor;
  const Terning t(motor);
  auto raekke = [&] {
    std::vector<int> r;
    for (const int oejne : {6, 20, 100, 8, 2, 1000, 3}) {
      const auto del = rul(t, oejne, 30);
      r.insert(r.end(), del.begin(), del.end());
    }
    return r;
  };
  motor.saa(42);
  const auto foerste = raekke();
  motor.saa(42);
  const auto anden = raekke();
  EXPECT_EQ(foerste, anden);
}

TEST(Terning, ForskelligeFroeGiverForskelligeRaekker) {
  Terningmotor motor;
  const Terning t(motor);
  motor.saa(1);
  const auto en = rul(t, 100, 50);
  motor.saa(2);
  const auto to = rul(t, 100, 50);
  EXPECT_NE(en, to);
}

TEST(Terning, AlleTerningerDelerEnMotor) {
  Terningmotor motor;
  motor.saa(5);
  const Terning a(motor);
  const Terning b(motor);
  std::vector<int> skiftevis;
  for (int i = 0; i < 20; ++i) skiftevis.push_back((i % 2 == 0 ? a : b).slaa(20));
  motor.saa(5);
  const Terning c(motor);
  EXPECT_EQ(skiftevis, rul(c, 20, 20));

  // A copy of a die draws from the same engine too.
  motor.saa(6);
  const Terning kopi(a);
  const auto fraKopi = rul(kopi, 12, 10);
  motor.saa(6);
  EXPECT_EQ(fraKopi, rul(a, 12, 10));
}

TEST(Terning, FaerreEndEtOejeGiver0OgTraekkerIntet) {
  Terningmotor motor;
  const Terning t(motor);
  for (const int oejne : {0, -1, -20, INT_MIN}) EXPECT_EQ(t.slaa(oejne), 0) << oejne;

  // No roll is consumed: the sequence after them is the one a fresh seed gives.
  motor.saa(77);
  const auto uden = rul(t, 20, 10);
  motor.saa(77);
  std::vector<int> med;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(t.slaa(0), 0);
    EXPECT_EQ(t.slaa(-5), 0);
    med.push_back(t.slaa(20));
  }
  EXPECT_EQ(uden, med);
}

TEST(Terning, FaerreEndEtOejeSpoergerIkkeKilden) {
  Terningmotor motor;
  test::FastTerning fast(motor);
  const Terning t(motor);
  EXPECT_EQ(t.slaa(0), 0);
  EXPECT_EQ(t.slaa(-3), 0);
  EXPECT_TRUE(fast.rulledeOejne().empty());
}

TEST(Terning, EnKildeErstatterMotorenIndTilDenFjernes) {
  Terningmotor motor;
  const Terning t(motor);
  motor.saa(9);
  const auto fraMotoren = rul(t, 20, 5);
  {
    test::FastTerning fast(motor, {4, 17, 1});
    EXPECT_EQ(t.slaa(6), 4);
    EXPECT_EQ(t.slaa(20), 17);
    EXPECT_EQ(t.slaa(100), 1);
    EXPECT_EQ(fast.rulledeOejne(), (std::deque<int>{6, 20, 100}));
    EXPECT_EQ(fast.tilbage(), 0u);
  }
  // The scripted rolls did not touch the engine.
  motor.saa(9);
  EXPECT_EQ(rul(t, 20, 5), fraMotoren);
}

TEST(Terning, FroeFraMiljoeetGiverSammeRaekkeSomSaa) {
  Terningmotor motor;
  const Terning t(motor);
  {
    Miljoe froe("RUVOVUD_SEED", "123");
    motor.saa(Terningmotor::froeFraMiljoe());
    const auto fraMiljoe = rul(t, 100, 30);
    motor.saa(123);
    EXPECT_EQ(fraMiljoe, rul(t, 100, 30));
  }
  {
    Miljoe froe("RUVOVUD_SEED", "18446744073709551615");
    motor.saa(Terningmotor::froeFraMiljoe());
    const auto fraMiljoe = rul(t, 100, 30);
    motor.saa(18446744073709551615ull);
    EXPECT_EQ(fraMiljoe, rul(t, 100, 30));
  }
}

TEST(Terning, UgyldigtFroeIMiljoeetSaarStadigEnBrugbarMotor) {
  Terningmotor motor;
  const Terning t(motor);
  for (const char* vaerdi : {"12x", "", "abc"}) {
    Miljoe froe("RUVOVUD_SEED", vaerdi);
    motor.saa(Terningmotor::froeFraMiljoe());
    for (int i = 0; i < 100; ++i) {
      const int s = t.slaa(6);
      ASSERT_GE(s, 1);
      ASSERT_LE(s, 6);
    }
  }
}

// A value that is not a plain decimal number of 64 bits is no seed. The game is seeded from the
// clock instead: its rolls are none of those a fixed seed gives (0, or the number a lenient reading
// would make of the value), and a game seeded later rolls differently again.
TEST(Terning, FroeDerIkkeErEtTalSaarFraUret) {
  Terningmotor motor;
  const Terning t(motor);
  std::vector<std::vector<int>> faste;
  for (const std::uint64_t froe :
       {0ull, 7ull, 12ull, 16ull, 18446744073709551611ull, 18446744073709551615ull}) {
    motor.saa(froe);
    faste.push_back(rul(t, 1000000, 40));
  }
  for (const char* vaerdi : {static_cast<const char*>(nullptr), "", "12x", " 7", "7 ", "+7", "-5",
                             "-", "0x10", "18446744073709551616", "99999999999999999999999"}) {
    SCOPED_TRACE(vaerdi != nullptr ? "\"" + std::string(vaerdi) + "\"" : "unset");
    Miljoe froe("RUVOVUD_SEED", vaerdi);
    motor.saa(Terningmotor::froeFraMiljoe());
    const auto foerste = rul(t, 1000000, 40);
    for (const auto& fast : faste) EXPECT_NE(foerste, fast);
    // The clock may tick coarsely; it moves on within a second.
    auto senere = foerste;
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (senere == foerste && std::chrono::steady_clock::now() < frist) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      motor.saa(Terningmotor::froeFraMiljoe());
      senere = rul(t, 1000000, 40);
    }
    EXPECT_NE(senere, foerste);
  }
}

}  // namespace

namespace {

// A kept game's dice are taken back only from their whole state, with nothing after it but
// blanks: a state with more after it is some other text, and the dice keep rolling as they did.
TEST(Terning, TilstandMedMereEfterAfvises) {
  const std::string tilstand = Terningmotor(17).tilstand();
  const std::pair<std::string, bool> tekster[] = {
      {tilstand, true},         {tilstand + "  ", true},
      {tilstand + " 5", false}, {tilstand + " " + tilstand, false},
      {"5 " + tilstand, false}, {tilstand.substr(0, tilstand.rfind(' ')), false},
  };
  for (const auto& [tekst, gyldig] : tekster) {
    SCOPED_TRACE(tekst.substr(tekst.size() > 40 ? tekst.size() - 40 : 0));
    EXPECT_EQ(Terningmotor::erTilstand(tekst), gyldig);
    Terningmotor genoprettet(99);
    EXPECT_EQ(genoprettet.genopret(tekst), gyldig);
    Terningmotor forventet(99);
    if (gyldig) forventet.genopret(tilstand);
    EXPECT_EQ(genoprettet.rul(1000000), forventet.rul(1000000));
  }
}

}  // namespace
