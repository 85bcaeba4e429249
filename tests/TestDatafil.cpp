// Data file conventions. One line is cut into fields closed by ';'; a file is read line
// by line, with the progress label and one dot per line.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Datafil.h"
#include "Datakilde.h"
#include "Hjaelp.h"

namespace {

// Every line a reader hands over, as the first `antal` text fields and whether they are closed.
struct Post {
  // True when the line closed at least `antal` fields.
  bool hel;
  std::vector<std::string> felter;
};

// Runs laesLinjer over the file and records each line's closed-field flag and the text of its
// first `antal` fields, with room for 16 separators per line by default.
std::vector<Post> laesAlt(const std::string& sti, int antal, int kapacitet = 16) {
  std::vector<Post> poster;
  laesLinjer(sti, kapacitet, [&](const Linje& l) {
    Post p{l.harFelter(antal), {}};
    for (int k = 0; k < antal; ++k) p.felter.push_back(l.tekst(k));
    poster.push_back(p);
  });
  return poster;
}

// ---- One line ---------------------------------------------------------------------------------

TEST(DatafilLinje, FeltetFoerFoersteSeparatorOgFelterneMellemSeparatorerne) {
  // Each field is the text up to its closing ';', untrimmed, and tal reads the same field as a
  // number.
  const Linje l("12;Sverd;en kniv;", 16);
  EXPECT_TRUE(l.harFelter(3));
  EXPECT_EQ(l.tekst(0), "12");
  EXPECT_EQ(l.tekst(1), "Sverd");
  EXPECT_EQ(l.tekst(2), "en kniv");
  EXPECT_EQ(l.tal(0), 12);
}

// harFelter(n) holds when the line has at least n separators. "a;b;c" has two, so fields 0 and 1
// exist and field 2 does not, and asking for 0 fields always holds.
TEST(DatafilLinje, EtFeltFindesKunNaarDetsSeparatorLukkerDet) {
  const Linje l("a;b;c", 16);
  EXPECT_TRUE(l.harFelter(0));
  EXPECT_TRUE(l.harFelter(1));
  EXPECT_TRUE(l.harFelter(2));
  EXPECT_FALSE(l.harFelter(3));
  EXPECT_EQ(l.tekst(1), "b");
  // The text after the last ';' is no field: it reads as empty text and as 0.
  EXPECT_EQ(l.tekst(2), "");
  // In "1;5" the '5' follows the last separator, so tal(1) is 0.
  const Linje tal("1;5", 16);
  EXPECT_EQ(tal.tal(0), 1);
  EXPECT_EQ(tal.tal(1), 0);
}

TEST(DatafilLinje, EnLinjeUdenSeparatorHarIngenFelter) {
  // Without a ';' not even field 0 exists, so it reads empty even though the line is not.
  const Linje l("ingen separator her", 16);
  EXPECT_TRUE(l.harFelter(0));
  EXPECT_FALSE(l.harFelter(1));
  EXPECT_EQ(l.tekst(0), "");
  EXPECT_EQ(l.tal(0), 0);
  const Linje tom("", 16);
  EXPECT_FALSE(tom.harFelter(1));
  EXPECT_EQ(tom.tekst(0), "");
}

TEST(DatafilLinje, NegativtFeltnummerErIntetFelt) {
  const Linje l("1;2;", 16);
  // A negative index reads as a missing field, yet harFelter with a negative count holds just like
  // harFelter(0).
  EXPECT_EQ(l.tekst(-1), "");
  EXPECT_EQ(l.tal(-1), 0);
  EXPECT_TRUE(l.harFelter(-3));
}

TEST(DatafilLinje, TekstfelterBevarerBlanktegn) {
  // Leading and trailing spaces and tabs stay in the field text.
  const Linje l("  Sverd ; en skarp kniv  ;\t;", 16);
  EXPECT_EQ(l.tekst(0), "  Sverd ");
  EXPECT_EQ(l.tekst(1), " en skarp kniv  ");
  EXPECT_EQ(l.tekst(2), "\t");
}

TEST(DatafilLinje, ToSeparatorerIEnRaekkeGiverEtTomtFelt) {
  // ";;7;;" has four separators: fields 0, 1 and 3 are empty and read 0, and field 2 reads 7.
  const Linje l(";;7;;", 16);
  EXPECT_TRUE(l.harFelter(4));
  EXPECT_EQ(l.tekst(0), "");
  EXPECT_EQ(l.tekst(1), "");
  EXPECT_EQ(l.tal(0), 0);
  EXPECT_EQ(l.tal(1), 0);
  EXPECT_EQ(l.tal(2), 7);
  EXPECT_EQ(l.tekst(3), "");
}

TEST(DatafilLinje, TalfelterLaesesSomAtoi) {
  // A number may start with whitespace and a '+' or '-' sign and stops at the first non-digit
  // ("12abc" reads 12). No digits reads 0, and values out of range saturate at INT_MAX or INT_MIN.
  const Linje l("12abc; 7;-3;abc;;+4;2147483648;-2147483649;", 16);
  EXPECT_EQ(l.tal(0), 12);
  EXPECT_EQ(l.tal(1), 7);
  EXPECT_EQ(l.tal(2), -3);
  EXPECT_EQ(l.tal(3), 0);
  EXPECT_EQ(l.tal(4), 0);
  EXPECT_EQ(l.tal(5), 4);
  EXPECT_EQ(l.tal(6), INT_MAX);
  EXPECT_EQ(l.tal(7), INT_MIN);
}

TEST(DatafilLinje, EkstraKolonnerOgTekstEfterSidsteSeparatorIgnoreres) {
  // Fields beyond those asked for are harmless, and "hale\r" after the last separator is no field.
  // In "4;Dolk;\r" the CR is such leftover text, so field 1 stays "Dolk" and a third field does
  // not exist.
  const Linje l("1;2;3;mere;endnu mere;hale\r", 16);
  EXPECT_TRUE(l.harFelter(3));
  EXPECT_EQ(l.tal(0), 1);
  EXPECT_EQ(l.tal(1), 2);
  EXPECT_EQ(l.tal(2), 3);
  const Linje cr("4;Dolk;\r", 16);
  EXPECT_EQ(cr.tekst(1), "Dolk");
  EXPECT_FALSE(cr.harFelter(3));
}

TEST(DatafilLinje, EnSeparatorITekstenFlytterDeFoelgendeFelter) {
  // There is no quoting: a ';' inside a description splits it and moves every later field up by
  // one, so "kniv" lands in field 3 (read as 0) and 5 in field 4.
  const Linje l("1;Sverd; skarpt;kniv;5;", 16);
  EXPECT_EQ(l.tekst(1), "Sverd");
  EXPECT_EQ(l.tekst(2), " skarpt");
  EXPECT_EQ(l.tekst(3), "kniv");
  EXPECT_EQ(l.tal(3), 0);
  EXPECT_EQ(l.tal(4), 5);
}

TEST(DatafilLinje, SeparatortabellenGemmerHoejstSinKapacitet) {
  // Only the first `kapacitet` separators are kept. With 4, "1;2;3;4;5;6;" has fields 0 to 3, and
  // field 4 reads 0 even though its text is in the line. A capacity of 0 keeps none.
  const Linje l("1;2;3;4;5;6;", 4);
  EXPECT_TRUE(l.harFelter(4));
  EXPECT_FALSE(l.harFelter(5));
  EXPECT_EQ(l.tal(3), 4);
  EXPECT_EQ(l.tal(4), 0);
  EXPECT_EQ(l.tekst(5), "");

  const Linje to("a;b;c;", 2);
  EXPECT_TRUE(to.harFelter(2));
  EXPECT_FALSE(to.harFelter(3));
  EXPECT_EQ(to.tekst(1), "b");
  EXPECT_EQ(to.tekst(2), "");

  const Linje ingen("a;b;", 0);
  EXPECT_FALSE(ingen.harFelter(1));
  EXPECT_EQ(ingen.tekst(0), "");
}

TEST(DatafilLinje, BytesTagesSomDeStaar) {
  // Bytes above 0x7F and control bytes come back unchanged, with no decoding.
  const std::string latin1 = "R\370d k\345be \346ble";
  const std::string tekst = "7;" + latin1 + ";\x01\xff;";
  const Linje l(tekst, 16);
  EXPECT_EQ(l.tekst(1), latin1);
  EXPECT_EQ(l.tekst(2), "\x01\xff");
}

TEST(DatafilLinje, NulTegnIEnLinjeAfslutterIkkeFeltet) {
  // The string_view's length bounds the text, not a NUL, so the NUL stays inside field 0.
  const Linje l(std::string_view("a\0b;c;", 6), 16);
  EXPECT_EQ(l.tekst(0), std::string("a\0b", 3));
  EXPECT_EQ(l.tekst(1), "c");
}

// ---- A file, line by line ------------------------------------------------------------------

TEST(DatafilLaesLinjer, TreLinjerMedAfsluttendeLinjeskiftGiverTrePoster) {
  test::TempMappe mappe;
  const auto sti = mappe.skriv("tre.csv", "1;a;\n2;b;\n3;c;\n");
  const auto poster = laesAlt(sti, 2);
  ASSERT_EQ(poster.size(), 3u);
  EXPECT_EQ(poster[0].felter, (std::vector<std::string>{"1", "a"}));
  EXPECT_EQ(poster[1].felter, (std::vector<std::string>{"2", "b"}));
  EXPECT_EQ(poster[2].felter, (std::vector<std::string>{"3", "c"}));
}

TEST(DatafilLaesLinjer, SidsteLinjeUdenLinjeskiftLaesesAlligevel) {
  test::TempMappe mappe;
  // A last line without a newline still arrives as a whole post.
  const auto sti = mappe.skriv("uden.csv", "1;a;\n2;b;");
  const auto poster = laesAlt(sti, 2);
  ASSERT_EQ(poster.size(), 2u);
  EXPECT_TRUE(poster[1].hel);
  EXPECT_EQ(poster[1].felter, (std::vector<std::string>{"2", "b"}));
}

TEST(DatafilLaesLinjer, FoersteLinjeErEnPostSomAlleAndre) {
  test::TempMappe mappe;
  // The header line is not skipped, and its "ID" reads as 0.
  const auto sti = mappe.skriv("titel.csv", "ID;Navn;\n5;Orm;\n");
  std::vector<int> ider;
  laesLinjer(sti, 16, [&](const Linje& l) { ider.push_back(l.tal(0)); });
  EXPECT_EQ(ider, (std::vector<int>{0, 5}));
}

TEST(DatafilLaesLinjer, TomLinjeIMidtenErEnPostUdenFelter) {
  test::TempMappe mappe;
  // An empty line is still handed over, just with no fields.
  const auto sti = mappe.skriv("hul.csv", "1;a;\n\n3;c;\n");
  const auto poster = laesAlt(sti, 2);
  ASSERT_EQ(poster.size(), 3u);
  EXPECT_TRUE(poster[0].hel);
  EXPECT_FALSE(poster[1].hel);
  EXPECT_TRUE(poster[2].hel);
}

TEST(DatafilLaesLinjer, EtEnkeltLinjeskiftErEnTomPost) {
  test::TempMappe mappe;
  // A lone newline is one empty line, not zero lines.
  const auto sti = mappe.skriv("nl.csv", "\n");
  const auto poster = laesAlt(sti, 1);
  ASSERT_EQ(poster.size(), 1u);
  EXPECT_FALSE(poster[0].hel);
}

TEST(DatafilLaesLinjer, ManglendeOgTomFilLaesesSomTomme) {
  test::TempMappe mappe;
  // A missing file and an empty file both give no calls to the handler.
  EXPECT_TRUE(laesAlt((mappe.sti() / "findes-ikke.csv").string(), 1).empty());
  EXPECT_TRUE(laesAlt(mappe.skriv("tom.csv", ""), 1).empty());
}

TEST(DatafilLaesLinjer, WindowsLinjeskiftEfterSidsteSeparatorGoerIntet) {
  test::TempMappe mappe;
  // Each CR sits after the last separator, so the fields are unaffected.
  const auto sti = mappe.skriv("crlf.csv", "1;Dolk;\r\n2;Sverd;\r\n");
  const auto poster = laesAlt(sti, 2);
  ASSERT_EQ(poster.size(), 2u);
  EXPECT_EQ(poster[0].felter, (std::vector<std::string>{"1", "Dolk"}));
  EXPECT_EQ(poster[1].felter, (std::vector<std::string>{"2", "Sverd"}));
}

TEST(DatafilLaesLinjer, BytesOmdannesIkke) {
  test::TempMappe mappe;
  // The 0x1A byte in the middle is kept like any other and reading goes on past it.
  const std::string latin1 = "Br\370d og \346bler \x1a slut";
  const auto sti = mappe.skriv("latin1.csv", "1;" + latin1 + ";\n");
  const auto poster = laesAlt(sti, 2);
  ASSERT_EQ(poster.size(), 1u);
  EXPECT_EQ(poster[0].felter[1], latin1);
}

TEST(DatafilLaesLinjer, KapacitetenGivesVidereTilHverLinje) {
  test::TempMappe mappe;
  // Capacity 4 reaches every Linje, so field 4 reads 0 and harFelter(5) fails.
  const auto sti = mappe.skriv("kap.csv", "1;2;3;4;5;\n");
  std::vector<int> vaerdier;
  bool femte = true;
  laesLinjer(sti, 4, [&](const Linje& l) {
    for (int k = 0; k < 5; ++k) vaerdier.push_back(l.tal(k));
    femte = l.harFelter(5);
  });
  EXPECT_EQ(vaerdier, (std::vector<int>{1, 2, 3, 4, 0}));
  EXPECT_FALSE(femte);
}

TEST(DatafilLaesLinjer, LangeLinjerLaesesHele) {
  test::TempMappe mappe;
  // A 100000-byte field arrives whole and the next line is intact, so line length is not capped by
  // a fixed buffer.
  const std::string lang(100000, 'x');
  const auto sti = mappe.skriv("lang.csv", "1;" + lang + ";\n2;y;\n");
  const auto poster = laesAlt(sti, 2);
  ASSERT_EQ(poster.size(), 2u);
  EXPECT_EQ(poster[0].felter[1], lang);
  EXPECT_EQ(poster[1].felter[1], "y");
}

// ---- The loading progress -----------------------------------------------------------------

TEST(DatafilDelDatafil, EnPrikForHverLinjeEfterLinjeskiftOgLabel) {
  // delDatafil writes a newline and the label, then one dot per line. "1;a;\n\nkun tekst\n2;b" has
  // four lines, since the empty line, a line with no separator and an unterminated last line all
  // count, so it prints four dots. Empty text prints only the newline and the label.
  const struct {
    const char* tekst;
    const char* label;
    std::string udskrift;
    int linjer;
  } tilfaelde[] = {
      {"1;a;\n2;b;\n3;c;\n", "Rustning:", "\nRustning:...", 3},
      {"", "Vaaben:", "\nVaaben:", 0},
      {"1;a;\n2;b;", "Indlaeser NPC'er: ", "\nIndlaeser NPC'er: ..", 2},
      {"1;a;\n\nkun tekst\n2;b", "Hent:", "\nHent:....", 4},
  };
  for (const auto& t : tilfaelde) {
    test::FangUd ud;
    int antal = 0;
    delDatafil(ud, t.tekst, t.label, 16, [&](const Linje&) { ++antal; });
    EXPECT_EQ(ud.tekst(), t.udskrift) << t.tekst;
    EXPECT_EQ(antal, t.linjer) << t.tekst;
  }
}

TEST(DatafilDelDatafil, PrikkenSkrivesFoerLinjenBehandles) {
  test::FangUd ud;
  std::vector<std::string> undervejs;
  // Each dot is written before the handler runs, so the handler sees "\nLink:." on the first line
  // and its own output lands between the dots.
  delDatafil(ud, "1;a;\n2;b;\n", "Link:", 16, [&](const Linje& l) {
    undervejs.push_back(ud.tekst());
    ud(fortaeller::Tekstart::prosa) << "[" << l.tekst(1) << "]";
  });
  EXPECT_EQ(undervejs, (std::vector<std::string>{"\nLink:.", "\nLink:.[a]."}));
  EXPECT_EQ(ud.tekst(), "\nLink:.[a].[b]");
}

TEST(DatafilDelDatafil, HaandtererenFaarDeSammeFelterSomLaesLinjer) {
  test::FangUd ud;
  std::vector<std::string> set;
  // With capacity 2, tal(0) skips the leading space and stops at the next one, giving 3. Field 1
  // keeps its spaces, and the "x" after the last ';' leaves only two fields.
  delDatafil(ud, " 3 ; Orm ;x\n", "L:", 2, [&](const Linje& l) {
    set.push_back(std::to_string(l.tal(0)));
    set.push_back(l.tekst(1));
    set.push_back(l.harFelter(3) ? "3" : "2");
  });
  EXPECT_EQ(set, (std::vector<std::string>{"3", " Orm ", "2"}));
}

TEST(DatafilDelLinjer, LinjerneNummereresFraEtOgSerIndITeksten) {
  const std::string tekst = "a;\n\nb;c;";
  std::vector<int> numre;
  std::vector<const char*> starter;
  // Lines are numbered from 1, and the empty line counts. felt(0) is a view into the text itself:
  // the third line "b;c;" starts 4 bytes in, after "a;\n\n".
  delLinjer(tekst, 16, [&](const Linje& l) {
    numre.push_back(l.nummer());
    starter.push_back(l.felt(0).data());
  });
  EXPECT_EQ(numre, (std::vector<int>{1, 2, 3}));
  // The fields are cut where they lie in the file's text, not copied.
  EXPECT_EQ(starter[0], tekst.data());
  EXPECT_EQ(starter[2], tekst.data() + 4);
}

// ---- Where the files come from --------------------------------------------------------------

TEST(Datakilde, MappeOgTeksterGiverHeleFilenByteForByte) {
  test::TempMappe mappe;
  // The explicit length of 16 keeps the embedded NUL, alongside a byte above 0x7F and a CRLF.
  const std::string indhold(
      "1;R\xf8"
      "d;\r\n\0;x\n2;y",
      16);
  mappe.skriv("a.csv", indhold);
  const Datakilde fraMappe = Datakilde::fraMappe(mappe.sti());
  // Both sources must return the same bytes, return empty text for an unknown name, and give
  // hent's result the name it was asked for.
  const Datakilde fraTekster = Datakilde::fraTekster({{"a.csv", indhold}});
  for (const Datakilde* kilde : {&fraMappe, &fraTekster}) {
    EXPECT_EQ(kilde->tekst("a.csv"), indhold);
    EXPECT_EQ(kilde->tekst("findes-ikke.csv"), "");
    const Filtekst fil = kilde->hent("a.csv");
    EXPECT_EQ(fil.navn, "a.csv");
    EXPECT_EQ(fil.tekst, indhold);
  }
  // Without a folder a name is a path of its own.
  EXPECT_EQ(Datakilde::fraMappe({}).tekst((mappe.sti() / "a.csv").string()), indhold);
  // A folder where a file was expected reads as an empty file.
  std::filesystem::create_directory(mappe.sti() / "mappe.csv");
  EXPECT_EQ(fraMappe.tekst("mappe.csv"), "");
}

}  // namespace
