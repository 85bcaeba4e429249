#include <gtest/gtest.h>

#include <sstream>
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

// Every piece keeps its kind; the loader's dots join the label before them, a pause is a piece
// without text, and the text of all is what a pipe would read.
TEST(Fortaeller, OptagerenHolderArterne) {
  std::istringstream ind("Nej\n");
  Optager f(&ind);
  f(Tekstart::indlaesning) << "\nHent:";
  f.fortael(Tekstart::indlaesning, ".");
  f.fortael(Tekstart::indlaesning, ".");
  f(Tekstart::rumbeskrivelse) << "\nRum: " << 2 << " stuer";
  f.pause();
  EXPECT_EQ(forloeb::straks(f.spoerg("Hvile? ", Linjeart::jaNej)), "Nej");
  const std::vector<Optager::Stykke> forventet = {{Tekstart::indlaesning, "\nHent:.."},
                                                  {Tekstart::rumbeskrivelse, "\nRum: 2 stuer"},
                                                  {Tekstart::pause, ""},
                                                  {Tekstart::spoergsmaal, "Hvile? "}};
  EXPECT_EQ(f.stykker(), forventet);
  EXPECT_EQ(f.tag(), "\nHent:..\nRum: 2 stuerHvile? ");
  EXPECT_EQ(f.tekst(), "");
}

}  // namespace
