// The history of typed commands kept between games, and the Latin-1/UTF-8 conversion its file
// and the terminal use.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Historik.h"
#include "Hjaelp.h"
#include "Tegnsaet.h"

namespace {

namespace fs = std::filesystem;

// XDG_DATA_HOME is used only when it is an absolute path; a null, empty or relative value falls
// back to the home folder's .local/share, and with no usable home folder either the path is empty.
TEST(Historik, StandardStiFoelgerXdgOgHjemmemappen) {
  using konsol::Historik;
  EXPECT_EQ(Historik::standardSti("/data", "/hjem"), fs::path("/data/ruvovud/historik"));
  EXPECT_EQ(Historik::standardSti(nullptr, "/hjem"),
            fs::path("/hjem/.local/share/ruvovud/historik"));
  // A relative XDG_DATA_HOME is no folder to trust.
  EXPECT_EQ(Historik::standardSti("data", "/hjem"),
            fs::path("/hjem/.local/share/ruvovud/historik"));
  EXPECT_EQ(Historik::standardSti("", "/hjem"), fs::path("/hjem/.local/share/ruvovud/historik"));
  EXPECT_EQ(Historik::standardSti(nullptr, nullptr), fs::path());
  EXPECT_EQ(Historik::standardSti(nullptr, ""), fs::path());
}

// The folders ny/mappe do not exist beforehand, so saving has to create them; the file is read
// back only after the first history has gone out of scope.
TEST(Historik, GemmesSomUtf8OgLaesesIgenSomLatin1) {
  const test::TempMappe mappe;
  const fs::path fil = mappe.sti() / "ny" / "mappe" / "historik";
  {
    konsol::Historik historik(fil);
    EXPECT_TRUE(historik.linjer().empty());
    historik.tilfoej("g nord");
    historik.tilfoej("tal S\xf8ren");
  }
  // Latin-1 \xf8 is one byte in memory and becomes the two bytes \xc3\xb8 on disk, one line per
  // command.
  EXPECT_EQ(test::laesFil(fil), "g nord\ntal S\xc3\xb8ren\n");
  const konsol::Historik igen(fil);
  EXPECT_EQ(igen.linjer(), (std::vector<std::string>{"g nord", "tal S\xf8ren"}));
}

// Only an empty line or a repeat of the line just before it is dropped, so se, se, empty, stat, se
// keeps se, stat, se.
TEST(Historik, TomLinjeOgGentagelseGemmesIkke) {
  const test::TempMappe mappe;
  konsol::Historik historik(mappe.sti() / "historik");
  historik.tilfoej("se");
  historik.tilfoej("se");
  historik.tilfoej("");
  historik.tilfoej("stat");
  historik.tilfoej("se");
  EXPECT_EQ(historik.linjer(), (std::vector<std::string>{"se", "stat", "se"}));
}

TEST(Historik, HoejstTusindLinjerDeNyesteBliver) {
  const test::TempMappe mappe;
  std::string mange;
  // Each line ends in \r\n and is followed by an empty line, so reading must strip the carriage
  // return and skip the blanks; 1200 lines kept from linje 200 on means kMaksLinjer is 1000.
  for (int i = 0; i < 1200; ++i) mange += "linje " + std::to_string(i) + "\r\n\n";
  const fs::path fil = mappe.skriv("historik", mange);
  konsol::Historik historik(fil);
  ASSERT_EQ(historik.linjer().size(), konsol::Historik::kMaksLinjer);
  EXPECT_EQ(historik.linjer().front(), "linje 200");
  // One more line pushes out the oldest, and reading the file again gives the same list, so the
  // file is cut to the cap as well.
  historik.tilfoej("ny");
  ASSERT_EQ(historik.linjer().size(), konsol::Historik::kMaksLinjer);
  EXPECT_EQ(historik.linjer().front(), "linje 201");
  EXPECT_EQ(konsol::Historik(fil).linjer(), historik.linjer());
}

TEST(Historik, VokserForbiLoftetDeAeldsteGaar) {
  // An empty path gives a history that lives in memory only.
  konsol::Historik historik({});
  const auto linje = [](std::size_t i) { return "linje " + std::to_string(i); };
  for (std::size_t i = 0; i < konsol::Historik::kMaksLinjer; ++i) historik.tilfoej(linje(i));
  ASSERT_EQ(historik.linjer().size(), konsol::Historik::kMaksLinjer);
  EXPECT_EQ(historik.linjer().front(), linje(0));
  for (std::size_t i = konsol::Historik::kMaksLinjer; i < konsol::Historik::kMaksLinjer + 3; ++i) {
    historik.tilfoej(linje(i));
    ASSERT_EQ(historik.linjer().size(), konsol::Historik::kMaksLinjer);
    // At i equal to kMaksLinjer the front is linje 1, so each new line drops exactly one old one.
    EXPECT_EQ(historik.linjer().front(), linje(i + 1 - konsol::Historik::kMaksLinjer));
    EXPECT_EQ(historik.linjer().back(), linje(i));
  }
}

TEST(Historik, FilDerIkkeKanLaesesEllerSkrivesSpringesOver) {
  const test::TempMappe mappe;
  // A folder where the file should be cannot be read; a file where a folder should be stops
  // the writing. Neither is an error the player sees.
  fs::create_directory(mappe.sti() / "mappe");
  konsol::Historik mappeHistorik(mappe.sti() / "mappe");
  EXPECT_TRUE(mappeHistorik.linjer().empty());
  EXPECT_NO_THROW(mappeHistorik.tilfoej("se"));
  // The history's folder would have to be the regular file fil, which must be left untouched.
  const fs::path blokeret = fs::path(mappe.skriv("fil", "x")) / "historik";
  konsol::Historik historik(blokeret);
  EXPECT_NO_THROW(historik.tilfoej("se"));
  EXPECT_EQ(historik.linjer(), std::vector<std::string>{"se"});
  EXPECT_EQ(test::laesFil(mappe.sti() / "fil"), "x");
}

TEST(Tegnsaet, Latin1OgUtf8FraOgTil) {
  using tegnsaet::latin1TilUtf8;
  using tegnsaet::utf8TilLatin1;
  EXPECT_EQ(latin1TilUtf8("a\xe6\xf8\xe5\xff"), "a\xc3\xa6\xc3\xb8\xc3\xa5\xc3\xbf");
  EXPECT_EQ(utf8TilLatin1("a\xc3\xa6\xc3\xb8\xc3\xa5\xc3\xbf"), "a\xe6\xf8\xe5\xff");
  // Outside Latin-1, broken, cut short or overlong: '?' each, and the next character survives.
  EXPECT_EQ(utf8TilLatin1("\xe2\x82\xac!"), "?!");
  EXPECT_EQ(utf8TilLatin1("\xf0\x9f\x98\x80x"), "?x");
  EXPECT_EQ(utf8TilLatin1("\xc3x"), "?x");
  EXPECT_EQ(utf8TilLatin1("\xa6x"), "?x");
  EXPECT_EQ(utf8TilLatin1("\xc1\x81x"), "?x");
  EXPECT_EQ(utf8TilLatin1("x\xc3"), "x?");
}

}  // namespace
