#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Felt.h"
#include "Hjaelp.h"
#include "Ting.h"
#include "Verdensbygger.h"

namespace {

using test::Kort;

template <typename F>
std::string udskriftAf(F&& f) {
  test::FangUd ud;
  f();
  return ud.tekst();
}

TEST(Listning, UdgangeVisesIRetningsordenOgKunDeFaktiske) {
  Kort k;
  Felt* a = k.nyt();
  Felt* b = k.nyt();
  EXPECT_EQ(udskriftAf([&] { a->udsUdgange(); }), "Udgange  :");

  Kort::link(a, test::kNed, b);
  Kort::link(a, test::kNord, b);
  Kort::link(a, test::kSyd, a);  // an exit back to the room itself is none
  EXPECT_EQ(udskriftAf([&] { a->udsUdgange(); }), "Udgange  : | nord | ned");

  for (int d = 0; d < 6; ++d) Kort::link(a, d, b);
  EXPECT_EQ(udskriftAf([&] { a->udsUdgange(); }),
            "Udgange  : | nord | ost | syd | vest | op | ned");
}

TEST(Listning, TomListeSkriverIntet) {
  Kort k;
  Felt* f = k.nyt();
  EXPECT_EQ(udskriftAf([&] {
              f->udsNpc();
              f->udsVaesen();
              f->udsTing();
            }),
            "");
}

TEST(Listning, TingGrupperesEfterFoersteForekomstOgStoreBogstaverTaeller) {
  const struct {
    std::vector<std::string> navne;
    std::string liste;
  } tilfaelde[] = {
      {{"Sv\xe6rd"}, "\nTing     : | Sv\xe6rd"},
      {{"Svaerd", "Skjold", "Svaerd", "Svaerd"}, "\nTing     : | (x3) Svaerd | Skjold"},
      {{"Sten", "sten", "Sten ", "Sten"}, "\nTing     : | (x2) Sten | sten | Sten "},
      {{"a", "b", "c", "b", "a", "b"}, "\nTing     : | (x2) a | (x3) b | c"},
      {std::vector<std::string>(12, "x"), "\nTing     : | (x12) x"},
  };
  for (const auto& t : tilfaelde) {
    Kort k;
    Felt* f = k.nyt();
    std::vector<std::unique_ptr<Ting>> ting;
    for (const std::string& navn : t.navne) {
      ting.push_back(std::make_unique<Ting>(navn, "", Ting::kAlmindelig));
      f->indsaetTing(ting.back().get());
    }
    EXPECT_EQ(udskriftAf([&] { f->udsTing(); }), t.liste);
  }
}

TEST(Listning, RumvisningMedPersonerOgMonstreAfEnArt) {
  Kort k;
  Felt* f = k.nyt();
  Felt* g = k.nyt();
  Kort::link(f, test::kNord, g);
  Kort::link(f, test::kNed, g);
  k.person(f, "Bo");
  k.person(f, "Al");
  for (int i = 0; i < 3; ++i) Kort::monster(f, "Ork");

  const std::string ud = udskriftAf([&] {
    f->udsUdgange();
    std::cout << std::endl;
    f->udsNpc();
    f->udsVaesen();
    f->udsTing();
  });
  EXPECT_EQ(ud,
            "Udgange  : | nord | ned\n"
            "\nPersoner : | Bo | Al"
            "\nMonstre  : | (x3) Ork");
}

TEST(Listning, MonstreGrupperesEfterArtOgPersonerEfterNavn) {
  Kort k;
  Felt* f = k.nyt();
  Kort::monster(f, "Ork");
  Kort::monster(f, "Rotte");
  Kort::monster(f, "Ork");
  k.person(f, "Bo");
  k.person(f, "Bo");
  EXPECT_EQ(udskriftAf([&] { f->udsVaesen(); }), "\nMonstre  : | (x2) Ork | Rotte");
  EXPECT_EQ(udskriftAf([&] { f->udsNpc(); }), "\nPersoner : | (x2) Bo");
}

TEST(Listning, BeskrivelseOgOversigt) {
  Felt tom("", "", false);
  Felt fuld(" Titel", "En m\xf8rk hule ", false);
  EXPECT_EQ(udskriftAf([&] { tom.udsBeskrivelse(); }), "\nRum: ");
  EXPECT_EQ(udskriftAf([&] { fuld.udsBeskrivelse(); }), "\nRum: En m\xf8rk hule ");
  EXPECT_EQ(udskriftAf([&] { fuld.udsOversigt(); }), "\nRum:  Titel");
}

}  // namespace
