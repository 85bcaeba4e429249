/*
 * Checks the single row a world load prints. Indlaesningsraekke takes each piece the loader writes
 * through stykke() and returns what to show: the heading at the first file header, one dot per
 * header, nothing for the loader's own dots or bare line breaks, and a line break before the ready
 * line that closes the row. aaben() and viserIntet() report that state, and afbrudt() makes the
 * next header start the row anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fortaeller/Indlaesningsraekke.h"

namespace {

// Feeds the pieces in order to one fresh row and joins what each call returns, so the result is
// exactly the text a player sees.
std::string raekkeFor(const std::vector<std::string>& stykker) {
  fortaeller::Indlaesningsraekke raekke;
  std::string ud;
  for (const std::string& s : stykker) ud += raekke.stykke(s);
  return ud;
}

// The pieces a load tells, as the game's loader tells them, and the one row a player sees.
TEST(Indlaesningsraekke, EnPrikForHverFilOgKlarPaaRaekkenUnder) {
  const struct {
    const char* navn;
    std::vector<std::string> stykker;
    std::string raekke;
  } tilfaelde[] = {
      {"en hel indlaesning",
       {"\n", "\nHent:", ".", ".", ".", "\nLink:", ".", "\nRustning:", "\n", "verden er klar!\n"},
       "Indl\xe6ser verden ...\nverden er klar!\n"},
      {"mange linjer giver ingen flere prikker",
       {"\nHent:", ".", ".", ".", ".", ".", ".", ".", ".", ".", "verden er klar!\n"},
       "Indl\xe6ser verden .\nverden er klar!\n"},
      {"intet foer det foerste stykke", {}, ""},
  };
  for (const auto& t : tilfaelde) EXPECT_EQ(raekkeFor(t.stykker), t.raekke) << t.navn;
}

TEST(Indlaesningsraekke, AabenIndtilRaekkenErSlutOgIgenEfterEnAfbrydelse) {
  fortaeller::Indlaesningsraekke raekke;
  EXPECT_FALSE(raekke.aaben());
  EXPECT_EQ(raekke.stykke("\nHent:"), "Indl\xe6ser verden .");
  EXPECT_TRUE(raekke.aaben());
  EXPECT_TRUE(raekke.viserIntet("."));
  EXPECT_FALSE(raekke.viserIntet("\nLink:"));
  raekke.afbrudt();
  EXPECT_FALSE(raekke.viserIntet("."));
  // After the interruption, the next header reopens the row with its heading, as if nothing had
  // been shown yet.
  EXPECT_EQ(raekke.stykke("\nLink:"), "Indl\xe6ser verden .");
  EXPECT_EQ(raekke.stykke("verden er klar!\n"), "\nverden er klar!\n");
  EXPECT_FALSE(raekke.aaben());
  // The row closed on the previous call, so the same ready line now comes without a leading line
  // break.
  EXPECT_EQ(raekke.stykke("verden er klar!\n"), "verden er klar!\n") << "after an interruption";
}

}  // namespace
