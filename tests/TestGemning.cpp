#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "Hjaelp.h"
#include "Prompt.h"
#include "Spiller.h"
#include "Terning.h"
#include "Verden.h"
#include "Version.h"
#include "gem/GemPlatform.h"
#include "gem/Gemning.h"
#include "gem/Sha256.h"
#include "gem/Spilstand.h"

namespace {

const std::string kDat = RUVOVUD_DAT;
const std::string kAndenVerden(64, '0');

// The shipped world and a player who has played a little: moved, fought, levelled, taken up
// items, so that a save has something of every kind to keep.
struct Spil {
  explicit Spil(const std::string& kommandoer = "") {
    const test::FangUd stille;
    verden = Verden::fraMappe(kDat);
    spiller = std::make_unique<Spiller>("Ole \xc6g", 1, 20, 1, 10, kDat + "/level.csv");
    if (!kommandoer.empty()) {
      const test::GivInd ind(kommandoer);
      Prompt spil(verden.get(), spiller.get());
    }
  }
  // The whole state as text; equal texts are equal games.
  std::string stand() const {
    return gem::skriv(gem::tagStand(*verden, *spiller, levende), *verden, kAndenVerden);
  }
  std::unique_ptr<Verden> verden;
  std::unique_ptr<Spiller> spiller;
  bool levende = true;
};

const std::string kEventyr =
    "zfreadgx\nzfreadgx\nb kofte\ng ned\na\na\na\na\ng op\nhvil\nNej\ng ned\ng syd\na\na\n";

std::string laesFil(const std::filesystem::path& sti) {
  std::ifstream ind(sti, std::ios::binary);
  return {std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
}

// The save with its check line made anew, as a careful hand would after an edit.
std::string signer(const std::string& tekst) {
  const std::string krop = tekst.substr(0, tekst.rfind("kontrol "));
  return krop + "kontrol " + gem::sha256(krop) + "\n";
}

// The text with the first match of the pattern `fra` replaced.
std::string erstat(const std::string& tekst, const std::string& fra, const std::string& til) {
  const std::regex moenster(fra);
  EXPECT_TRUE(std::regex_search(tekst, moenster)) << fra;
  return std::regex_replace(tekst, moenster, til, std::regex_constants::format_first_only);
}

TEST(Sha256, KendteVaerdier) {
  const struct {
    std::string data;
    const char* digest;
  } tilfaelde[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& t : tilfaelde) {
    EXPECT_EQ(gem::sha256(t.data), t.digest);
    // Fed in uneven pieces, the digest is the same.
    gem::Sha256 s;
    for (std::size_t i = 0; i < t.data.size(); i += 37)
      s.tilfoej(std::string_view(t.data).substr(i, 37));
    EXPECT_EQ(s.hex(), t.digest);
  }
}

TEST(Terning, TilstandenGivesTilbageOgRullerSomFoer) {
  Terning::saa(11);
  const Terning t;
  t.slaa(6);
  const std::string tilstand = Terning::gemTilstand();
  std::vector<int> foerste;
  for (int i = 0; i < 20; ++i) foerste.push_back(t.slaa(20));
  EXPECT_FALSE(Terning::genopretTilstand("1 2 3"));
  EXPECT_FALSE(Terning::genopretTilstand("-" + tilstand));
  ASSERT_TRUE(Terning::genopretTilstand(tilstand));
  std::vector<int> igen;
  for (int i = 0; i < 20; ++i) igen.push_back(t.slaa(20));
  EXPECT_EQ(igen, foerste);
}

TEST(Spilstand, EtSpilKommerTilbageSomDetStod) {
  Terning::saa(3);
  const Spil spillet(kEventyr);
  const std::string tekst =
      gem::skriv(gem::tagStand(*spillet.verden, *spillet.spiller, false), *spillet.verden, "d");
  Terning::saa(99);
  Spil nyt;
  const gem::Laesning l = gem::laes(tekst, *nyt.verden, "d");
  ASSERT_TRUE(l.stand) << l.fejl;
  gem::saetStand(*l.stand, *nyt.verden, *nyt.spiller, nyt.levende);
  EXPECT_FALSE(nyt.levende);
  nyt.levende = true;
  EXPECT_EQ(nyt.stand(), spillet.stand());
  EXPECT_EQ(nyt.spiller->hentNavn(), "Ole \xc6g");
  EXPECT_EQ(nyt.spiller->hentNiveau(), spillet.spiller->hentNiveau());
}

// Every way a save can be wrong is refused with its reason, and nothing is read from it.
TEST(Spilstand, EnForkertGemningAfvisesMedSinGrund) {
  Terning::saa(3);
  const Spil spil(kEventyr);
  const std::string god =
      gem::skriv(gem::tagStand(*spil.verden, *spil.spiller, true), *spil.verden, "d");
  ASSERT_TRUE(gem::laes(god, *spil.verden, "d").stand);
  auto vend = [&god](std::size_t i) {
    std::string t = god;
    t[i] ^= 0x04;
    return t;
  };
  const struct {
    const char* navn;
    std::string tekst;
    const char* grund;
  } tilfaelde[] = {
      {"tom", "", "ikke et gemt spil"},
      {"noget andet", "verden;rum;\n", "ikke et gemt spil"},
      {"afkortet midt i", god.substr(0, god.size() / 2), "afkortet"},
      {"afkortet i kontrollinjen", god.substr(0, god.size() - 10), "afkortet"},
      {"uden sidste linjeskift", god.substr(0, god.size() - 1), "afkortet"},
      {"vendt bit i terningen", vend(god.find("terning ") + 20), "kontrolsummen"},
      {"vendt bit i et rum", vend(god.find("rum nr=3")), "kontrolsummen"},
      {"vendt bit i kontrolsummen", vend(god.size() - 5), "kontrolsummen"},
      {"nyere format", erstat(god, "format 1\n", "format 2\n"), "formatet '2'"},
      {"ulovligt tegn", signer(erstat(god, "navn=Ole", "navn=\rOle")), "ulovligt tegn"},
      {"tal uden for int", signer(erstat(god, " mod=[0-9]+", " mod=99999999999")),
       "'mod' skal vaere et tal"},
      {"verdensur 0", signer(erstat(god, "verdensur [0-9]+", "verdensur 0")), "'verdensur'"},
      {"levende 2", signer(erstat(god, "levende 1", "levende 2")), "'levende'"},
      {"intet rum", signer(erstat(god, "aktuelt-rum [0-9]+", "aktuelt-rum 999")), "'aktuelt-rum'"},
      {"negativ tid", signer(erstat(god, "rum nr=1 tik=", "rum nr=1 tik=-")), "'tik'"},
      {"ukendt ting", signer(erstat(god, "ting=t6", "ting=t600")), "ingen ting 't600'"},
      {"rustning i haanden", signer(erstat(god, "hoejre=-", "hoejre=r0")), "passer ikke i hoejre"},
      {"en person for lidt", signer(erstat(god, "personer=0\n", "personer=-\n")),
       "personer, ikke 0"},
      {"ugyldigt \\-tegn", signer(erstat(god, "navn=Ole", "navn=\\\\q")), "ugyldigt"},
      {"et rum for meget",
       signer(god.substr(0, god.rfind("kontrol ")) +
              "rum nr=0 tik=0 ting=- personer=-\nkontrol x\n"),
       "mere end"},
      {"en linje mangler", signer(erstat(god, "levende 1\n", "")), "linje 5"},
  };
  for (const auto& t : tilfaelde) {
    const gem::Laesning l = gem::laes(t.tekst, *spil.verden, "d");
    EXPECT_FALSE(l.stand) << t.navn;
    EXPECT_NE(l.fejl.find(t.grund), std::string::npos) << t.navn << ": " << l.fejl;
  }
  const gem::Laesning anden = gem::laes(god, *spil.verden, "e");
  EXPECT_FALSE(anden.stand);
  EXPECT_NE(anden.fejl.find("anden verden"), std::string::npos) << anden.fejl;
}

// A save names the version of the game that wrote it, for whoever reads the file; a save of the
// same format loads whichever version wrote it, also one from before versions were named.
TEST(Spilstand, VersionenNaevnesOgHindrerIkkeHentning) {
  Terning::saa(3);
  const Spil spil(kEventyr);
  const std::string god =
      gem::skriv(gem::tagStand(*spil.verden, *spil.spiller, true), *spil.verden, "d");
  EXPECT_NE(god.find("\nformat 1\nversion " + std::string(version::kNummer) + "\nverden d\n"),
            std::string::npos)
      << god.substr(0, 80);
  const struct {
    const char* navn;
    std::string tekst;
  } tilfaelde[] = {
      {"anden version", signer(erstat(god, "version [^\n]+", "version 0.9.7-test"))},
      {"uden version", signer(erstat(god, "version [^\n]+\n", ""))},
  };
  for (const auto& t : tilfaelde) {
    Spil hentet;
    const gem::Laesning l = gem::laes(t.tekst, *hentet.verden, "d");
    ASSERT_TRUE(l.stand) << t.navn << ": " << l.fejl;
    gem::saetStand(*l.stand, *hentet.verden, *hentet.spiller, hentet.levende);
    EXPECT_EQ(hentet.stand(), spil.stand()) << t.navn;
  }
}

// A Gemmer over a fresh folder, for a game of the shipped world.
struct MedGemmer : Spil {
  explicit MedGemmer(const std::string& kommandoer = kEventyr) : Spil(kommandoer) {}
  test::TempMappe mappe;
  gem::Gemmer gemmer{*verden, kDat, mappe.sti() / "gemmer"};
  std::filesystem::path fil(const std::string& navn) const { return mappe.sti() / "gemmer" / navn; }
};

TEST(Gemmer, GemOgHentBringerSpilletTilbage) {
  MedGemmer s;
  EXPECT_EQ(s.gemmer.gem("", *s.spiller, s.levende), "Spillet er gemt som \"spil\".");
  EXPECT_EQ(s.gemmer.gem("Tur \xe5"
                         "en",
                         *s.spiller, s.levende),
            "Spillet er gemt som \"Tur \xe5"
            "en\".");
  EXPECT_TRUE(std::filesystem::exists(s.fil(reinterpret_cast<const char*>(u8"Tur åen.gem"))));
  const std::string gemt = s.stand();
  {
    const test::FangUd stille;
    const test::GivInd ind("g op\ng ned\na\nzfreadgx\n");
    Prompt mere(s.verden.get(), s.spiller.get());
  }
  ASSERT_NE(s.stand(), gemt);
  EXPECT_EQ(s.gemmer.hent("", *s.spiller, s.levende), "Spillet \"spil\" er hentet.");
  EXPECT_EQ(s.stand(), gemt);
  EXPECT_EQ(s.gemmer.hent("ingen", *s.spiller, s.levende),
            "Der er intet gemt spil ved navn \"ingen\".");
}

// A save that cannot be used is named, left where it is, byte for byte, and changes nothing.
TEST(Gemmer, EnDaarligFilNaevnesOgRoeresIkke) {
  MedGemmer s;
  ASSERT_EQ(s.gemmer.gem("", *s.spiller, s.levende), "Spillet er gemt som \"spil\".");
  const std::string god = laesFil(s.fil("spil.gem"));
  std::string vendt = god;
  vendt[god.size() / 2] ^= 1;
  const std::string andenVerden =
      gem::skriv(gem::tagStand(*s.verden, *s.spiller, true), *s.verden, kAndenVerden);
  const struct {
    const char* navn;
    std::string indhold;
    const char* grund;
  } tilfaelde[] = {
      {"afkortet", god.substr(0, 300), "afkortet"},
      {"vendt bit", vendt, "kontrolsummen"},
      {"anden verden", andenVerden, "anden verden"},
      {"andet format", erstat(god, "format 1", "format 7"), "format"},
  };
  test::GivInd intet("");
  for (const auto& t : tilfaelde) {
    const std::string foer = s.stand();
    std::ofstream(s.fil("daarlig.gem"), std::ios::binary) << t.indhold;
    const std::string svar = s.gemmer.hent("daarlig", *s.spiller, s.levende);
    EXPECT_EQ(svar.rfind("daarlig.gem kan ikke hentes: ", 0), 0u) << t.navn << ": " << svar;
    EXPECT_NE(svar.find(t.grund), std::string::npos) << t.navn << ": " << svar;
    EXPECT_EQ(s.stand(), foer) << t.navn;
    EXPECT_EQ(laesFil(s.fil("daarlig.gem")), t.indhold) << t.navn;
  }
}

TEST(Gemmer, EtNavnKanKunNaevneEnFilIMappen) {
  MedGemmer s("");
  const std::filesystem::path gemmer = s.mappe.sti() / "gemmer";
  std::filesystem::create_directories(gemmer);
  const std::string navne[] = {"../../x",
                               "..",
                               "/tmp/x",
                               "a/b",
                               "a\\b",
                               " ",
                               " a",
                               "a\x01"
                               "b",
                               "a\x1b[2J",
                               "a.gem",
                               "con",
                               "LPT1",
                               "a:b",
                               std::string(41, 'a')};
  for (const std::string& navn : navne) {
    EXPECT_EQ(s.gemmer.gem(navn, *s.spiller, s.levende), gem::navnetsFejl(navn)) << navn;
    EXPECT_FALSE(gem::navnetsFejl(navn).empty()) << navn;
    EXPECT_EQ(s.gemmer.hent(navn, *s.spiller, s.levende), gem::navnetsFejl(navn)) << navn;
  }
  EXPECT_TRUE(std::filesystem::is_empty(gemmer));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.mappe.sti()), {}), 1);
  EXPECT_EQ(gem::navnetsFejl(std::string(40, 'a')), "");
  EXPECT_EQ(gem::navnetsFejl("Min tur_2-\xf8"), "");
}

// A folder that cannot be written to gives a message, and the game goes on as it was.
TEST(Gemmer, EnMappeDerIkkeKanSkrivesIGiverBesked) {
  Spil spil;
  const test::TempMappe mappe;
  const std::string fil = mappe.skriv("optaget", "ikke en mappe");
  const std::string foer = spil.stand();
  const gem::Gemmer iEnFil(*spil.verden, kDat, std::filesystem::path(fil) / "gemmer");
  const std::string svar = iEnFil.gem("", *spil.spiller, spil.levende);
  EXPECT_EQ(svar,
            "Spillet kunne ikke gemmes i spil.gem: en del af stien er en fil og ikke en mappe.");
  const gem::Gemmer ingenMappe(*spil.verden, kDat, std::nullopt);
  EXPECT_NE(ingenMappe.gem("", *spil.spiller, spil.levende).find("RUVOVUD_GEMMER"),
            std::string::npos);
  EXPECT_EQ(spil.stand(), foer);
}

// Where a game can be ended unheard (a browser's tab), the autosave is kept every turn: without a
// word, only when the game has changed, and with a failure told once, not every turn. Here, where
// every way out is heard, the turn itself keeps nothing.
TEST(Gemmer, AutogemUndervejsErStilleOgKunVedEnAendring) {
  MedGemmer s;
  const std::filesystem::path autogem =
      s.fil(reinterpret_cast<const char*>(u8"autogem-Ole Æg.gem"));
  test::FangUd ud;
  s.gemmer.begynd(*s.spiller, s.levende);
  s.gemmer.autogemStille(*s.spiller, s.levende);
  EXPECT_FALSE(std::filesystem::exists(autogem)) << "the game stands as it began";
  {
    const test::GivInd ind("g op\nzfreadgx\n");
    Prompt mere(s.verden.get(), s.spiller.get());
  }
  ud.tag();
  s.gemmer.turBegynder(*s.spiller, s.levende);
  EXPECT_FALSE(std::filesystem::exists(autogem)) << "a terminal hears every way out";
  s.gemmer.autogemStille(*s.spiller, s.levende);
  EXPECT_EQ(ud.tag(), "");
  const std::string gemt = s.stand();
  s.spiller->tildelErf(7);
  ASSERT_EQ(s.gemmer.hent("autogem", *s.spiller, s.levende),
            "Spillet \"autogem-Ole \xc6g\" er hentet.");
  EXPECT_EQ(s.stand(), gemt);
  std::filesystem::remove(autogem);
  s.gemmer.autogemStille(*s.spiller, s.levende);
  EXPECT_FALSE(std::filesystem::exists(autogem)) << "nothing changed since it was last kept";
  s.spiller->tildelErf(7);
  ud.tag();
  s.gemmer.autogemStille(*s.spiller, s.levende);
  EXPECT_TRUE(std::filesystem::exists(autogem));
  EXPECT_EQ(ud.tag(), "");

  const std::string fil = s.mappe.skriv("optaget", "ikke en mappe");
  gem::Gemmer iEnFil(*s.verden, kDat, std::filesystem::path(fil) / "gemmer");
  std::ostringstream fejl;
  std::streambuf* const gammel = std::cerr.rdbuf(fejl.rdbuf());
  for (int tur = 0; tur < 3; ++tur) {
    s.spiller->tildelErf(1);
    iEnFil.autogemStille(*s.spiller, s.levende);
  }
  std::cerr.rdbuf(gammel);
  const std::string skrevet = fejl.str();
  EXPECT_EQ(skrevet.rfind("ruvovud: spillet kunne ikke gemmes i ", 0), 0u) << skrevet;
  EXPECT_EQ(std::count(skrevet.begin(), skrevet.end(), '\n'), 1) << skrevet;
}

// A new character's game never replaces another's: each character has an autosave of its own, a
// second game of the same name gets one more, the shared autosave of old stays byte for byte, and
// going on offers the newest of this world.
TEST(Gemmer, IntetSpilErstatterEtAndetsAutogem) {
  MedGemmer s;
  const test::FangUd stille;
  const std::filesystem::path mappe = s.fil("");
  std::filesystem::create_directories(mappe);
  const std::string digest = gem::verdensDigest(kDat);
  Spiller karl("Karl", 1, 20, 1, 10, kDat + "/level.csv");
  karl.tildelErf(5);
  const std::string gammel = gem::skriv(gem::tagStand(*s.verden, karl, true), *s.verden, digest);
  std::ofstream(s.fil("autogem.gem"), std::ios::binary) << gammel;
  std::ofstream(s.fil("autogem-Fremmed.gem"), std::ios::binary)
      << gem::skriv(gem::tagStand(*s.verden, karl, true), *s.verden, kAndenVerden);
  const auto nu = std::filesystem::file_time_type::clock::now();
  std::filesystem::last_write_time(s.fil("autogem.gem"), nu - std::chrono::hours(3));

  // Two games of one name, each ending changed.
  std::string stande[2];
  for (int spil = 0; spil < 2; ++spil) {
    gem::Gemmer gemmer(*s.verden, kDat, mappe);
    EXPECT_EQ(gemmer.tilbydFortsaettelse(false), std::nullopt) << "off a terminal";
    gemmer.begynd(*s.spiller, s.levende);
    s.spiller->tildelErf(3);
    gemmer.autogem(*s.spiller, s.levende);
    stande[spil] = s.stand();
  }
  const std::filesystem::path foerste =
      s.fil(reinterpret_cast<const char*>(u8"autogem-Ole Æg.gem"));
  const std::filesystem::path anden =
      s.fil(reinterpret_cast<const char*>(u8"autogem-Ole Æg-2.gem"));
  ASSERT_TRUE(std::filesystem::exists(foerste));
  ASSERT_TRUE(std::filesystem::exists(anden));
  EXPECT_EQ(laesFil(s.fil("autogem.gem")), gammel);
  std::filesystem::last_write_time(foerste, nu - std::chrono::hours(1));
  std::filesystem::last_write_time(anden, nu - std::chrono::hours(2));

  // Going on takes the newest: the first game, whose file was written last.
  gem::Gemmer igen(*s.verden, kDat, mappe);
  ASSERT_EQ(igen.tilbydFortsaettelse(true), "Ole \xc6g");
  igen.begynd(*s.spiller, s.levende);
  EXPECT_EQ(s.stand(), stande[0]);
  s.spiller->tildelErf(1);
  igen.autogem(*s.spiller, s.levende);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappe), {}), 4)
      << "the game went on in the autosave it came from";

  // "hent autogem" brings back the newest of the character playing: the old shared one for Karl.
  gem::Gemmer forKarl(*s.verden, kDat, mappe);
  bool levende = true;
  EXPECT_EQ(forKarl.hent("autogem", karl, levende), "Spillet \"autogem\" er hentet.");
  EXPECT_EQ(forKarl.gem("autogem", karl, levende).find("Spillet er gemt"), std::string::npos);
  EXPECT_EQ(laesFil(s.fil("autogem.gem")), gammel);
}

// The autosave follows the game: going on, or "hent" of an autosave, keeps writing that file; a
// "hent" of another character's save gives that character an autosave of its own. Only autosaves
// are offered, not the player's own saves.
TEST(Gemmer, AutogemmetFoelgerSpillet) {
  MedGemmer s;
  const test::FangUd stille;
  const std::filesystem::path mappe = s.fil("");
  const std::filesystem::path karls = s.fil("autogem-Karl.gem");
  auto antalFiler = [&mappe] {
    return std::distance(std::filesystem::directory_iterator(mappe), {});
  };
  bool levende = true;
  Spiller spilleren("Karl", 1, 20, 1, 10, kDat + "/level.csv");
  {
    gem::Gemmer foerste(*s.verden, kDat, mappe);
    foerste.begynd(spilleren, levende);
    spilleren.tildelErf(5);
    foerste.autogem(spilleren, levende);
  }
  ASSERT_TRUE(std::filesystem::exists(karls));
  gem::Gemmer gemmer(*s.verden, kDat, mappe);
  ASSERT_EQ(gemmer.gem("ole", *s.spiller, s.levende), "Spillet er gemt som \"ole\".");
  std::filesystem::last_write_time(
      karls, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

  ASSERT_EQ(gemmer.tilbydFortsaettelse(true), "Karl") << "a newer save of the player's own";
  gemmer.begynd(spilleren, levende);
  spilleren.tildelErf(1);
  gemmer.autogem(spilleren, levende);
  EXPECT_EQ(antalFiler(), 2);

  const std::string karlsSpil = laesFil(karls);
  ASSERT_EQ(gemmer.hent("ole", spilleren, levende), "Spillet \"ole\" er hentet.");
  spilleren.tildelErf(1);
  gemmer.autogem(spilleren, levende);
  EXPECT_TRUE(
      std::filesystem::exists(s.fil(reinterpret_cast<const char*>(u8"autogem-Ole Æg.gem"))));
  EXPECT_EQ(laesFil(karls), karlsSpil) << "Ole's game went into Karl's autosave";

  ASSERT_EQ(gemmer.hent("autogem-Karl", spilleren, levende), "Spillet \"autogem-Karl\" er hentet.");
  spilleren.tildelErf(2);
  gemmer.autogem(spilleren, levende);
  EXPECT_EQ(antalFiler(), 3);
  EXPECT_NE(laesFil(karls), karlsSpil) << "the game fetched goes on in its autosave";
}

#ifndef _WIN32
TEST(Gemmer, MappenFindesSomMiljoeetSiger) {
  const struct {
    const char* gemmer;
    const char* xdg;
    const char* hjem;
    const char* mappe;
  } tilfaelde[] = {
      {"/g", "/x", "/h", "/g"},
      {nullptr, "/x", "/h", "/x/ruvovud"},
      {nullptr, "relativ", "/h", "/h/.local/share/ruvovud"},
      {"", "", "/h", "/h/.local/share/ruvovud"},
      {nullptr, nullptr, nullptr, ""},
  };
  auto saet = [](const char* navn, const char* vaerdi) {
    if (vaerdi == nullptr) {
      unsetenv(navn);
    } else {
      setenv(navn, vaerdi, 1);
    }
  };
  const std::string gemt[] = {std::getenv("RUVOVUD_GEMMER") ? std::getenv("RUVOVUD_GEMMER") : "",
                              std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "",
                              std::getenv("HOME") ? std::getenv("HOME") : ""};
  for (const auto& t : tilfaelde) {
    saet("RUVOVUD_GEMMER", t.gemmer);
    saet("XDG_DATA_HOME", t.xdg);
    saet("HOME", t.hjem);
    EXPECT_EQ(gem::platform::gemmeMappe().value_or("").string(), t.mappe);
  }
  setenv("RUVOVUD_GEMMER", gemt[0].c_str(), 1);
  setenv("XDG_DATA_HOME", gemt[1].c_str(), 1);
  setenv("HOME", gemt[2].c_str(), 1);
}
#endif

}  // namespace
