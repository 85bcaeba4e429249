#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "fortaeller/Manuskript.h"

namespace {

using fortaeller::Linjeart;
using fortaeller::Optager;
using fortaeller::Tekstart;

// A script's lines reach the game as a pipe gives them: a CR before the line end is dropped, the
// last line counts without its line end, and then the input has ended.
TEST(Fortaeller, ManuskriptLaeserSomEtRoer) {
  std::istringstream ind("Ja\r\n\r\nsidste");
  Optager f(&ind);
  EXPECT_EQ(forloeb::straks(f.laesLinje(Linjeart::jaNej)), "Ja");
  EXPECT_EQ(forloeb::straks(f.laesLinje(Linjeart::svar)), "");
  EXPECT_EQ(forloeb::straks(f.laesLinje(Linjeart::kommando)), "sidste");
  EXPECT_EQ(forloeb::straks(f.laesLinje(Linjeart::kommando)), std::nullopt);
  Optager udenInd;
  EXPECT_EQ(forloeb::straks(udenInd.laesLinje(Linjeart::navn)), std::nullopt);
}

// Every piece keeps its kind; the loader's dots join the label before them, and only they: two
// pieces of any other kind in a row stay two. A pause is a piece without text, and the text of all
// is what a pipe would read.
TEST(Fortaeller, OptagerenHolderArterne) {
  std::istringstream ind("Nej\n");
  Optager f(&ind);
  f(Tekstart::indlaesning) << "\nHent:";
  f.fortael(Tekstart::indlaesning, ".");
  f.fortael(Tekstart::indlaesning, ".");
  f(Tekstart::rumbeskrivelse) << "\nRum: " << 2 << " stuer";
  f.fortael(Tekstart::prosa, "\nDu rammer.");
  f.fortael(Tekstart::prosa, "\nRotten d\xf8r.");
  f.pause();
  EXPECT_EQ(forloeb::straks(f.spoerg("Hvile? ", Linjeart::jaNej)), "Nej");
  const std::vector<Optager::Stykke> forventet = {{Tekstart::indlaesning, "\nHent:.."},
                                                  {Tekstart::rumbeskrivelse, "\nRum: 2 stuer"},
                                                  {Tekstart::prosa, "\nDu rammer."},
                                                  {Tekstart::prosa, "\nRotten d\xf8r."},
                                                  {Tekstart::pause, ""},
                                                  {Tekstart::spoergsmaal, "Hvile? "}};
  EXPECT_EQ(f.stykker(), forventet);
  EXPECT_EQ(f.tag(), "\nHent:..\nRum: 2 stuer\nDu rammer.\nRotten d\xf8r.Hvile? ");
  EXPECT_EQ(f.tekst(), "");
}

// The page is told each piece by its kind's name, and lays out and reads each kind its own way
// (web/side/): every kind has the name the page knows it by, none another's.
TEST(Fortaeller, HverArtHarSitNavn) {
  const std::pair<Tekstart, std::string_view> navne[] = {
      {Tekstart::prosa, "prosa"},
      {Tekstart::rumnavn, "rumnavn"},
      {Tekstart::rumbeskrivelse, "rumbeskrivelse"},
      {Tekstart::udgange, "udgange"},
      {Tekstart::personer, "personer"},
      {Tekstart::monstre, "monstre"},
      {Tekstart::ting, "ting"},
      {Tekstart::separator, "separator"},
      {Tekstart::boks, "boks"},
      {Tekstart::liste, "liste"},
      {Tekstart::prompt, "prompt"},
      {Tekstart::spoergsmaal, "spoergsmaal"},
      {Tekstart::indlaesning, "indlaesning"},
      {Tekstart::verdensfejl, "verdensfejl"},
      {Tekstart::pause, "pause"},
  };
  // Each kind once, in the order they are declared, the last being the pause.
  for (std::size_t i = 0; i < std::size(navne); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(navne[i].first), i);
    EXPECT_EQ(fortaeller::navn(navne[i].first), navne[i].second);
  }
  EXPECT_EQ(navne[std::size(navne) - 1].first, Tekstart::pause);
}

}  // namespace
