#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Dataformater.h"
#include "Datakilde.h"
#include "Felt.h"
#include "Hjaelp.h"
#include "Npc.h"
#include "Spiller.h"
#include "Spilloekke.h"
#include "Spilskript.h"
#include "Terning.h"
#include "Verden.h"
#include "Version.h"
#include "gem/GemPlatform.h"
#include "gem/Gemning.h"
#include "gem/Hold.h"
#include "gem/Sha256.h"
#include "gem/Spilstand.h"
#include "gem/Verdensaftryk.h"

namespace {

// The files in `mappe` but the holds of the games still running: the saves, and whatever else a
// save left behind.
std::ptrdiff_t antalFiler(const std::filesystem::path& mappe) {
  return std::count_if(std::filesystem::directory_iterator(mappe), {}, [](const auto& fil) {
    return !fil.path().filename().string().ends_with(".spilles");
  });
}

const std::string kDat = RUVOVUD_DAT;
const std::string kAndenVerden(64, '0');

// The shipped world and a player who has played a little: moved, fought, levelled, taken up
// items, so that a save has something of every kind to keep.
struct Spil {
  explicit Spil(const std::string& kommandoer = "", std::uint64_t froe = 5489) : motor(froe) {
    test::FangUd ud(kommandoer);
    verden = Verden::fraMappe(ud, motor, kDat);
    spiller = std::make_unique<Spiller>(motor, "Ole \xc6g", 1, 20, 1, 10, kDat + "/level.csv");
    if (!kommandoer.empty()) forloeb::straks(Spilloekke(ud, verden.get(), spiller.get()).spil());
  }
  // The whole state as text; equal texts are equal games.
  std::string stand() const { return gem::skriv(*verden, *spiller, levende, kAndenVerden); }
  Terningmotor motor;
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

// Every length where the padding changes shape: the length field just fits in the last block,
// just does not, and a block ends exactly; by the processor's instructions and in plain C++, fed
// whole and in pieces of every awkward size. The digests are sha256sum's.
TEST(Sha256, KendteVaerdierVedHverGraenseForUdfyldningen) {
  const struct {
    std::size_t laengde;
    const char* digest;
  } tilfaelde[] = {
      {0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {1, "ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb"},
      {55, "595615dbe4f0f407ae397d08b4c2cb870cb9b0e11937416f950c5160acf9c005"},
      {56, "784f623b787495078e93ff28a25b581df0584055a7e71d8cd90c454716b92f51"},
      {57, "808f0738aa4401bdee842e5a15a7baad5809f976d8eb6f9bd2683cebd2e8d671"},
      {63, "5ca3e1ef5207490eac01a795e5cc94d59582a5118bf9534665c8668d87aa647c"},
      {64, "2fcd5a0d60e4c941381fcc4e00a4bf8be422c3ddfafb93c809e8d1e2bfffae8e"},
      {65, "1b3cd1877ab2f2f19f7be001722554f336cb799df0329de0bb4c118dc6abc06d"},
      {119, "faef67da856d6fd9c8d12f9ed0a4fefd3cf0ce085ab43e2907418d457e3c354b"},
      {120, "c9512b08619c19fbb503c7da6b46ef20301e5f7a7a5f43989182398536f5c5c8"},
      {121, "6ce395ba6c616565668116ef1d4ab2894dd21b9c3e11e42ec5f57f77417fd623"},
      {127, "1b9907986f18ddc2b37e18be502d82d69d6e18bb9dff9e16f2aceea7d88cb933"},
      {128, "6c05be2c4268843ae47e68e611277ce62c02153f2f4d2e1e2a1a4b44f766cf74"},
      {129, "cd6bba8374324cbcc0c296b94f35299c0b9820393116358ac3afaf091a4955a5"},
      {183, "b4dceb783020a62e3fee96958a264958e5d50a4f61c0e18bee3f10d893ab7a51"},
      {184, "ce9e016b02b4cf47fc1ec992d7313f3742acfa73ed9579cc401e771aaaf242eb"},
      {191, "4cdc042c98c6039f9cfdd0a825a147058188ca335a49c7a419471d9cbb9a2432"},
      {192, "eee1a2a1711428afc76321fec31493800051942c325e7179f91135dbe9ca9805"},
      {1000, "915e53a44c18b19bb06ba5b3f5fcaf1dc4651e8404c63425cfc6174e74659d87"},
  };
  for (const auto& t : tilfaelde) {
    std::string data;
    for (std::size_t i = 0; i < t.laengde; ++i) data += static_cast<char>('a' + i % 26);
    for (const gem::Sha256::Maade maade :
         {gem::Sha256::Maade::hurtigst, gem::Sha256::Maade::portabel}) {
      for (const std::size_t stykke : {data.size() + 1, std::size_t{1}, std::size_t{63},
                                       std::size_t{64}, std::size_t{65}, std::size_t{130}}) {
        gem::Sha256 s(maade);
        for (std::size_t i = 0; i < data.size(); i += stykke) {
          s.tilfoej(std::string_view(data).substr(i, stykke));
        }
        EXPECT_EQ(s.hex(), t.digest)
            << t.laengde << " bytes in pieces of " << stykke
            << (maade == gem::Sha256::Maade::portabel ? ", plain C++" : "");
      }
    }
  }
}

TEST(Terning, TilstandenGivesTilbageOgRullerSomFoer) {
  Terningmotor motor;
  motor.saa(11);
  const Terning t(motor);
  t.slaa(6);
  const std::string tilstand = motor.tilstand();
  std::vector<int> foerste;
  for (int i = 0; i < 20; ++i) foerste.push_back(t.slaa(20));
  EXPECT_FALSE(motor.genopret("1 2 3"));
  EXPECT_FALSE(motor.genopret("-" + tilstand));
  ASSERT_TRUE(motor.genopret(tilstand));
  std::vector<int> igen;
  for (int i = 0; i < 20; ++i) igen.push_back(t.slaa(20));
  EXPECT_EQ(igen, foerste);
}

TEST(Spilstand, EtSpilKommerTilbageSomDetStod) {
  const Spil spillet(kEventyr, 3);
  const std::string tekst = gem::skriv(*spillet.verden, *spillet.spiller, false, "d");
  Spil nyt("", 99);
  const gem::Laesning l = gem::laes(tekst, *nyt.verden, "d");
  ASSERT_TRUE(l.stand) << l.fejl;
  gem::saetStand(*l.stand, *nyt.verden, *nyt.spiller, nyt.levende);
  EXPECT_FALSE(nyt.levende);
  nyt.levende = true;
  EXPECT_EQ(nyt.stand(), spillet.stand());
  EXPECT_EQ(nyt.spiller->hentNavn(), "Ole \xc6g");
  EXPECT_EQ(nyt.spiller->hentNiveau(), spillet.spiller->hentNiveau());
}

// What a game holds comes back as it was, seen through the world itself and not through the text
// of a save: which persons have given their reward, the world's clock, the room the player stands
// in, the items and monsters of every room.
TEST(Spilstand, HverDelAfSpilletKommerTilbage) {
  const Spil spillet(kEventyr, 3);
  Verden& v = *spillet.verden;
  int person = 0;
  for (std::size_t i = 0; i < v.rum().stoerrelse(); ++i) {
    for (const auto& p : v.rum()[i]->npcer()) p->genopret({person++ % 2 == 0});
  }
  ASSERT_GT(person, 1);
  for (int t = 0; t < 17; ++t) v.tik(5);
  const std::string tekst = gem::skriv(v, *spillet.spiller, true, "d");
  Spil nyt;
  const gem::Laesning l = gem::laes(tekst, *nyt.verden, "d");
  ASSERT_TRUE(l.stand) << l.fejl;
  gem::saetStand(*l.stand, *nyt.verden, *nyt.spiller, nyt.levende);
  EXPECT_EQ(nyt.verden->hentSpawnkontrol(), v.hentSpawnkontrol());
  EXPECT_NE(nyt.verden->hentSpawnkontrol(), Verden::kTikMellemSpawn);
  EXPECT_EQ(nyt.verden->aktuelleFelt()->nummer(), v.aktuelleFelt()->nummer());
  for (std::size_t i = 0; i < v.rum().stoerrelse(); ++i) {
    const Felt::Gemt foer = v.rum()[i]->gem();
    const Felt::Gemt efter = nyt.verden->rum()[i]->gem();
    ASSERT_EQ(efter.personer.size(), foer.personer.size()) << "room " << i;
    for (std::size_t p = 0; p < foer.personer.size(); ++p) {
      EXPECT_EQ(efter.personer[p].faerdigMedDig, foer.personer[p].faerdigMedDig) << "room " << i;
    }
    EXPECT_EQ(efter.tik, foer.tik) << "room " << i;
    ASSERT_EQ(efter.ting.size(), foer.ting.size()) << "room " << i;
    for (std::size_t t = 0; t < foer.ting.size(); ++t) {
      EXPECT_EQ(efter.ting[t]->hentNavn(), foer.ting[t]->hentNavn()) << "room " << i;
    }
    ASSERT_EQ(efter.monstre.size(), foer.monstre.size()) << "room " << i;
    for (std::size_t m = 0; m < foer.monstre.size(); ++m) {
      EXPECT_EQ(efter.monstre[m].art, foer.monstre[m].art) << "room " << i;
      EXPECT_EQ(efter.monstre[m].liv, foer.monstre[m].liv) << "room " << i;
    }
  }
}

// Every way a save can be wrong is refused with its reason, and nothing is read from it.
TEST(Spilstand, EnForkertGemningAfvisesMedSinGrund) {
  const Spil spil(kEventyr, 3);
  const std::string god = gem::skriv(*spil.verden, *spil.spiller, true, "d");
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

// Every value the game cannot hold is refused with its reason, however well the file is signed:
// a level the level table has no row for, a negative clock, a room, an item or a person flag
// past what the world has.
TEST(Spilstand, EnVaerdiUdenForDetMuligeAfvises) {
  const Spil spil(kEventyr, 3);
  const std::string god = gem::skriv(*spil.verden, *spil.spiller, true, "d");
  const std::string antalRum = std::to_string(spil.verden->rum().stoerrelse());
  auto antal = [](const auto& katalog) { return std::to_string(katalog.stoerrelse()); };
  const std::string spillerensNiveau = "(\nspiller [^\n]*\nvaesen niveau=)[0-9]+";
  const struct {
    const char* navn;
    std::string fra;
    std::string til;
    const char* grund;
  } tilfaelde[] = {
      {"spiller paa niveau 0", spillerensNiveau, "$010",
       "spillerens niveau skal vaere fra 1 til 19"},
      {"spiller paa niveau -1", spillerensNiveau, "$01-1", "spillerens niveau"},
      {"spiller paa niveau 20", spillerensNiveau, "$0120", "spillerens niveau"},
      {"spillerens tid negativ", "(\nspiller [^\n]*\nvaesen [^\n]* tik=)[0-9]+", "$01-1",
       "'tik' skal vaere et tal fra 0"},
      {"et monsters tid negativ", "(\nrum [^\n]*\nvaesen [^\n]* tik=)[0-9]+", "$01-1",
       "'tik' skal vaere et tal fra 0"},
      {"aktuelt rum negativt", "aktuelt-rum [0-9]+", "aktuelt-rum -1", "'aktuelt-rum'"},
      {"aktuelt rum lige efter det sidste", "aktuelt-rum [0-9]+", "aktuelt-rum " + antalRum,
       "'aktuelt-rum'"},
      {"verdensur over hoejst", "verdensur [0-9]+", "verdensur 2881", "'verdensur'"},
      {"vaaben uden for kataloget", "hoejre=-", "hoejre=v999", "ingen ting 'v999'"},
      {"vaaben lige efter det sidste", "hoejre=-", "hoejre=v" + antal(spil.verden->vaaben()),
       "ingen ting 'v"},
      {"rustning lige efter den sidste", "krop=-", "krop=r" + antal(spil.verden->rustninger()),
       "ingen ting 'r"},
      {"skjold lige efter det sidste", "venstre=-", "venstre=s" + antal(spil.verden->skjolde()),
       "ingen ting 's"},
      {"ting lige efter den sidste", "ting=t6",
       "ting=t" + std::to_string(spil.verden->ting().size()), "ingen ting 't"},
      {"ting med et nul foran", "ting=t6", "ting=t06", "ingen ting 't06'"},
      {"tegn 0x1f", "navn=Ole", "navn=\x1fOle", "ulovligt tegn"},
      {"tegn 0x7f", "navn=Ole", "navn=\x7fOle", "ulovligt tegn"},
      {"ting af ukendt slags", "ting=t6", "ting=x6", "ingen ting 'x6'"},
      {"person hverken 0 eller 1", "personer=0\n", "personer=2\n", "'personer'"},
      {"rum i forkert orden", "rum nr=3 ", "rum nr=4 ", "her skulle rum nr 3 staa"},
      {"erfaring uden for int", " erfaring=[0-9]+", " erfaring=2147483648", "'erfaring'"},
  };
  for (const auto& t : tilfaelde) {
    const gem::Laesning l = gem::laes(signer(erstat(god, t.fra, t.til)), *spil.verden, "d");
    EXPECT_FALSE(l.stand) << t.navn;
    EXPECT_NE(l.fejl.find(t.grund), std::string::npos) << t.navn << ": " << l.fejl;
  }
}

// A save names the version of the game that wrote it, for whoever reads the file; a save of the
// same format loads whichever version wrote it, also one from before versions were named.
TEST(Spilstand, VersionenNaevnesOgHindrerIkkeHentning) {
  const Spil spil(kEventyr, 3);
  const std::string god = gem::skriv(*spil.verden, *spil.spiller, true, "d");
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
  // Karl's game, 5 EP into it, autosaved by a keeper that has let go of it since.
  void karlsSpilSluttet(Spiller& karl, fortaeller::Fortaeller& ud, bool& karlLever) const {
    gem::Gemmer foerst(*verden, kDat, fil(""));
    foerst.begynd(karl, karlLever);
    karl.tildelErf(ud, 5);
    foerst.autogem(ud, karl, karlLever);
  }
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
    test::FangUd ud("g op\ng ned\na\nzfreadgx\n");
    forloeb::straks(Spilloekke(ud, s.verden.get(), s.spiller.get()).spil());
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
  const std::string andenVerden = gem::skriv(*s.verden, *s.spiller, true, kAndenVerden);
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
  EXPECT_EQ(antalFiler(s.mappe.sti()), 1);
  EXPECT_EQ(gem::navnetsFejl(std::string(40, 'a')), "");
  EXPECT_EQ(gem::navnetsFejl("Min tur_2-\xf8"), "");
}

// A folder that cannot be written to gives a message, and the game goes on as it was.
TEST(Gemmer, EnMappeDerIkkeKanSkrivesIGiverBesked) {
  Spil spil;
  const test::TempMappe mappe;
  const std::string fil = mappe.skriv("optaget", "ikke en mappe");
  const std::string foer = spil.stand();
  gem::Gemmer iEnFil(*spil.verden, kDat, std::filesystem::path(fil) / "gemmer");
  const std::string svar = iEnFil.gem("", *spil.spiller, spil.levende);
  EXPECT_EQ(svar,
            "Spillet kunne ikke gemmes i spil.gem: en del af stien er en fil og ikke en mappe.");
  gem::Gemmer ingenMappe(*spil.verden, kDat, std::nullopt);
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
  s.gemmer.autogemStille(ud, *s.spiller, s.levende);
  EXPECT_FALSE(std::filesystem::exists(autogem)) << "the game stands as it began";
  {
    test::FangUd tur("g op\nzfreadgx\n");
    forloeb::straks(Spilloekke(tur, s.verden.get(), s.spiller.get()).spil());
  }
  s.gemmer.turBegynder(ud, *s.spiller, s.levende);
  EXPECT_FALSE(std::filesystem::exists(autogem)) << "a terminal hears every way out";
  s.gemmer.autogemStille(ud, *s.spiller, s.levende);
  EXPECT_EQ(ud.tag(), "");
  const std::string gemt = s.stand();
  s.spiller->tildelErf(ud, 7);
  ASSERT_EQ(s.gemmer.hent("autogem-Ole \xc6g", *s.spiller, s.levende),
            "Dit spil er gemt i \"autogem-Ole \xc6g-2\", foer et andet hentes.\n"
            "Spillet \"autogem-Ole \xc6g\" er hentet.");
  EXPECT_EQ(s.stand(), gemt);
  std::filesystem::remove(autogem);
  s.gemmer.autogemStille(ud, *s.spiller, s.levende);
  EXPECT_FALSE(std::filesystem::exists(autogem)) << "nothing changed since it was last kept";
  s.spiller->tildelErf(ud, 7);
  ud.tag();
  s.gemmer.autogemStille(ud, *s.spiller, s.levende);
  EXPECT_TRUE(std::filesystem::exists(autogem));
  EXPECT_EQ(ud.tag(), "");

  const std::string fil = s.mappe.skriv("optaget", "ikke en mappe");
  gem::Gemmer iEnFil(*s.verden, kDat, std::filesystem::path(fil) / "gemmer");
  std::string skrevet;
  {
    const test::FangStroem fejl;
    for (int tur = 0; tur < 3; ++tur) {
      s.spiller->tildelErf(ud, 1);
      iEnFil.autogemStille(ud, *s.spiller, s.levende);
    }
    skrevet = fejl.tekst();
  }
  EXPECT_EQ(skrevet.rfind("ruvovud: spillet kunne ikke gemmes i ", 0), 0u) << skrevet;
  EXPECT_EQ(std::count(skrevet.begin(), skrevet.end(), '\n'), 1) << skrevet;
}

// A page's narrator: its tab can be closed unheard, and it shows the failures apart from the
// game's words.
class LukbarSide : public test::FangUd {
 public:
  bool kanLukkesUdenVarsel() const override { return true; }
  void meldFejl(std::string_view linje) override { fejl.emplace_back(linje); }
  std::vector<std::string> fejl;
};

// The rules ask the narrator whether the game can end unheard and tell it what failed: the turn
// keeps the autosave for a narrator that can close so, and a failure reaches that narrator once.
TEST(Gemmer, FortaellerenAfgoerAutogemVedTurenOgFaarFejlen) {
  MedGemmer s;
  const std::filesystem::path autogem =
      s.fil(reinterpret_cast<const char*>(u8"autogem-Ole Æg.gem"));
  LukbarSide side;
  s.gemmer.begynd(*s.spiller, s.levende);
  s.spiller->tildelErf(side, 7);
  s.gemmer.turBegynder(side, *s.spiller, s.levende);
  EXPECT_TRUE(std::filesystem::exists(autogem));

  const std::string fil = s.mappe.skriv("optaget", "ikke en mappe");
  gem::Gemmer iEnFil(*s.verden, kDat, std::filesystem::path(fil) / "gemmer");
  const test::FangStroem fejl;
  for (int tur = 0; tur < 3; ++tur) {
    s.spiller->tildelErf(side, 1);
    iEnFil.turBegynder(side, *s.spiller, s.levende);
  }
  ASSERT_EQ(side.fejl.size(), 1u);
  EXPECT_EQ(side.fejl.front().rfind("ruvovud: spillet kunne ikke gemmes i ", 0), 0u)
      << side.fejl.front();
  EXPECT_EQ(fejl.tekst(), "") << "told by the narrator alone";
  EXPECT_EQ(side.tekst().find("kunne ikke gemmes"), std::string::npos);
}

// A new character's game never replaces another's: each character has an autosave of its own, a
// second game of the same name gets one more, the shared autosave of old stays byte for byte, and
// going on offers the newest of this world.
TEST(Gemmer, IntetSpilErstatterEtAndetsAutogem) {
  MedGemmer s;
  test::FangUd ud;
  const std::filesystem::path mappe = s.fil("");
  std::filesystem::create_directories(mappe);
  const std::string digest = gem::verdensDigest(kDat);
  Spiller karl(s.motor, "Karl", 1, 20, 1, 10, kDat + "/level.csv");
  karl.tildelErf(ud, 5);
  const std::string gammel = gem::skriv(*s.verden, karl, true, digest);
  std::ofstream(s.fil("autogem.gem"), std::ios::binary) << gammel;
  std::ofstream(s.fil("autogem-Fremmed.gem"), std::ios::binary)
      << gem::skriv(*s.verden, karl, true, kAndenVerden);
  const auto nu = std::filesystem::file_time_type::clock::now();
  std::filesystem::last_write_time(s.fil("autogem.gem"), nu - std::chrono::hours(3));

  // Two games of one name, each ending changed.
  std::string stande[2];
  for (int spil = 0; spil < 2; ++spil) {
    gem::Gemmer gemmer(*s.verden, kDat, mappe);
    EXPECT_EQ(forloeb::straks(gemmer.tilbydFortsaettelse(ud, false)), std::nullopt)
        << "off a terminal";
    gemmer.begynd(*s.spiller, s.levende);
    s.spiller->tildelErf(ud, 3);
    gemmer.autogem(ud, *s.spiller, s.levende);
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
  ASSERT_EQ(forloeb::straks(igen.tilbydFortsaettelse(ud, true)), "Ole \xc6g");
  igen.begynd(*s.spiller, s.levende);
  EXPECT_EQ(s.stand(), stande[0]);
  s.spiller->tildelErf(ud, 1);
  igen.autogem(ud, *s.spiller, s.levende);
  EXPECT_EQ(antalFiler(mappe), 4) << "the game went on in the autosave it came from";

  // "hent autogem" brings back the newest of the character playing: the old shared one for Karl,
  // which is another game than this new one, and says so.
  gem::Gemmer forKarl(*s.verden, kDat, mappe);
  bool levende = true;
  EXPECT_EQ(forKarl.hent("autogem", karl, levende),
            "Spillet \"autogem\" er hentet.\n\"autogem\" er et andet spil end dit: Karl p\xe5 "
            "niveau 1, 5 EP, Landsbytorvet, for 3 timer siden.");
  EXPECT_EQ(forKarl.gem("autogem", karl, levende).find("Spillet er gemt"), std::string::npos);
  EXPECT_EQ(laesFil(s.fil("autogem.gem")), gammel);
}

// Karl's game, in play in one window, is chosen again in another: that start is told so and plays
// a copy under a save name of its own, or chooses again; "hent" of the held autosave brings a copy
// too. Both games are kept, each in its own autosave, whichever ends last.
TEST(Gemmer, EtSpilISpilHoldesOgEnAndenStartSpillerEnKopi) {
  MedGemmer s;
  test::FangUd ud;
  const std::filesystem::path mappe = s.fil("");
  const std::filesystem::path karls = s.fil("autogem-Karl.gem");
  const std::filesystem::path kopi = s.fil("autogem-Karl-2.gem");
  bool levende = true;
  Spiller foerstes(s.motor, "Karl", 1, 20, 1, 10, kDat + "/level.csv");
  s.karlsSpilSluttet(foerstes, ud, levende);
  gem::Gemmer vindue(*s.verden, kDat, mappe);
  ASSERT_EQ(forloeb::straks(vindue.tilbydFortsaettelse(ud, true)), "Karl");
  vindue.begynd(foerstes, levende);

  const struct {
    const char* navn;
    const char* svar;
    bool udenAtSpoerge;
    bool spillerKopi;
  } tilfaelde[] = {
      {"a slip asked again, then a copy", "x\nk\n", false, true},
      {"another character", "A\n", false, false},
      {"no one to ask", "", true, true},
  };
  for (const auto& t : tilfaelde) {
    test::FangUd spoerger(std::string("Ja\n") + t.svar, true);
    gem::Gemmer anden(*s.verden, kDat, mappe);
    const std::optional<std::string> navn =
        forloeb::straks(anden.tilbydFortsaettelse(spoerger, t.udenAtSpoerge));
    const std::string sagt = spoerger.tekst();
    EXPECT_NE(sagt.find("Karl spilles lige nu et andet sted (\"autogem-Karl\")"), std::string::npos)
        << t.navn << ": " << sagt;
    EXPECT_EQ(navn.has_value(), t.spillerKopi) << t.navn;
    EXPECT_EQ(sagt.find("Svar K eller A") != std::string::npos,
              std::string(t.svar).starts_with("x"))
        << t.navn;
    // With Karl's the only game offered, another character is a new game, not the offer again.
    EXPECT_EQ(sagt.find("(Ja/Nej)?"), sagt.rfind("(Ja/Nej)?")) << t.navn << ": " << sagt;
    if (!t.spillerKopi) continue;
    EXPECT_NE(sagt.find("Kopien gemmes som \"autogem-Karl-2\"."), std::string::npos) << t.navn;
    EXPECT_FALSE(gem::platform::Hold().tag(kopi)) << t.navn << ": the copy's name is held at once";
    Spiller andens(s.motor, "Karl", 1, 20, 1, 10, kDat + "/level.csv");
    anden.begynd(andens, levende);
    EXPECT_EQ(andens.hentErfaring(), 5) << t.navn << ": the copy begins where Karl's game stood";
    andens.tildelErf(ud, 1);
    anden.autogem(ud, andens, levende);
    EXPECT_TRUE(std::filesystem::exists(kopi)) << t.navn;
    std::filesystem::remove(kopi);
  }

  // A "hent" of the held autosave in a third game: a copy, kept apart from the first game's.
  {
    gem::Gemmer tredje(*s.verden, kDat, mappe);
    Spiller tredjes(s.motor, "Karl", 1, 20, 1, 10, kDat + "/level.csv");
    tredje.begynd(tredjes, levende);
    EXPECT_EQ(tredje.hent("autogem-Karl", tredjes, levende),
              "Spillet \"autogem-Karl\" er hentet.\n\"autogem-Karl\" spilles lige nu et andet "
              "sted; her spilles en kopi, som gemmes for sig.");
    tredjes.tildelErf(ud, 2);
    tredje.autogem(ud, tredjes, levende);
  }
  foerstes.tildelErf(ud, 3);
  vindue.autogem(ud, foerstes, levende);
  const std::optional<gem::Spilstand> karl =
      gem::laes(laesFil(karls), *s.verden, gem::verdensDigest(kDat)).stand;
  ASSERT_TRUE(karl);
  EXPECT_EQ(karl->spiller.erfaring, 8) << "the first game's own autosave holds its game";
  const std::optional<gem::Spilstand> tredjesKopi =
      gem::laes(laesFil(kopi), *s.verden, gem::verdensDigest(kDat)).stand;
  ASSERT_TRUE(tredjesKopi);
  EXPECT_EQ(tredjesKopi->spiller.erfaring, 7) << "the copy fetched is kept apart";
}

// The autosave follows the game: going on, or "hent" of an autosave, keeps writing that file; a
// "hent" of another character's save gives that character an autosave of its own. Only autosaves
// are offered, not the player's own saves.
TEST(Gemmer, AutogemmetFoelgerSpillet) {
  MedGemmer s;
  test::FangUd ud;
  const std::filesystem::path mappe = s.fil("");
  const std::filesystem::path karls = s.fil("autogem-Karl.gem");
  bool levende = true;
  Spiller spilleren(s.motor, "Karl", 1, 20, 1, 10, kDat + "/level.csv");
  s.karlsSpilSluttet(spilleren, ud, levende);
  ASSERT_TRUE(std::filesystem::exists(karls));
  gem::Gemmer gemmer(*s.verden, kDat, mappe);
  ASSERT_EQ(gemmer.gem("ole", *s.spiller, s.levende), "Spillet er gemt som \"ole\".");
  std::filesystem::last_write_time(
      karls, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

  ASSERT_EQ(forloeb::straks(gemmer.tilbydFortsaettelse(ud, true)), "Karl")
      << "a newer save of the player's own";
  gemmer.begynd(spilleren, levende);
  spilleren.tildelErf(ud, 1);
  gemmer.autogem(ud, spilleren, levende);
  EXPECT_EQ(antalFiler(mappe), 2);

  const std::string karlsSpil = laesFil(karls);
  ASSERT_EQ(gemmer.hent("ole", spilleren, levende), "Spillet \"ole\" er hentet.");
  spilleren.tildelErf(ud, 1);
  gemmer.autogem(ud, spilleren, levende);
  EXPECT_TRUE(
      std::filesystem::exists(s.fil(reinterpret_cast<const char*>(u8"autogem-Ole Æg.gem"))));
  EXPECT_EQ(laesFil(karls), karlsSpil) << "Ole's game went into Karl's autosave";

  ASSERT_EQ(gemmer.hent("autogem-Karl", spilleren, levende), "Spillet \"autogem-Karl\" er hentet.");
  spilleren.tildelErf(ud, 2);
  gemmer.autogem(ud, spilleren, levende);
  EXPECT_EQ(antalFiler(mappe), 3);
  EXPECT_NE(laesFil(karls), karlsSpil) << "the game fetched goes on in its autosave";
}

// Whether a game changed is known without writing its save: every change the world's own
// operations make to what a save holds must count, also where neither the die nor the world clock
// shows it. So the dice here roll their highest face without moving on, and the clock comes round
// to where it stood; each case changes the save's text, and the game must be kept.
TEST(Gemmer, HverAendringAfSpilletHolderSpilletGemt) {
  struct HoejesteOejne : Terningmotor::Kilde {
    int rul(int oejne) override { return oejne; }
  };
  // The first room that `har` takes.
  const auto rumMed = [](const Verden& v, const std::function<bool(const Felt&)>& har) {
    for (std::size_t i = 0; i < v.rum().stoerrelse(); ++i) {
      if (har(*v.rum()[i])) return v.rum()[i];
    }
    throw std::logic_error("the shipped world has no such room");
  };
  const auto medMonster = [&](const Verden& v) {
    return rumMed(v, [](const Felt& f) { return f.erDerVaesner(); });
  };
  // Someone who is no part of the game: what is done to them is not kept.
  const auto fremmed = [](Spil& s) {
    return std::make_unique<Spiller>(s.motor, "Fremmed", 1, 20, 1, 10, kDat + "/level.csv");
  };
  using Handling = std::function<void(Spil&, fortaeller::Fortaeller&)>;
  const auto intet = [](Spil&, fortaeller::Fortaeller&) {};
  const struct {
    const char* navn;
    Handling forbered;  // before the game begins
    Handling aendring;
  } tilfaelde[] = {
      {"moving", intet, [](Spil& s, auto& f) { s.verden->flyt(f, "ned"); }},
      {"dying", intet, [](Spil& s, auto&) { s.levende = false; }},
      {"taking an item", intet,
       [&](Spil& s, auto&) {
         Felt* felt = rumMed(*s.verden, [](const Felt& f) { return !f.ting().empty(); });
         felt->fjernTing(felt->ting().front());
       }},
      {"dropping an item", intet,
       [](Spil& s, auto&) { s.verden->aktuelleFelt()->indsaetTing(s.verden->vaaben()[0]); }},
      {"a monster struck", intet,
       [&](Spil& s, auto& f) {
         fremmed(s)->angrib(f, medMonster(*s.verden)->vaesner().front().get());
       }},
      {"a monster killed", intet,
       [&](Spil& s, auto& f) {
         Felt* felt = medMonster(*s.verden);
         felt->draebMon(f, felt->vaesner().front().get());
       }},
      {"the monsters' turn", intet,
       [&](Spil& s, auto& f) { medMonster(*s.verden)->tik(f, fremmed(s).get()); }},
      {"a monster's hit points", intet,
       [&](Spil& s, auto&) { medMonster(*s.verden)->vaesner().front()->plusmaxLiv(1); }},
      {"fighting", intet,
       [&](Spil& s, auto& f) {
         s.spiller->angrib(f, medMonster(*s.verden)->vaesner().front().get());
       }},
      {"resting", intet, [](Spil& s, auto&) { s.spiller->hvil(0); }},
      {"levelling", intet, [](Spil& s, auto& f) { s.spiller->tildelErf(f, 1000); }},
      {"a person's reward",
       [&](Spil& s, auto&) {
         // The monster the person watches is gone, so that talking gives the reward.
         const Felt* hos = rumMed(*s.verden, [](const Felt& f) { return f.harPersoner(); });
         Felt* vagt = rumMed(*s.verden, [&](const Felt& f) { return &f == hos->vagtRum(0); });
         vagt->fjernVaesen(vagt->findVaesen(hos->vagtArt(0)));
       },
       [&](Spil& s, auto& f) {
         Felt* hos = rumMed(*s.verden, [](const Felt& f) { return f.harPersoner(); });
         hos->tal(f, hos->npcer().front()->hentNavn(), fremmed(s).get());
       }},
      {"the world clock placing a monster", intet,
       [](Spil& s, auto&) {
         for (int t = 0; t < Verden::kTikMellemSpawn; ++t) s.verden->tik(10);
       }},
  };
  for (const auto& t : tilfaelde) {
    MedGemmer s("");
    HoejesteOejne oejne;
    s.motor.brugKilde(&oejne);
    test::FangUd ud;
    t.forbered(s, ud);
    s.gemmer.begynd(*s.spiller, s.levende);
    const std::string foer = s.stand();
    t.aendring(s, ud);
    ASSERT_NE(s.stand(), foer) << t.navn << ": the case changes nothing a save holds";
    s.gemmer.autogem(ud, *s.spiller, s.levende);
    s.motor.brugKilde(nullptr);
    EXPECT_TRUE(
        std::filesystem::exists(s.fil(reinterpret_cast<const char*>(u8"autogem-Ole Æg.gem"))))
        << t.navn << ": a game that changed was not kept";
  }
}

// The mark that an autosave remembers is never met again once the rooms have changed: a room that
// changes back, a monster whose changes leave the room with it, a turn in an empty room, one tick
// of the world clock or one roll of the die each give a mark no earlier state of the game had,
// so that the last change is never taken for the state already kept.
TEST(Gemmer, MaerketGentagerIkkeEtTidligere) {
  struct HoejesteOejne : Terningmotor::Kilde {
    int rul(int oejne) override { return oejne; }
  };
  Spil s;
  HoejesteOejne oejne;
  s.motor.brugKilde(&oejne);
  test::FangUd ud;
  const auto rumMed = [&](const std::function<bool(const Felt&)>& har) {
    for (std::size_t i = 0; i < s.verden->rum().stoerrelse(); ++i) {
      if (har(*s.verden->rum()[i])) return s.verden->rum()[i];
    }
    throw std::logic_error("the shipped world has no such room");
  };
  Felt* medMonster = rumMed([](const Felt& f) { return f.erDerVaesner(); });
  Felt* tomt = rumMed([](const Felt& f) { return !f.erDerVaesner(); });
  Felt* medTing = rumMed([](const Felt& f) { return !f.ting().empty(); });
  Ting* ting = medTing->ting().front();
  // Someone who is no part of the game: what is done to them is not kept.
  Spiller fremmed(s.motor, "Fremmed", 1, 20, 1, 10, kDat + "/level.csv");
  const auto monster = [&] { return medMonster->vaesner().front().get(); };
  const struct {
    const char* navn;
    std::function<void()> aendring;
  } trin[] = {
      {"a monster struck", [&] { fremmed.angrib(ud, monster()); }},
      {"struck again", [&] { fremmed.angrib(ud, monster()); }},
      {"killed", [&] { medMonster->draebMon(ud, monster()); }},
      {"the turn in a room without monsters", [&] { tomt->tik(ud, &fremmed); }},
      {"an item taken", [&] { medTing->fjernTing(ting); }},
      {"put back", [&] { medTing->indsaetTing(ting); }},
      {"one tick of the world clock", [&] { s.verden->tik(10); }},
      {"one roll of the die",
       [&] {
         s.motor.brugKilde(nullptr);
         Terning(s.motor).slaa(6);
         s.motor.brugKilde(&oejne);
       }},
  };
  std::vector<std::pair<std::string, gem::Aendringsmaerke>> sete{
      {"the start", gem::maerke(*s.verden, *s.spiller, s.levende)}};
  for (const auto& t : trin) {
    t.aendring();
    const gem::Aendringsmaerke nu = gem::maerke(*s.verden, *s.spiller, s.levende);
    for (const auto& [foer, maerke] : sete) {
      EXPECT_NE(nu, maerke) << t.navn << " gives the mark of " << foer;
    }
    sete.emplace_back(t.navn, nu);
  }
  s.motor.brugKilde(nullptr);
}

// Every way out of a game keeps it in its autosave when it changed: the quit word, the end of
// input, and "hent" of another save, which says where the game went before it loads. A "hent" of
// the game's own autosave keeps what was played since in a new one and brings back what was asked.
TEST(Gemmer, HverVejUdBeholderSpillet) {
  struct Tilfaelde {
    const char* navn;
    const char* vejUd;
    const char* beholdtI;
  };
  const Tilfaelde tilfaelde[] = {
      {"slut", "slut\n", "autogem-Karl.gem"},
      {"end of input", "", "autogem-Karl.gem"},
      {"hent of another's save", "hent ole\nslut\n", "autogem-Karl.gem"},
      {"hent of its own autosave", "hent autogem-Karl\nslut\n", "autogem-Karl-2.gem"},
  };
  for (const Tilfaelde& t : tilfaelde) {
    MedGemmer s("");
    const std::string digest = gem::verdensDigest(kDat);
    ASSERT_EQ(s.gemmer.gem("ole", *s.spiller, s.levende), "Spillet er gemt som \"ole\".");
    Spiller karl(s.motor, "Karl", 1, 20, 1, 10, kDat + "/level.csv");
    test::FangUd ud(std::string("hent autogem-Karl\nzfreadgx\n") + t.vejUd);
    s.mappe.skriv("gemmer/autogem-Karl.gem", gem::skriv(*s.verden, karl, true, digest));
    forloeb::straks(Spilloekke(ud, s.verden.get(), &karl, &s.gemmer).spil());
    const gem::Laesning l = gem::laes(laesFil(s.fil(t.beholdtI)), *s.verden, digest);
    ASSERT_TRUE(l.stand) << t.navn << ": " << l.fejl;
    EXPECT_EQ(l.stand->spiller.navn, "Karl") << t.navn;
    EXPECT_EQ(l.stand->spiller.erfaring, 500) << t.navn;
    const std::string skrevet = ud.tag();
    if (std::string(t.vejUd).starts_with("hent")) {
      EXPECT_NE(skrevet.find(std::string("Dit spil er gemt i \"") +
                             std::string(t.beholdtI).substr(0, std::strlen(t.beholdtI) - 4) +
                             "\", foer et andet hentes.\nSpillet \""),
                std::string::npos)
          << t.navn << ": " << skrevet;
      EXPECT_EQ(antalFiler(s.fil("")), std::string(t.beholdtI).ends_with("-2.gem") ? 3 : 2)
          << t.navn << ": the game brought back and left unchanged is written nowhere";
    }
  }
}

// A save is found whatever the case of its name only when one alone is alike.
TEST(Gemmer, NavnUansetStoerrelseKunNaarEtEneErEns) {
  MedGemmer s("");
  EXPECT_EQ(s.gemmer.navnUansetStoerrelse("Bente"), "Bente") << "no save at all";
  ASSERT_EQ(s.gemmer.gem("bente", *s.spiller, s.levende), "Spillet er gemt som \"bente\".");
  // Where the file system itself ignores case, every name is found as it is typed.
  if (std::filesystem::exists(s.fil("BeNtE.gem"))) GTEST_SKIP() << "the folder ignores case";
  EXPECT_EQ(s.gemmer.navnUansetStoerrelse("Bente"), "bente");
  EXPECT_EQ(s.gemmer.navnUansetStoerrelse("bente"), "bente");
  ASSERT_EQ(s.gemmer.gem("BENTE", *s.spiller, s.levende), "Spillet er gemt som \"BENTE\".");
  EXPECT_EQ(s.gemmer.navnUansetStoerrelse("Bente"), "Bente") << "two alike: neither is guessed";
  EXPECT_EQ(s.gemmer.navnUansetStoerrelse("BENTE"), "BENTE");
}

// A game brought back from a save of its own and played on: "hent autogem" keeps what was played
// first and brings back that, never the older autosave the character had before.
TEST(Gemmer, HentAutogemGaarAldrigTilbageITiden) {
  MedGemmer s("");
  test::FangUd ud;
  const std::string digest = gem::verdensDigest(kDat);
  Spiller karl(s.motor, "Karl", 1, 20, 1, 10, kDat + "/level.csv");
  karl.tildelErf(ud, 6);
  s.mappe.skriv("gemmer/autogem-Karl.gem", gem::skriv(*s.verden, karl, true, digest));
  std::filesystem::last_write_time(
      s.fil("autogem-Karl.gem"),
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  bool levende = true;
  karl.tildelErf(ud, 4);
  ASSERT_EQ(s.gemmer.gem("eget", karl, levende), "Spillet er gemt som \"eget\".");
  s.gemmer.begynd(karl, levende);
  ASSERT_EQ(s.gemmer.hent("eget", karl, levende), "Spillet \"eget\" er hentet.");
  karl.tildelErf(ud, 30);
  EXPECT_EQ(s.gemmer.hent("autogem", karl, levende),
            "Dit spil er gemt i \"autogem-Karl-2\", foer et andet hentes.\n"
            "Spillet \"autogem-Karl-2\" er hentet.");
  EXPECT_EQ(karl.hentErfaring(), 40);
}

// A "hent" writes nothing first when the game has not changed since it began or was kept, and
// loads nothing when the game cannot be kept first.
TEST(Gemmer, HentUdenAendringGemmerIntetOgEnFejlHenterIntet) {
  MedGemmer s("");
  test::FangUd ud;
  ASSERT_EQ(s.gemmer.gem("ole", *s.spiller, s.levende), "Spillet er gemt som \"ole\".");
  s.gemmer.begynd(*s.spiller, s.levende);
  EXPECT_EQ(s.gemmer.hent("ole", *s.spiller, s.levende), "Spillet \"ole\" er hentet.");
  s.spiller->tildelErf(ud, 5);
  s.gemmer.autogemStille(ud, *s.spiller, s.levende);
  EXPECT_EQ(s.gemmer.hent("ole", *s.spiller, s.levende), "Spillet \"ole\" er hentet.")
      << "kept already";

  s.spiller->tildelErf(ud, 5);
  const std::string foer = s.stand();
  const std::filesystem::path autogem =
      s.fil(reinterpret_cast<const char*>(u8"autogem-Ole Æg.gem"));
  std::filesystem::remove(autogem);
  std::filesystem::create_directory(autogem);
  const std::string svar = s.gemmer.hent("ole", *s.spiller, s.levende);
  EXPECT_EQ(svar.rfind("Intet er hentet, for dit spil kunne ikke gemmes foerst: ", 0), 0u) << svar;
  EXPECT_EQ(s.stand(), foer);
}

// A "hent" of a save that holds the very game of one of that character's autosaves goes on in
// that autosave, so one game is never kept, and offered, twice.
TEST(Gemmer, HentAfSammeSpilSomEtAutogemFortsaetterIDet) {
  MedGemmer s("");
  test::FangUd ud;
  const std::string digest = gem::verdensDigest(kDat);
  Spiller karl(s.motor, "Karl", 1, 20, 1, 10, kDat + "/level.csv");
  karl.tildelErf(ud, 5);
  const std::string karlsSpil = gem::skriv(*s.verden, karl, true, digest);
  s.mappe.skriv("gemmer/autogem-Karl.gem", karlsSpil);
  s.mappe.skriv("gemmer/karl.gem", karlsSpil);
  s.mappe.skriv("gemmer/autogem-Karl-anden.gem", gem::skriv(*s.verden, *s.spiller, true, digest));
  s.gemmer.begynd(*s.spiller, s.levende);
  ASSERT_EQ(s.gemmer.hent("karl", *s.spiller, s.levende), "Spillet \"karl\" er hentet.");
  s.spiller->tildelErf(ud, 1);
  s.gemmer.autogem(ud, *s.spiller, s.levende);
  EXPECT_NE(laesFil(s.fil("autogem-Karl.gem")), karlsSpil) << "the game went on elsewhere";
  EXPECT_EQ(antalFiler(s.fil("")), 3);
}

// A save folder that cannot even be looked into (here a link to itself) leaves the autosave
// unwritten with a message; the search for a free name does not take every name for a taken one,
// which would never end.
TEST(Gemmer, EnMappeDerIkkeKanSesIGiverBeskedOgIntetHaeng) {
  test::FangUd foer;
  Spil spil;
  const test::TempMappe rod;
  const std::filesystem::path mappe = rod.sti() / "gemmer";
  std::filesystem::create_directory_symlink(mappe, mappe);
  bool levende = true;
  gem::Gemmer gemmer(*spil.verden, kDat, mappe);
  gemmer.begynd(*spil.spiller, levende);
  spil.spiller->tildelErf(foer, 5);
  test::FangUd ud;
  gemmer.autogem(ud, *spil.spiller, levende);
  EXPECT_EQ(antalFiler(rod.sti()), 1);
}

// A game whose first autosave could not be written, and which then goes on from a kept autosave,
// keeps going in that file: the free name it had chosen for itself is not taken anew.
TEST(Gemmer, EnHentetAutogemFortsaetterEfterEnFejletSkrivning) {
  Spil spil;
  test::FangUd ud;
  const test::TempMappe rod;
  const std::filesystem::path mappe = rod.sti() / "gemmer";
  rod.skriv("gemmer", "en fil, hvor mappen skulle vaere");
  bool levende = true;
  Spiller karl(spil.motor, "Karl", 1, 20, 1, 10, kDat + "/level.csv");
  gem::Gemmer gemmer(*spil.verden, kDat, mappe);
  gemmer.begynd(karl, levende);
  karl.tildelErf(ud, 5);
  gemmer.autogem(ud, karl, levende);
  ASSERT_FALSE(std::filesystem::is_directory(mappe));

  std::filesystem::remove(mappe);
  {
    gem::Gemmer andet(*spil.verden, kDat, mappe);
    andet.begynd(karl, levende);
    karl.tildelErf(ud, 1);
    andet.autogem(ud, karl, levende);
  }
  const std::filesystem::path karls = mappe / "autogem-Karl.gem";
  const std::string gemt = laesFil(karls);
  // The game played before the "hent", never kept, is kept first in an autosave of its own.
  ASSERT_EQ(gemmer.hent("autogem-Karl", karl, levende),
            "Dit spil er gemt i \"autogem-Karl-2\", foer et andet hentes.\n"
            "Spillet \"autogem-Karl\" er hentet.");
  karl.tildelErf(ud, 1);
  gemmer.autogem(ud, karl, levende);
  EXPECT_EQ(antalFiler(mappe), 2);
  EXPECT_NE(laesFil(karls), gemt) << "the game fetched goes on in its autosave";
}

// The world's digest covers every file the world is made of: a save is refused by a world that
// differs from its own in any one file, the level table too.
TEST(Gemmer, EnVerdenDerAfvigerIEnEnesteFilAfviserGemningen) {
  MedGemmer s;
  ASSERT_EQ(s.gemmer.gem("", *s.spiller, s.levende), "Spillet er gemt som \"spil\".");
  const std::string foer = s.stand();
  int filer = 0;
  for (const auto& fil : std::filesystem::directory_iterator(kDat)) {
    const std::string navn = fil.path().filename().string();
    const test::TempMappe anden;
    for (const auto& kopi : std::filesystem::directory_iterator(kDat)) {
      std::filesystem::copy_file(kopi.path(), anden.sti() / kopi.path().filename());
    }
    std::string tekst = laesFil(fil.path());
    const std::size_t ciffer = tekst.find_first_of("0123456789");
    ASSERT_NE(ciffer, std::string::npos) << navn;
    tekst[ciffer] = tekst[ciffer] == '9' ? '0' : static_cast<char>(tekst[ciffer] + 1);
    anden.skriv(navn, tekst);
    gem::Gemmer iDenAnden(*s.verden, anden.sti(), s.mappe.sti() / "gemmer");
    const std::string svar = iDenAnden.hent("", *s.spiller, s.levende);
    EXPECT_NE(svar.find("anden verden"), std::string::npos) << navn << ": " << svar;
    EXPECT_EQ(s.stand(), foer) << navn;
    ++filer;
  }
  EXPECT_EQ(filer, 12);
}

// The digest tells worlds apart even where their files' bytes run together alike: bytes can
// neither move from one file to the next nor pose as the next file's name.
TEST(Verdensaftryk, FilernesGraenserTaeller) {
  const std::string somNavn = std::string("ting-armor.csv") + '\0' + '\0';
  const struct {
    const char* navn;
    std::string verden1, armor1, verden2, armor2;
  } tilfaelde[] = {
      {"bytes flyttet til naeste fil", "1;a;", "2;b;", "1;a;2;", "b;"},
      {"bytes der ligner naeste fils navn", "1;a;", somNavn + "2;b;", "1;a;" + somNavn, "2;b;"},
  };
  for (const auto& t : tilfaelde) {
    gem::Verdensaftryk en, to;
    en.tilfoej("verden.csv", t.verden1);
    en.tilfoej("ting-armor.csv", t.armor1);
    to.tilfoej("verden.csv", t.verden2);
    to.tilfoej("ting-armor.csv", t.armor2);
    EXPECT_NE(en.hex(), to.hex()) << t.navn;
  }
}

// The digest the game takes from the bytes as the loader reads them, every file once, is the
// digest of the files: saves of one stay saves of the other.
TEST(Gemmer, DigestetUnderIndlaesningenErFilernesDigest) {
  Datakilde kilde = Datakilde::fraMappe(kDat);
  gem::Verdensaftryk aftryk;
  std::vector<std::string> laest;
  kilde.lyt([&](const std::string& navn, std::string_view tekst) {
    aftryk.tilfoej(navn, tekst);
    laest.push_back(navn);
  });
  {
    test::FangUd ud;
    Terningmotor motor;
    const Verden verden(ud, motor, kilde);
  }
  kilde.hent(datafiler::kLevel);
  EXPECT_EQ(laest.size(), 12u);
  EXPECT_EQ(std::set<std::string>(laest.begin(), laest.end()).size(), 12u) << "each file once";
  EXPECT_EQ(aftryk.hex(), gem::verdensDigest(kDat));
}

// The first room, from the start room on, that holds what `har` asks for.
Felt* rumMed(const Verden& verden, const std::function<bool(const Felt&)>& har) {
  for (std::size_t i = 1; i < verden.rum().stoerrelse(); ++i) {
    if (har(*verden.rum()[i])) return verden.rum()[i];
  }
  ADD_FAILURE() << "no room fits the case";
  return verden.startFelt();
}

// The autosave keeps the game after every rule that changes what a save holds, called alone: the
// game has changed when the save it would write has, whoever made the change.
TEST(Gemmer, HverRegelDerAendrerSpilletAleneGiverEtAutogem) {
  const auto ting = [](Spil& s) { return s.verden->ting().front().get(); };
  const auto rumMedTing = [](Spil& s) {
    return rumMed(*s.verden, [](auto& f) { return !f.ting().empty(); });
  };
  const auto rumMedVaesen = [](Spil& s) {
    return rumMed(*s.verden, [](auto& f) { return f.erDerVaesner(); });
  };
  const auto rumMedPerson = [](Spil& s) {
    return rumMed(*s.verden, [](auto& f) { return f.harPersoner(); });
  };
  const struct {
    const char* regel;
    std::function<void(Spil&, fortaeller::Fortaeller&)> aendr;
  } regler[] = {
      {"Verden::flyt",
       [](Spil& s, fortaeller::Fortaeller& ud) {
         int d = 0;
         while (!s.verden->aktuelleFelt()->harUdgang(d)) ++d;
         s.verden->flyt(ud, Felt::kRetningsOrd[d]);
       }},
      {"Verden::tik", [](Spil& s, fortaeller::Fortaeller&) { s.verden->tik(10); }},
      {"Felt::indsaetTing",
       [&](Spil& s, fortaeller::Fortaeller&) { s.verden->startFelt()->indsaetTing(ting(s)); }},
      {"Felt::fjernTing",
       [&](Spil& s, fortaeller::Fortaeller&) {
         rumMedTing(s)->fjernTing(rumMedTing(s)->ting().front());
       }},
      {"Felt::indsaetVaesen",
       [](Spil& s, fortaeller::Fortaeller&) {
         s.verden->startFelt()->indsaetVaesen(s.verden->monstre()[0]);
       }},
      {"Felt::fjernVaesen",
       [&](Spil& s, fortaeller::Fortaeller&) {
         rumMedVaesen(s)->fjernVaesen(rumMedVaesen(s)->vaesner().front().get());
       }},
      {"Npc::tal",
       [&](Spil& s, fortaeller::Fortaeller& ud) {
         rumMedPerson(s)->npcer().front()->tal(ud, s.spiller.get(), false);
       }},
      {"Vaesen::brugTing",
       [&](Spil& s, fortaeller::Fortaeller& ud) {
         s.spiller->brugTing(ud, s.verden->vaaben()[0]);
       }},
      {"Vaesen::plusLiv", [](Spil& s, fortaeller::Fortaeller&) { s.spiller->plusLiv(-1); }},
      {"Vaesen::plusmaxLiv", [](Spil& s, fortaeller::Fortaeller&) { s.spiller->plusmaxLiv(1); }},
      {"Spiller::tildelErf",
       [](Spil& s, fortaeller::Fortaeller& ud) { s.spiller->tildelErf(ud, 1); }},
      {"Spiller::fradelErf", [](Spil& s, fortaeller::Fortaeller&) { s.spiller->fradelErf(1); }},
      {"Spiller::plusNiveau",
       [](Spil& s, fortaeller::Fortaeller&) { static_cast<Vaesen&>(*s.spiller).plusNiveau(); }},
      {"Spiller::flytTik", [](Spil& s, fortaeller::Fortaeller&) { s.spiller->flytTik(); }},
      {"Spiller::tik", [](Spil& s, fortaeller::Fortaeller&) { s.spiller->tik(); }},
      {"Spiller::setLiv", [](Spil& s, fortaeller::Fortaeller&) { s.spiller->setLiv(1); }},
      {"Spiller::setMod", [](Spil& s, fortaeller::Fortaeller&) { s.spiller->setMod(1); }},
      {"Terningmotor::saa", [](Spil& s, fortaeller::Fortaeller&) { s.motor.saa(12345); }},
  };
  for (const auto& r : regler) {
    MedGemmer spil;
    spil.gemmer.begynd(*spil.spiller, spil.levende);
    const std::string foer = spil.stand();
    {
      test::FangUd ud;
      r.aendr(spil, ud);
    }
    ASSERT_TRUE(spil.stand() != foer) << r.regel << " must change the game for the case to count";
    test::FangUd ud;
    spil.gemmer.autogemStille(ud, *spil.spiller, spil.levende);
    EXPECT_TRUE(
        std::filesystem::exists(spil.fil(reinterpret_cast<const char*>(u8"autogem-Ole Æg.gem"))))
        << r.regel;
  }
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
