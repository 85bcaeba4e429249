// Worlds saved in UTF-8 read as their Latin-1 twins; every Latin-1 world reads byte for byte as it
// stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Datakilde.h"
#include "Filkodning.h"
#include "Hjaelp.h"
#include "Tegnsaet.h"
#include "tjek/Verdenstjek.h"

namespace {

namespace fs = std::filesystem;
using filkodning::Kodning;

TEST(Filkodning, LaeserHverKodningSomLatin1) {
  struct Tilfaelde {
    const char* navn;
    std::string bytes;
    std::string tekst;
    Kodning kodning;
    bool maerke;
  };
  const std::vector<Tilfaelde> alle = {
      {"ASCII", "1;Stuen;b;\r\n", "1;Stuen;b;\r\n", Kodning::ascii, false},
      {"Latin-1", "Du v\xe5gner p\xe5 kroen\n", "Du v\xe5gner p\xe5 kroen\n", Kodning::latin1,
       false},
      {"UTF-8", "Du v\xc3\xa5gner p\xc3\xa5 kroen\n", "Du v\xe5gner p\xe5 kroen\n", Kodning::utf8,
       false},
      {"UTF-8 med maerke", "\xef\xbb\xbf\xc3\x86g;\n", "\xc6g;\n", Kodning::utf8, true},
      {"ASCII med maerke",
       "\xef\xbb\xbf"
       "3000;Himlen;\n",
       "3000;Himlen;\n", Kodning::utf8, true},
      {"Latin-1 med maerke", "\xef\xbb\xbf\xe6;\n", "\xe6;\n", Kodning::latin1, true},
      {"maerket midt i er et tegn uden for Latin-1", "a\xef\xbb\xbf", "a?", Kodning::utf8, false},
      {"et tegn uden for Latin-1", "5 \xe2\x82\xac og \xf0\x9f\x90\x80", "5 ? og ?", Kodning::utf8,
       false},
      // Not UTF-8, so Latin-1 as they stand: an overlong slash, a surrogate, a sequence cut short,
      // a byte beyond U+10FFFF.
      {"for lang", "\xc0\xaf\xe6", "\xc0\xaf\xe6", Kodning::latin1, false},
      {"for lang i tre bytes", "\xe0\x80\xaf", "\xe0\x80\xaf", Kodning::latin1, false},
      {"for lang i fire bytes", "\xf0\x80\x80\xaf", "\xf0\x80\x80\xaf", Kodning::latin1, false},
      {"surrogat", "\xed\xa0\x80", "\xed\xa0\x80", Kodning::latin1, false},
      {"afbrudt", "\xc3\xa5\xc3", "\xc3\xa5\xc3", Kodning::latin1, false},
      {"for stor", "\xf4\x90\x80\x80", "\xf4\x90\x80\x80", Kodning::latin1, false},
      {"tom", "", "", Kodning::ascii, false},
  };
  for (const Tilfaelde& t : alle) {
    SCOPED_TRACE(t.navn);
    const filkodning::Afkodet a = filkodning::somLatin1(t.bytes);
    EXPECT_EQ(a.tekst, t.tekst);
    EXPECT_EQ(a.kodning, t.kodning);
    EXPECT_EQ(a.byteordensmaerke, t.maerke);
  }
}

// Each line that lost a character is named once, by its first such character.
TEST(Filkodning, NavngiverLinjenMedEtTegnUdenForLatin1) {
  const filkodning::Afkodet a =
      filkodning::somLatin1("ok\n\xe2\x82\xac \xe2\x82\xac\n\xc3\xa6\n\xe2\x80\x94\n");
  ASSERT_EQ(a.erstatninger.size(), 2u);
  EXPECT_EQ(a.erstatninger[0].linje, 2);
  EXPECT_EQ(a.erstatninger[0].tegn, U'\u20ac');
  EXPECT_EQ(a.erstatninger[1].linje, 4);
  EXPECT_EQ(a.erstatninger[1].tegn, U'\u2014');
}

// Every world the project ships or tests with is Latin-1 or ASCII, and must read as it stands;
// the test worlds' UTF-8 twins (folders ending in -utf8) are the exception that proves it.
TEST(Filkodning, ProjektetsVerdenerLaesesByteForByte) {
  const fs::path rod = fs::path(RUVOVUD_DAT).parent_path();
  int filer = 0;
  for (const fs::path& mappe : {rod / "dat", rod / "tests"}) {
    for (const auto& fil : fs::recursive_directory_iterator(mappe)) {
      const fs::path dat = fil.path().parent_path();
      if (!fil.is_regular_file() || dat.filename() != "dat") continue;
      if (dat.parent_path().filename().string().ends_with("-utf8")) continue;
      SCOPED_TRACE(fil.path().string());
      const std::string bytes = laesHeleFilen(fil.path());
      EXPECT_EQ(Datakilde::fraMappe(fil.path().parent_path()).tekst(fil.path().filename().string()),
                bytes);
      EXPECT_NE(filkodning::somLatin1(bytes).kodning, Kodning::utf8);
      ++filer;
    }
  }
  EXPECT_GE(filer, 12);
}

// The shipped world saved in UTF-8, a byte-order mark before every other file, reads as the
// Latin-1 files do and checks as clean, the encoding said once for the world, in its summary.
TEST(Filkodning, EnVerdenIUtf8ErSomSinLatin1Tvilling) {
  const fs::path dat(RUVOVUD_DAT);
  const test::TempMappe tvilling;
  fs::create_directory(tvilling.sti() / "dat");
  std::vector<std::string> navne;
  bool maerke = false;
  for (const auto& fil : fs::directory_iterator(dat)) {
    const std::string navn = fil.path().filename().string();
    navne.push_back(navn);
    tvilling.skriv("dat/" + navn, (maerke ? "\xef\xbb\xbf" : "") +
                                      tegnsaet::latin1TilUtf8(laesHeleFilen(fil.path())));
    maerke = !maerke;
  }
  const Datakilde latin1 = Datakilde::fraMappe(dat);
  const Datakilde utf8 = Datakilde::fraMappe(tvilling.sti() / "dat");
  for (const std::string& navn : navne) {
    SCOPED_TRACE(navn);
    EXPECT_EQ(utf8.tekst(navn), latin1.tekst(navn));
  }
  const tjek::Resultat r = tjek::tjekMappe(tvilling.sti());
  EXPECT_EQ(tjek::udgangsstatus(r, true), 0);
  for (const tjek::Fund& f : r.fund) ADD_FAILURE() << f.fil << ": " << f.tekst;
  const auto tegnsaet = std::count_if(r.oversigt.begin(), r.oversigt.end(), [](const auto& l) {
    return l.starts_with("tegns\xc3\xa6t: UTF-8 i ");
  });
  EXPECT_EQ(tegnsaet, 1);
}

}  // namespace
