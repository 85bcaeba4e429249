// The console layer's layout of the game's text for a window: rows as on the 80-column console,
// broken at blanks, then fitted to a narrower window by words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Rammer.h"
#include "Skaerm.h"

namespace {

const std::string kSeparator = ">" + std::string(78, '-') + "<";
// A box 28 characters wide: a border with a title, a short row, an empty one, a long one.
const std::string kBoks = std::string(12, '*') + " hj " + std::string(12, '*') + "\n" + "* a kort" +
                          std::string(19, ' ') + "*\n" + "*" + std::string(26, ' ') + "*\n" +
                          "* et ord to ord tre ord ni *\n" + std::string(28, '*') + "\n";
// Sixteen words, 79 characters: one short of a console row.
std::string seksten(const std::string& ord) {
  std::string tekst = ord;
  for (int i = 1; i < 16; ++i) tekst += " " + ord;
  return tekst;
}

struct Tilfaelde {
  const char* navn;
  std::vector<std::string> bidder;  // written one after another, each shown at once
  int bredde;
  std::string forventet;
};

class SkaermOpstilling : public testing::TestWithParam<Tilfaelde> {};

TEST_P(SkaermOpstilling, GiverRaekkerne) {
  const Tilfaelde& t = GetParam();
  konsol::Skaerm skaerm;
  std::string ud;
  for (const std::string& bid : t.bidder) ud += skaerm.opstil(bid, t.bredde);
  EXPECT_EQ(ud, t.forventet);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, SkaermOpstilling,
    testing::Values(
        Tilfaelde{"UdgangeEfterSeparatorenIEtBredtVindue",
                  {"\n" + kSeparator + "Udgange  : | nord\n"},
                  100,
                  "\n" + kSeparator + "\nUdgange  : | nord\n"},
        Tilfaelde{"SeparatorenTegnesTilEtSmaltVinduesBredde",
                  {kSeparator + "Udgange  : | nord"},
                  60,
                  ">" + std::string(58, '-') + "<\nUdgange  : | nord"},
        Tilfaelde{"EnStregAfStjernerTegnesTilVinduesBredde",
                  {std::string(79, '*') + "\nnaeste"},
                  40,
                  std::string(40, '*') + "\nnaeste"},
        Tilfaelde{"EtLangtOrdMedStregerBrydesStadigHaardt",
                  {"--" + std::string(50, 'x') + "--"},
                  40,
                  "--" + std::string(38, 'x') + "\n" + std::string(12, 'x') + "--"},
        Tilfaelde{"EnStregIEtBredtVindueRoresIkke", {kSeparator}, 100, kSeparator},
        Tilfaelde{"LangLinjeBrydesVedSidsteBlanke",
                  {seksten("abcd") + " efgh ijkl\n"},
                  100,
                  seksten("abcd") + "\nefgh ijkl\n"},
        Tilfaelde{"KonsolraekkenBrydesIgenEfterOrdISmaltVindue",
                  {seksten("abcd") + " efgh\n"},
                  60,
                  std::string(seksten("abcd"), 0, 59) + "\n" + std::string(seksten("abcd"), 60) +
                      "\nefgh\n"},
        Tilfaelde{"LinjePaaPraecisEnRaekkeGiverIngenTomRaekke",
                  {std::string(80, 'x') + "\nnaeste\n"},
                  80,
                  std::string(80, 'x') + "\nnaeste\n"},
        Tilfaelde{"OrdLaengereEndEnRaekkeBrydesHaardt",
                  {"kort " + std::string(100, 'y')},
                  100,
                  "kort\n" + std::string(80, 'y') + "\n" + std::string(20, 'y')},
        Tilfaelde{"BlankeVedBruddetForsvinder",
                  {std::string(78, 'a') + "   bb"},
                  100,
                  std::string(78, 'a') + "\nbb"},
        Tilfaelde{"TegnTaellesIkkeBytes",
                  {std::string(80, '\xe6') + "\xf8"},
                  100,
                  std::string(80, '\xe6') + "\n\xf8"},
        Tilfaelde{"TabulatorGaarTilNaesteOttende",
                  {"ab\tc\n12345678\td"},
                  100,
                  "ab      c\n12345678        d"},
        // The blanks before a tab count: it goes to the eighth column after them.
        Tilfaelde{"TabulatorEfterBlanke",
                  {"ab  \tc\n \tx\nabcdefg  \th\n12345678 \ti"},
                  100,
                  "ab      c\n        x\nabcdefg" + std::string(9, ' ') + "h\n12345678" +
                      std::string(8, ' ') + "i"},
        // Blanks wider than the row: between words the row breaks; at the start of a row they
        // fill it and the word begins the next; before the cursor they end the row.
        Tilfaelde{
            "BlankeBredereEndRaekkenMellemOrd", {"a" + std::string(100, ' ') + "b"}, 100, "a\nb"},
        Tilfaelde{
            "BlankeBredereEndRaekkenFoerstIRaekken", {std::string(100, ' ') + "b"}, 100, "\nb"},
        Tilfaelde{"BlankeBredereEndRaekkenFoerMarkoeren",
                  {"a" + std::string(100, ' '), "b"},
                  100,
                  "a\nb"},
        Tilfaelde{"BlankeBredereEndVinduetFoerstIRaekken",
                  {std::string(15, ' ') + "b"},
                  10,
                  std::string(10, ' ') + "\nb"},
        Tilfaelde{
            "BlankeBredereEndVinduetMellemOrd", {"a" + std::string(15, ' ') + "b"}, 10, "a\nb"},
        // Blanks before the cursor that reach the edge exactly still fit the row.
        Tilfaelde{"BlankeFoerMarkoerenTilRaekkensKant",
                  {std::string(77, 'a') + "   ", "b"},
                  100,
                  std::string(77, 'a') + "   \nb"},
        Tilfaelde{"StyretegnVisesSomSpoergsmaalstegn", {"a\x1b[2Jb\rc\x85\x7f"}, 100, "a?[2Jb?c??"},
        Tilfaelde{"BlankeForMarkoerenVisesStraks",
                  {"hvad skal navnet vaere: ", "Karl\n"},
                  100,
                  "hvad skal navnet vaere: Karl\n"},
        Tilfaelde{"FortsaettelseEfterVisningBrydesSomEtNytOrd",
                  {std::string(78, 'a') + " b", "cd"},
                  100,
                  std::string(78, 'a') + " b\ncd"},
        // A box 28 wide in a window of 20: its borders, its rows and what it holds stay a box.
        Tilfaelde{"EnBoksForblivEnBoksISmaltVindue",
                  {kBoks},
                  20,
                  "******** hj ********\n"
                  "* a kort           *\n"
                  "*                  *\n"
                  "* et ord to ord    *\n"
                  "* tre ord ni       *\n" +
                      std::string(20, '*') + "\n"},
        Tilfaelde{"EnBoksDerPasserRoeresIkke", {kBoks}, 28, kBoks},
        // Rows that just fit: the text and a blank before the frame, words that fill the inside.
        Tilfaelde{"RammensTekstFylderPraecisRaekken",
                  {"* ab cd" + std::string(6, ' ') + "*\n* ab cd ef" + std::string(3, ' ') + "*\n"},
                  9,
                  "* ab cd *\n* ab cd *\n* ef    *\n"},
        // Only rows that are framed: a row that ran on from an earlier write is no box row.
        Tilfaelde{"EnRaekkeDerFortsaetterErIngenRamme",
                  {"*", "* " + std::string(16, 'x') + " *\n"},
                  15,
                  "**\n" + std::string(15, 'x') + "\nx *\n"},
        Tilfaelde{"BreddeNulErKonsollensBredde",
                  {std::string(81, 'z')},
                  0,
                  std::string(80, 'z') + "\nz"}),
    [](const testing::TestParamInfo<Tilfaelde>& info) { return std::string(info.param.navn); });

TEST(Skaerm, AktuelRaekkeErTekstenFraSidsteLinjeskift) {
  konsol::Skaerm skaerm;
  skaerm.opstil("\nUdgange  : | nord\n\n10/10>", 60);
  EXPECT_EQ(skaerm.aktuelRaekke(), "10/10>");
  skaerm.opstil("Du fornemmer fare", 60);
  EXPECT_EQ(skaerm.aktuelRaekke(), "10/10>Du fornemmer fare");
  // A prompt that the window wraps: the cursor's row is the last part.
  skaerm.opstil(
      " i omr\xe5"
      "det, er du sikker paa du vil vile her (Ja/Nej)? ",
      60);
  EXPECT_EQ(skaerm.aktuelRaekke(), "vile her (Ja/Nej)? ");
}

TEST(Skaerm, NyRaekkeBegynderForfraEfterSpillerensLinje) {
  konsol::Skaerm skaerm;
  skaerm.opstil(std::string(70, 'p'), 100);
  skaerm.nyRaekke();
  EXPECT_EQ(skaerm.aktuelRaekke(), "");
  // Without the new row these twenty characters would have broken the console's row.
  EXPECT_EQ(skaerm.opstil(std::string(20, 'q'), 100), std::string(20, 'q'));
}

TEST(Skaerm, FoelgerEtVindueDerSkifterBredde) {
  konsol::Skaerm skaerm;
  EXPECT_EQ(skaerm.opstil("een to tre fire\n", 100), "een to tre fire\n");
  EXPECT_EQ(skaerm.opstil("een to tre fire\n", 7), "een to\ntre\nfire\n");
  // A row already longer than the narrowed window ends before the next word.
  skaerm.opstil("abcdefghij", 100);
  EXPECT_EQ(skaerm.opstil(" k", 8), "\nk");
}

}  // namespace

// A box's row in its parts, as the page is given it: the parts put together are the row, and the
// frame is never part of the text.
struct Boksdele {
  const char* raekke;
  const char* ramme;
  const char* venstre;
  const char* titel;
  const char* indhold;
  const char* hoejre;
};

class BoksraekkeIDele : public testing::TestWithParam<Boksdele> {};

TEST_P(BoksraekkeIDele, DelerRaekkenHvorRammenGaar) {
  const Boksdele& t = GetParam();
  const konsol::Boksraekke dele = konsol::iDele(t.raekke);
  EXPECT_EQ(dele.ramme, t.ramme);
  EXPECT_EQ(dele.venstre, t.venstre);
  EXPECT_EQ(dele.titel, t.titel);
  EXPECT_EQ(dele.indhold, t.indhold);
  EXPECT_EQ(dele.hoejre, t.hoejre);
  EXPECT_EQ(std::string(dele.ramme) + std::string(dele.venstre) + std::string(dele.titel) +
                std::string(dele.indhold) + std::string(dele.hoejre),
            t.raekke);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, BoksraekkeIDele,
    testing::Values(Boksdele{"*****", "*****", "", "", "", ""},
                    Boksdele{"***** hjaelp *****", "", "*****", " hjaelp ", "", "*****"},
                    Boksdele{"* u <Ting>   undersoeger en ting.  *", "", "* ", "",
                             "u <Ting>   undersoeger en ting.", "  *"},
                    Boksdele{"*                *", "", "* ", "", "", "               *"},
                    Boksdele{"* tal*", "", "* ", "", "tal", "*"},
                    Boksdele{"Navn    : Anna", "", "", "", "Navn    : Anna", ""},
                    Boksdele{"", "", "", "", "", ""}));
