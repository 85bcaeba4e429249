// The world author's map: every room and every exit of the shipped world is on it, each exit
// exactly once; a small world shows the marks, the notes and the two kinds of passage exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Felt.h"
#include "Hjaelp.h"
#include "Tegning.h"
#include "Verden.h"
#include "Verdensbygger.h"
#include "Verdenskort.h"

namespace {

using Udgang = std::tuple<int, std::string, int>;

std::unique_ptr<Verden> skibetVerden(Terningmotor& motor) {
  test::FangUd ud;
  test::FangUd stille;
  return Verden::fraMappe(ud, motor, RUVOVUD_DAT);
}

std::vector<Udgang> udgangeIVerden(const Verden& verden) {
  std::vector<Udgang> alle;
  const Katalog<Felt>& rum = verden.rum();
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const Felt* til = rum[i]->udgang(d);
      if (til == rum[i]) continue;
      std::size_t j = 0;
      while (rum[j] != til) ++j;
      alle.emplace_back(static_cast<int>(i), Felt::kRetningsOrd[d], static_cast<int>(j));
    }
  }
  std::sort(alle.begin(), alle.end());
  return alle;
}

// The exits the map draws: a passage both ways stands for two.
std::vector<Udgang> udgangePaaKort(const std::string& dot) {
  static const std::regex kant(R"(^  r(\d+) -> r(\d+) \[(.*)\];$)");
  static const std::regex ord(R"((taillabel|headlabel|label)="([a-z]+)\")");
  std::vector<Udgang> alle;
  std::istringstream linjer(dot);
  for (std::string linje; std::getline(linjer, linje);) {
    std::smatch m;
    if (!std::regex_match(linje, m, kant)) continue;
    const int fra = std::stoi(m[1]);
    const int til = std::stoi(m[2]);
    const std::string egenskaber = m[3];
    for (std::sregex_iterator i(egenskaber.begin(), egenskaber.end(), ord), slut; i != slut; ++i) {
      if ((*i)[1] == "headlabel") {
        alle.emplace_back(til, (*i)[2], fra);
      } else {
        alle.emplace_back(fra, (*i)[2], til);
      }
    }
  }
  std::sort(alle.begin(), alle.end());
  return alle;
}

TEST(Verdenskort, DetSkibedeKortHarHvertRumOgHverUdgangEenGang) {
  Terningmotor motor;
  const auto verden = skibetVerden(motor);
  const std::string dot = verdenskort::somDot(*verden);
  for (std::size_t i = 0; i < verden->rum().stoerrelse(); ++i) {
    const std::string start =
        "  r" + std::to_string(i) + " [label=\"" + std::to_string(verden->rum().id(i)) + ": ";
    EXPECT_NE(dot.find(start), std::string::npos) << start;
  }
  const std::vector<Udgang> forventet = udgangeIVerden(*verden);
  EXPECT_GT(forventet.size(), verden->rum().stoerrelse());
  EXPECT_EQ(udgangePaaKort(dot), forventet);
}

TEST(Verdenskort, MaerkerNoterOgGange) {
  Terningmotor motor;
  test::Verdensfiler f;
  f.verden =
      "1;Gang;b;0;0;2;0;0;0;0;\n"
      "2;Hal \"Store\";b;1;3;0;0;0;0;1;\n"
      "3;K\xe6lder;b;0;0;0;0;0;0;0;\n"
      "3000;Himlen;b;0;0;0;0;0;0;0;\n";
  f.monstre = test::monsterLinje(7, "ork", 1);
  f.mlink = "7;3;\n";
  f.npcer = test::npcLinje("Ole", 2, 7, 3);
  const std::string dot = verdenskort::somDot(*test::bygVerden(motor, f).verden);
  // The start room stands at the origin, a room north of it one compass step up the page, a room
  // east of it one step right; heaven, which no exit reaches, to the right of them all.
  for (const char* linje : {
           "  r0 [label=\"1: Gang\", pos=\"0,2.2!\"];\n",
           "  r1 [label=\"2: Hal \\\"Store\\\"\\n[start, sikkert]\\nPersoner: Ole\", "
           "style=\"rounded,filled\", fillcolor=\"#cdeccd\", penwidth=3, pos=\"0,0!\"];\n",
           "  r2 [label=\"3: K\xc3\xa6lder\\nMonstre: 2 x ork\", pos=\"3.4,0!\"];\n",
           "  r3 [label=\"3000: Himlen\\n[himmel]\", style=\"rounded,filled\", "
           "fillcolor=\"#f6e27a\", pos=\"6.8,0!\"];\n",
           "  r0 -> r1 [dir=none, taillabel=\"syd\", headlabel=\"nord\"];\n",
           "  r1 -> r2 [label=\"ost\", style=dashed];\n",
       }) {
    EXPECT_NE(dot.find(linje), std::string::npos) << linje << "\nin:\n" << dot;
  }
}

// West is left and down is on the lower diagonal; a room no exit leads to is marked, an exit to a
// missing room leads to a note of it, and items are listed only when asked for.
TEST(Verdenskort, UdlaegningFejlOgTing) {
  const test::TempMappe mappe;
  std::filesystem::create_directory(mappe.sti() / "dat");
  mappe.skriv("dat/verden.csv",
              "3000;Himlen;b;0;0;0;0;0;2;1;\n"
              "2;Kro;b;0;0;0;4;3000;5;1;\n"
              "4;Vej;b;0;2;0;99;0;0;0;\n"
              "5;Kaelder;b;0;0;0;0;2;0;0;\n"
              "6;Taarn;b;0;0;0;0;0;0;0;\n");
  mappe.skriv("dat/ting.csv", "1;seddel;b;2;\n1;seddel;b;2;\n");
  const std::filesystem::path dat = mappe.sti() / "dat";
  const std::string med = verdenskort::somDot(dat, {.ting = true});
  for (const char* linje : {
           "  r1 [label=\"2: Kro\\n[start, sikkert]\\nTing: 2 x seddel\", "
           "style=\"rounded,filled\", "
           "fillcolor=\"#cdeccd\", penwidth=3, pos=\"0,0!\"];\n",
           "  r2 [label=\"4: Vej\", pos=\"-3.4,0!\"];\n",
           "  r3 [label=\"5: Kaelder\", pos=\"-1.7,-1.1!\"];\n",
           "  r4 [label=\"6: Taarn\\n[kan ikke n\xc3\xa5s]\", style=\"rounded,dashed,filled\", "
           "fillcolor=\"#e4e4e4\", fontcolor=\"#555555\", pos=",
           "  mangler0 [label=\"rum 99 findes ikke\", shape=note, color=\"#c0392b\", "
           "fontcolor=\"#c0392b\", pos=\"-6.8,0!\"];\n",
           "  r2 -> mangler0 [taillabel=\"vest\", color=\"#c0392b\"",
           "  forklaring [",
       }) {
    EXPECT_NE(med.find(linje), std::string::npos) << linje << "\nin:\n" << med;
  }
  EXPECT_EQ(verdenskort::somDot(dat, {}).find("Ting:"), std::string::npos);
}

#ifdef RUVOVUD_GRAPHVIZ
TEST(Verdenskort, TegnesSomSvgMedHvertRumOgHverGang) {
  Terningmotor motor;
  const auto verden = skibetVerden(motor);
  const std::string dot = verdenskort::somDot(*verden);
  std::string svg;
  ASSERT_EQ(tegning::tegn(dot, "svg", svg), "");

  for (std::size_t i = 0; i < verden->rum().stoerrelse(); ++i) {
    const std::string knude = "<title>r" + std::to_string(i) + "</title>";
    EXPECT_NE(svg.find(knude), std::string::npos) << knude;
  }
  static const std::regex kant(R"(^  r(\d+) -> r(\d+) )");
  std::istringstream linjer(dot);
  int kanter = 0;
  for (std::string linje; std::getline(linjer, linje);) {
    std::smatch m;
    if (!std::regex_search(linje, m, kant)) continue;
    ++kanter;
    const std::string titel = "<title>r" + m[1].str() + "&#45;&gt;r" + m[2].str() + "</title>";
    EXPECT_NE(svg.find(titel), std::string::npos) << titel;
  }
  EXPECT_GT(kanter, 0);
}

TEST(Verdenskort, UkendtBilledformatGiverEnForklaring) {
  std::string billede;
  EXPECT_NE(tegning::tegn("digraph { a -> b }", "ingenting", billede), "");
}
#endif

}  // namespace
