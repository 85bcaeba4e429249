// What the game says to a player who watches: which name a mistyped word meant, and the words
// after unknown commands, taken items and rests; and that it says nothing to a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Hjaelp.h"
#include "Kommandoer.h"
#include "Spiller.h"
#include "Spilloekke.h"
#include "Ting.h"
#include "Verdensbygger.h"
#include "gem/Gemning.h"
#include "raad/Forslag.h"
#include "raad/Mening.h"
#include "raad/Raadgiver.h"

namespace {

struct Gaet {
  const char* navn;
  std::string ord;
  std::vector<std::string> kandidater;
  std::optional<std::string> forventet;
};

class Naermeste : public testing::TestWithParam<Gaet> {};

// Each row passes its word and candidates straight to naermeste; an empty optional means no
// suggestion at all, not an empty string.
TEST_P(Naermeste, FinderDetMenteOrd) {
  const Gaet& g = GetParam();
  EXPECT_EQ(raad::naermeste(g.ord, g.kandidater), g.forventet);
}

// The names hold Danish letters as single bytes, so a match must fold them first: "Soren" finds
// the third name because its folded form "soeren" is one insertion away.
const std::vector<std::string> kPersoner = {"Bodil", "Jens", "S\xf8ren", "G\xe5rdmand \xc5ge"};
// Several commands are one letter long, so a one-letter word is one edit from three of them; the
// "x" row shows that such a word still gets nothing.
const std::vector<std::string> kKommandoer = {"u", "b", "g", "hvil", "stat", "tal", "find"};

// The lambda names each instance after its navn, so every navn must be unique and made only of
// letters and digits. Rows to note: "hvli" counts its swapped neighbours as one edit. "kniven" is
// two edits from "kniv" and gets nothing. "Jens" already matches a candidate exactly and gets
// nothing. "ole" prefers "Ole", which folds to the same spelling, over the earlier typo "olf".
// "kniw" is one edit from both candidates, and the first in the list wins.
INSTANTIATE_TEST_SUITE_P(
    Tabel, Naermeste,
    testing::Values(Gaet{"SmaaBogstaver", "jens", kPersoner, "Jens"},
                    Gaet{"StoreBogstaver", "JENS", kPersoner, "Jens"},
                    Gaet{"OeSkrevetUd", "Soeren", kPersoner, "S\xf8ren"},
                    Gaet{"OeUdenE", "Soren", kPersoner, "S\xf8ren"},
                    Gaet{"AaSkrevetUdOgStortAa", "gaardmand aage", kPersoner, "G\xe5rdmand \xc5ge"},
                    Gaet{"EnKommandoMedStortBogstav", "B", kKommandoer, "b"},
                    Gaet{"ByttedeNaboer", "hvli", kKommandoer, "hvil"},
                    Gaet{"EtBogstavForMeget", "staat", kKommandoer, "stat"},
                    Gaet{"EtBogstavForLidt", "fnd", kKommandoer, "find"},
                    Gaet{"EtForkertBogstav", "Jans", kPersoner, "Jens"},
                    Gaet{"KorteOrdGiverIntetTastefejl", "x", kKommandoer, std::nullopt},
                    Gaet{"ToBogstaverGiverIntetTastefejl", "sa", {"se"}, std::nullopt},
                    Gaet{"ToTastefejlErForMange", "kniven", {"kniv"}, std::nullopt},
                    Gaet{"DetSkrevneFindesAllerede", "Jens", kPersoner, std::nullopt},
                    Gaet{"IngenKandidater", "jens", {}, std::nullopt},
                    Gaet{"SammeStavemaadeFoerTastefejl", "ole", {"olf", "Ole"}, "Ole"},
                    Gaet{"FoersteTastefejlVinder", "kniw", {"kniv", "knib"}, "kniv"}),
    [](const testing::TestParamInfo<Gaet>& i) { return std::string(i.param.navn); });

// Both cases of the three Danish letters become two-letter spellings, and a capital outside them
// is lowered too. The second call checks the ASCII edges: '@', '[', '`' and '{' sit just outside
// A-Z and a-z and must pass through unchanged.
TEST(Almindelig, SkriverDanskeBogstaverUdOgGoerAltSmaat) {
  EXPECT_EQ(raad::almindelig("\xc6\xd8\xc5 \xe6\xf8\xe5 AbC \xc9t"), "aeoeaa aeoeaa abc \xe9t");
  EXPECT_EQ(raad::almindelig("ABCDEFGHIJKLMNOPQRSTUVWXYZ @[`{"), "abcdefghijklmnopqrstuvwxyz @[`{");
}

// The third argument is a ceiling. Up to it the count is exact, as 4 for "kat" and "hund" under 5.
// Past it the result stops at ceiling plus one, so the same pair gives 2 under 1. Likewise
// "abcdef" against "ab" gives 2, not 4.
TEST(Afstand, TaellerRettelserOpTilLoftet) {
  EXPECT_EQ(raad::afstand("hvil", "hvil", 1), 0);
  EXPECT_EQ(raad::afstand("hvil", "hvli", 1), 1);
  EXPECT_EQ(raad::afstand("", "abc", 5), 3);
  EXPECT_EQ(raad::afstand("kat", "hund", 5), 4);
  EXPECT_EQ(raad::afstand("kat", "hund", 1), 2);
  EXPECT_EQ(raad::afstand("abcdef", "ab", 1), 2);
}

// One room with Jens, a knife and a stone, an exit north; Bodil stands in the room north.
test::ByggetVerden lilleVerden(Terningmotor& motor) {
  test::Verdensfiler f;
  // Each rumLinje after the room number lists where the room's exits lead, with zeros where a slot
  // has none. Room 10 leads to 20 and 20 leads back to 10, so only one exit of the current room
  // goes anywhere.
  f.verden = test::rumLinje(1) + test::rumLinje(10, {20}) + test::rumLinje(20, {0, 0, 10});
  // No monster link is given, so the rat is in no room; the rows below expect it to be neither
  // suggested nor attacked here.
  f.monstre = test::monsterLinje(1, "rotte", 1);
  // Jens is placed in room 10, where play starts, and Bodil in 20. Only "find", which gets the
  // whole world's list, can name her.
  f.npcer = test::npcLinje("Jens", 10, 1, 20) + test::npcLinje("Bodil", 20, 1, 20);
  f.vaaben = "1;kniv;1;4;1;0;En kniv.;\n";
  // The weapon link puts the knife in room 10, as the last field of the sten line does for the
  // stone; both are therefore items of the current room.
  f.vlink = "1;10;\n";
  f.ting = "1;sten;En sten.;10;\n";
  return test::bygVerden(motor, f);
}

// meld calls one Raadgiver method on the freshly built world, and forventet is the whole text a
// watching player should get for it.
struct Haendelse {
  const char* navn;
  std::function<void(const raad::Raadgiver&, Verden&)> meld;
  std::string forventet;
};

// ukendtOrd always writes this line first; any hint follows it on its own line, which is why the
// ukendtOrd rows below are built as kUkendt plus the hint.
const std::string kUkendt = "Ukendt ord; skriv hjaelp for at se alle kommandoer.\n";

// These items are never placed in the world; tingTagetOp gets them directly, and their kind
// chooses the hand, body or arm in its sentence.
const Ting kKniv("kniv", "", Ting::kVaaben);
const Ting kDolk("dolk", "", Ting::kVaaben);
const Ting kBrynje("brynje", "", Ting::kRustning);
const Ting kSkjold("rundskjold", "", Ting::kSkjold);

class Raadgivning : public testing::TestWithParam<Haendelse> {};

// The true flag marks a watching player, so the Raadgiver's text reaches the capture; the world is
// rebuilt per test so no row sees another's state.
TEST_P(Raadgivning, SigerDetTilEnSomSerPaa) {
  Terningmotor motor;
  const auto b = lilleVerden(motor);
  test::FangUd ud("", true);
  const raad::Raadgiver raad(ud);
  GetParam().meld(raad, *b.verden);
  EXPECT_EQ(ud.tekst(), GetParam().forventet);
}

// The default capture stands for a script, and every row of the table, usage lines and "no exit"
// messages included, must then produce no text at all.
TEST_P(Raadgivning, TierOverForEtSkript) {
  Terningmotor motor;
  const auto b = lilleVerden(motor);
  test::FangUd ud;
  const raad::Raadgiver raad(ud);
  GetParam().meld(raad, *b.verden);
  EXPECT_EQ(ud.tekst(), "");
}

// The argument "<" stands for nothing typed after the word. Passing the world's whole person list
// lets an unknown word lead to "find" for someone in another room.
void ukendt(const raad::Raadgiver& r, Verden& v, const std::string& ord, const std::string& arg) {
  r.ukendtOrd(ord, arg, *v.aktuelleFelt(), v.npcer());
}

// For hvilSlut the minutes become hours in the text: 480 gives 8, 60 gives the singular "1 time",
// and 0 gives no text at all. A set monster flag wins even after a full 480 minutes. Without a
// monster, the player counts as rested only when the rest was not cut short. tingTagetOp with a
// previous item adds the part about laying it down. personIkkeFundet for "tal" gets only the
// room's persons, so Bodil gives nothing there.
INSTANTIATE_TEST_SUITE_P(
    Tabel, Raadgivning,
    testing::Values(
        Haendelse{"UkendtOrdUdenForslag", [](auto& r, auto& v) { ukendt(r, v, "xyzzy", "<"); },
                  kUkendt},
        Haendelse{"FejlstavetKommandoBeholderResten",
                  [](auto& r, auto& v) { ukendt(r, v, "fnd", "Bodil"); },
                  kUkendt + "Mente du: find Bodil?\n"},
        Haendelse{"FejlstavetKommandoAlene", [](auto& r, auto& v) { ukendt(r, v, "hvli", "<"); },
                  kUkendt + "Mente du: hvil?\n"},
        Haendelse{"PersonensNavnAlene", [](auto& r, auto& v) { ukendt(r, v, "jens", "<"); },
                  kUkendt + "Mente du: tal Jens?\n"},
        Haendelse{"UdgangAlene", [](auto& r, auto& v) { ukendt(r, v, "nrod", "<"); },
                  kUkendt + "Mente du: g nord?\n"},
        Haendelse{"TingAlene", [](auto& r, auto& v) { ukendt(r, v, "Kniv", "<"); },
                  kUkendt + "Mente du: b kniv?\n"},
        Haendelse{"MonsterIEtAndetRumForeslaasIkke",
                  [](auto& r, auto& v) { ukendt(r, v, "rotte", "<"); }, kUkendt},
        Haendelse{"FindEnPersonIEtAndetRum",
                  [](auto& r, auto& v) { r.personIkkeFundet("find", "bodil", v.npcer()); },
                  "Mente du: find Bodil?\n"},
        Haendelse{
            "TalKunMedDemIRummet",
            [](auto& r, auto& v) { r.personIkkeFundet("tal", "bodil", v.aktuelleFelt()->npcer()); },
            ""},
        Haendelse{"UdenNavnVisesBrugen",
                  [](auto& r, auto& v) { r.personIkkeFundet("find", "<", v.npcer()); },
                  "find <person>  f\xe5 vejen til en person, fx find Jens\n"},
        Haendelse{"UdenUdgangVisesBrugen",
                  [](auto& r, auto& v) { r.udgangIkkeFundet("<", *v.aktuelleFelt()); },
                  "g <udgang>     g\xe5 ud ad en udgang, fx g nord\n"},
        Haendelse{"UdenTingVisesBrugen",
                  [](auto& r, auto& v) { r.tingIkkeFundet("b", "<", *v.aktuelleFelt()); },
                  "b <ting>       brug en ting; tag v\xe5"
                  "ben, rustning, skjold\n"},
        Haendelse{"TingIRummet",
                  [](auto& r, auto& v) { r.tingIkkeFundet("u", "STEN", *v.aktuelleFelt()); },
                  "Mente du: u sten?\n"},
        Haendelse{"UdgangIRummet",
                  [](auto& r, auto& v) { r.udgangIkkeFundet("Nord", *v.aktuelleFelt()); },
                  "Mente du: g nord?\n"},
        Haendelse{"UdgangSomIkkeFoererNogenSteds",
                  [](auto& r, auto& v) { r.udgangIkkeFundet("syd", *v.aktuelleFelt()); },
                  "Der er ingen udgang mod syd her.\n"},
        Haendelse{"IngenUdgangOpad",
                  [](auto& r, auto& v) { r.udgangIkkeFundet("Op", *v.aktuelleFelt()); },
                  "Der er ingen udgang opad her.\n"},
        Haendelse{"OestSomIDanskTekst",
                  [](auto& r, auto& v) { r.udgangIkkeFundet("\xf8st", *v.aktuelleFelt()); },
                  "Der er ingen udgang mod ost her.\n"},
        Haendelse{"SpillerHarIngenMad", [](auto& r, auto& v) { ukendt(r, v, "spis", "<"); },
                  kUkendt + "Spillet har ingen mad; du f\xe5r liv igen ved at hvile (hvil).\n"},
        Haendelse{"LaesKortHvorIntetKortLigger",
                  [](auto& r, auto& v) { ukendt(r, v, "l\xe6s", "kort"); },
                  kUkendt + "Spillet har intet kort; find <person> viser vejen til en person.\n"},
        Haendelse{"TagEnPersonMed", [](auto& r, auto& v) { ukendt(r, v, "tag", "Jens med"); },
                  kUkendt + "Mente du: tal Jens?\n"},
        Haendelse{"SeUdenMonsterErIntetAngreb",
                  [](auto& r, auto& v) { r.monsterIkkeFundet("se", "rotte", *v.aktuelleFelt()); },
                  ""},
        Haendelse{"MonsterIEtAndetRumAngribesIkke",
                  [](auto& r, auto& v) { ukendt(r, v, "k\xe6mp", "rotte"); },
                  kUkendt + "Her er ingen monstre at angribe.\n"},
        Haendelse{"GivForklares", [](auto& r, auto& v) { ukendt(r, v, "giv", "Jens"); },
                  kUkendt +
                      "I spillet giver man ikke ting v\xe6k; en person bel\xf8nner dig, n\xe5r "
                      "du har gjort, hvad den bad om (tal <person>).\n"},
        Haendelse{"IntetRetningsordViserBrugen",
                  [](auto& r, auto& v) { r.udgangIkkeFundet("hjem", *v.aktuelleFelt()); },
                  "g <udgang>     g\xe5 ud ad en udgang, fx g nord\n"},
        Haendelse{"TalMedPersonen",
                  [](auto& r, auto& v) {
                    // The leading "med" is dropped before matching, and the name is matched
                    // regardless of case against the room's persons only.
                    r.personIkkeFundet("tal", "med jens", v.aktuelleFelt()->npcer());
                  },
                  "Mente du: tal Jens?\n"},
        Haendelse{"TalMedEnFejlstavetPerson",
                  [](auto& r, auto& v) {
                    // With "med" dropped, "jns" is one insertion from "jens" and still leads to
                    // Jens.
                    r.personIkkeFundet("tal", "med jns", v.aktuelleFelt()->npcer());
                  },
                  "Mente du: tal Jens?\n"},
        Haendelse{"FejlstavetKommandoStaverNavnetSomSpillet",
                  [](auto& r, auto& v) { ukendt(r, v, "fnd", "bodil"); },
                  kUkendt + "Mente du: find Bodil?\n"},
        Haendelse{"DetNoejagtigeUdgangsord", [](auto& r, auto& v) { ukendt(r, v, "nord", "<"); },
                  kUkendt + "Mente du: g nord?\n"},
        Haendelse{"AlmindeligTingAleneUndersoeges",
                  [](auto& r, auto& v) { ukendt(r, v, "sten", "<"); },
                  kUkendt + "Mente du: u sten?\n"},
        Haendelse{"VaabenTagetOp", [](auto& r, auto&) { r.tingTagetOp(kKniv, nullptr); },
                  "Du tager kniv i h\xf8jre h\xe5nd.\n"},
        Haendelse{"VaabenByttet", [](auto& r, auto&) { r.tingTagetOp(kKniv, &kDolk); },
                  "Du tager kniv i h\xf8jre h\xe5nd og l\xe6gger dolk p\xe5 gulvet.\n"},
        Haendelse{"RustningTagetPaa", [](auto& r, auto&) { r.tingTagetOp(kBrynje, nullptr); },
                  "Du tager brynje p\xe5.\n"},
        Haendelse{"SkjoldTagetOp", [](auto& r, auto&) { r.tingTagetOp(kSkjold, nullptr); },
                  "Du tager rundskjold p\xe5 venstre arm.\n"},
        Haendelse{"HvileUforstyrret", [](auto& r, auto&) { r.hvilSlut(480, false, 10, 10); },
                  "Du v\xe5gner udhvilet efter 8 timer. Liv: 10/10\n"},
        Haendelse{"HvileAfbrudtUdenMonster", [](auto& r, auto&) { r.hvilSlut(60, false, 3, 10); },
                  "Uro v\xe6kker dig efter 1 time; du er ikke udhvilet. Liv: 3/10\n"},
        Haendelse{"HvileAfbrudtAfEtMonster", [](auto& r, auto&) { r.hvilSlut(180, true, 2, 10); },
                  "Et monster v\xe6kker dig efter 3 timer! Liv: 2/10\n"},
        Haendelse{"EtMonsterIDenSidsteTime", [](auto& r, auto&) { r.hvilSlut(480, true, 9, 9); },
                  "Et monster v\xe6kker dig efter 8 timer! Liv: 9/9\n"},
        Haendelse{"HvileAfslaaet", [](auto& r, auto&) { r.hvilSlut(0, false, 3, 10); }, ""},
        Haendelse{"HentetSpil", [](auto& r, auto& v) { r.stedVist(*v.aktuelleFelt()); },
                  "Du st\xe5r i: t10\n"}),
    [](const testing::TestParamInfo<Haendelse>& i) { return std::string(i.param.navn); });

// What each line a player types gets as a suggestion, in a room with the exits nord, ost and ned,
// Grim and Gamle Ole, a coat, a note and a board, a troll, and Jens elsewhere in the world.
struct Mening {
  // One line as the player typed it: the first word and the rest, with "<" for an empty rest.
  // forventet is the exact line suggested, or none.
  const char* navn;
  std::string ord;
  std::string argument;
  std::optional<std::string> forventet;
};

class Mentlinje : public testing::TestWithParam<Mening> {};

TEST_P(Mentlinje, FaarDetForslagDerPasser) {
  // The six lists are, in order: the room's exits, the persons in the room, all persons in the
  // world, the monsters, the items examined with "u", and the gear used with "b". The nested
  // comment spells out the same room.
  const raad::Navne navne{{"nord", "ost", "ned"},        {"Grim", "Gamle Ole"},
                          {"Grim", "Gamle Ole", "Jens"}, {"trold"},
                          {"seddel", "Tavle"},           {"kofte", "kniv"}};
  const Mening& m = GetParam();
  EXPECT_EQ(raad::ment(m.ord, m.argument, navne), m.forventet);
}

// A few rows need care. "osst" is one edit from "ost". "gaa syd" and a bare "s" get nothing
// because the room has no exit south. "fnd xyz" falls back to the form with the first person here
// as its example. A stray letter is dropped before "g" and "hvil" but not before "slut", and "ja"
// is not read as a stray letter before "a".
INSTANTIATE_TEST_SUITE_P(
    Tabel, Mentlinje,
    testing::Values(
        // A bare name gets the command that fits it, spelt exactly or not.
        Mening{"UdgangAlene", "ned", "<", "g ned"}, Mening{"UdgangMedStort", "Ned", "<", "g ned"},
        Mening{"KortUdgang", "ost", "<", "g ost"},
        Mening{"UdgangMedTastefejl", "osst", "<", "g ost"},
        Mening{"PersonAlene", "Grim", "<", "tal Grim"},
        Mening{"PersonMedSmaat", "grim", "<", "tal Grim"},
        Mening{"AlmindeligTingAlene", "seddel", "<", "u seddel"},
        Mening{"AlmindeligTingMedStort", "Seddel", "<", "u seddel"},
        Mening{"UdstyrAlene", "kofte", "<", "b kofte"},
        Mening{"MonsterAlene", "Trold", "<", "se trold"},
        // The Danish verbs players reach for.
        Mening{"GaaMedBolle", "g\xe5", "ost", "g ost"},
        Mening{"GaaSkrevetUd", "gaa", "ost", "g ost"},
        Mening{"GaaMedStort", "G\xc5", "nord", "g nord"},
        Mening{"GaaModEnVaeg", "gaa", "syd", std::nullopt},
        Mening{"TagErBrugIkkeTal", "tag", "kofte", "b kofte"},
        Mening{"Tage", "tage", "kniv", "b kniv"}, Mening{"Kig", "kig", "<", "se"},
        // Armour, weapons and shields as the game spells them, however they were typed.
        Mening{"TagUdstyrMedStort", "tag", "Kofte", "b kofte"},
        Mening{"BrugUdstyrMedTastefejl", "brug", "knif", "b kniv"},
        Mening{"KigPaaMonster", "kig", "Trold", "se trold"},
        Mening{"UndersoegSkrevetUd", "undersoeg", "tavle", "u Tavle"},
        Mening{"UndersoegMedOe", "unders\xf8g", "seddel", "u seddel"},
        Mening{"Angrib", "angrib", "<", "a"}, Mening{"AngribMonster", "angrib", "trold", "a trold"},
        Mening{"Snak", "snak", "grim", "tal Grim"},
        Mening{"SnakMed", "snak", "med Grim", "tal Grim"},
        Mening{"SnakMedEtNavnAfToOrd", "snak", "med gamle ole", "tal Gamle Ole"},
        // A misspelt command with its object spelt as the game spells it; the command whose
        // object is here first.
        Mening{"FejlstavetFind", "fnd", "jens", "find Jens"},
        Mening{"FejlstavetTalMedNavnet", "tak", "grim", "tal Grim"},
        Mening{"FejlstavetKommandoUkendtObjekt", "fnd", "xyz", "find <person>: find Grim"},
        Mening{"FejlstavetKommandoAlene", "hvli", "<", "hvil"},
        Mening{"KommandoMedStort", "Stat", "<", "stat"},
        // Words that get none.
        Mening{"IntetOrd", "xyzzy", "<", std::nullopt},
        // What players type from other games, each to the command that does it here.
        Mening{"Brug", "brug", "kniv", "b kniv"}, Mening{"I", "i", "<", "stat"},
        Mening{"Inv", "inv", "<", "stat"}, Mening{"Inventar", "inventar", "<", "stat"},
        Mening{"Draeb",
               "dr\xe6"
               "b",
               "trold", "a trold"},
        Mening{"Slaa", "sl\xe5", "trold", "a trold"}, Mening{"Sov", "sov", "<", "hvil"},
        Mening{"N", "n", "<", "g nord"}, Mening{"SUdenUdgang", "s", "<", std::nullopt},
        Mening{"O", "o", "<", "g ost"}, Mening{"Nordpaa", "nordp\xe5", "<", "g nord"},
        Mening{"NMedStort", "N", "<", "g nord"}, Mening{"Oe", "\xf8", "<", "g ost"},
        Mening{"Kl", "kl", "<", "kl?"}, Mening{"Klokken", "klokken", "<", "kl?"},
        Mening{"Bede", "bede", "<", "bed"}, Mening{"Boen", "b\xf8n", "<", "bed"},
        Mening{"UndersoegMonster", "unders\xf8g", "trold", "se trold"},
        // A bare verb that needs a name: the command with it, and a name from here.
        Mening{"GaaAlene", "g\xe5", "<", "g <udgang>: g nord"},
        Mening{"UndersoegAlene", "unders\xf8g", "<", "u <ting>: u seddel"},
        Mening{"TagAlene", "tag", "<", "b <ting>: b kofte"},
        Mening{"SnakAlene", "snak", "<", "tal <person>: tal Grim"},
        Mening{"FejlstavetFindAlene", "fnd", "<", "find <person>: find Grim"},
        // A stray letter before a known command.
        Mening{"BogstavFoerG", "qg", "ost", "g ost"},
        Mening{"BogstavFoerHvil", "qhvil", "<", "hvil"},
        Mening{"BogstavFoerSlutEnderIkke", "qslut", "<", std::nullopt},
        Mening{"JaErIkkeEtBogstavFoerA", "ja", "<", std::nullopt},
        Mening{"Spis", "spis", "<", std::nullopt}, Mening{"EtBogstav", "x", "<", std::nullopt},
        Mening{"EnUdgangDerIkkeErHer", "syd", "<", std::nullopt},
        Mening{"EnPersonDerIkkeErHer", "jens", "<", std::nullopt},
        Mening{"Hilsen", "hej", "<", "tal <person>: tal Grim"},
        // The words known only to those who know them are never given away.
        Mening{"HemmeligtOrdMedTastefejl", "zfreadg", "<", std::nullopt},
        Mening{"HemmeligtOrdEtBogstavForMeget", "vbsjjfnytt", "<", std::nullopt}),
    [](const testing::TestParamInfo<Mening>& i) { return std::string(i.param.navn); });

// A bare name that could be of several kinds is taken for an exit before a person before a monster
// before an item: here "nor", a letter from each.
TEST(EtNavnAlene, TagesForUdgangFoerPersonFoerMonsterFoerTing) {
  // "nor" is one edit from every candidate, so only the order of kinds decides. Clearing one list
  // at a time exposes the next kind. The world list still holds Nora once the room's persons are
  // cleared, yet no "tal" comes back, so a bare name gets "tal" only for someone in the room.
  raad::Navne navne{{"nord"}, {"Nora"}, {"Nora"}, {"norn"}, {"nore"}, {}};
  EXPECT_EQ(raad::ment("nor", "<", navne), "g nord");
  navne.udgange.clear();
  EXPECT_EQ(raad::ment("nor", "<", navne), "tal Nora");
  navne.personer.clear();
  EXPECT_EQ(raad::ment("nor", "<", navne), "se norn");
  navne.monstre.clear();
  EXPECT_EQ(raad::ment("nor", "<", navne), "u nore");
}

// "ja" at the rest question is taken as no, as it always was; a player who watches is told why,
// once, and any other answer is not remarked on.
TEST(Raadgiver, EtLilleJaVedHvilForklaresEnGang) {
  test::FangUd ud("", true);
  raad::Raadgiver raad(ud);
  // Neither a plain no nor an empty answer produces any text.
  raad.hvileAfslaaet("Nej");
  raad.hvileAfslaaet("");
  // tag() is read here as the text captured since the previous call; the empty result after "JA"
  // depends on that.
  EXPECT_EQ(ud.tag(), "");
  raad.hvileAfslaaet("ja");
  EXPECT_EQ(ud.tag(), "(Du hviler kun, n\xe5r du svarer Ja med stort J.)\n");
  raad.hvileAfslaaet("JA");
  EXPECT_EQ(ud.tag(), "");
  // A script gets no explanation even for a lone "j".
  test::FangUd skriptUd;
  raad::Raadgiver skript(skriptUd);
  skript.hvileAfslaaet("j");
  EXPECT_EQ(skriptUd.tag(), "");
}

// Each of these spellings must resolve to the very handler that lists all commands, not to some
// other command.
TEST(Hjaelpeord, ErDeOrdDerViserAlleKommandoer) {
  for (const char* ord : {"hjaelp", "hj\xe6lp", "Hj\xe6lp", "help", "?"}) {
    const kommandoer::Kommando* k = kommandoer::find(ord, false);
    ASSERT_NE(k, nullptr) << ord;
    EXPECT_EQ(k->handling, &Spilloekke::alleKommandoer) << ord;
  }
  // Near misses, a lone space and an all-capital HELP must resolve to nothing.
  for (const char* ord : {"hjalp", " ", "HELP"})
    EXPECT_EQ(kommandoer::find(ord, true), nullptr) << ord;
  // The one-letter "h" is a command of its own and must not reach the full list.
  EXPECT_NE(kommandoer::find("h", false)->handling, &Spilloekke::alleKommandoer);
}

// The commands stand in the order a player meets them: moving and looking first, the old help
// and quitting, then the prayer only the dead need.
TEST(AlleKommandoer, NaevnerHverKommandoIOrdenOgFylderHoejstEnSkaermUdenRummet) {
  test::FangUd ud("", true);
  const raad::Raadgiver raad(ud);
  raad.alleKommandoer();
  const std::string tekst = ud.tekst();
  // forrige starts at 0 and each find must land strictly after the previous one. The first marker,
  // which begins with a newline, therefore cannot sit at the very start, and some text must come
  // before the list.
  std::size_t forrige = 0;
  // A leading newline pins a command to the start of a line. "hent" and "slut" start with a space
  // because they share a line with "gem" and "h".
  for (const char* kommando :
       {"\ng <", "\nse [", "\na [", "\nb <", "\nu <", "\ntal <", "\nfind <", "\nhvil ", "\nstat ",
        "\nkl? ", "\ngem [", " hent [", "\nh ", " slut ", "\nbed "}) {
    const std::size_t plads = tekst.find(kommando);
    ASSERT_NE(plads, std::string::npos) << kommando;
    EXPECT_GT(plads, forrige) << kommando << " efter\n" << tekst.substr(0, forrige);
    forrige = plads;
  }
  // Below it the turn shows the room's exits, persons, monsters, items and the prompt.
  EXPECT_LE(std::count(tekst.begin(), tekst.end(), '\n'), 15);
  std::size_t start = 0;
  // Each newline-ended line is measured in bytes, which here equals letters since the Danish
  // letters are single bytes. Text after the last newline is not checked.
  for (std::size_t slut; (slut = tekst.find('\n', start)) != std::string::npos; start = slut + 1) {
    EXPECT_LE(slut - start, 60u) << tekst.substr(start, slut - start);
  }
}

}  // namespace

namespace spillet {

// The inn (2): exits nord and ned, Jens, a note, a map, a knife and a coat, a memorial stone in
// its text; Bodil stands north (3), a worm below (4).
test::Verdensfiler kroen() {
  test::Verdensfiler f;
  // Room 2's first exit slot leads to 3 and its sixth to 4. The memorial stone exists only in the
  // room text, so no item or person list can match it.
  f.verden = test::rumLinje(1) +
             "2;Kroen;Kroen. En mindesten st\xe5r ved d\xf8ren.;3;0;0;0;0;4;1;\n" +
             test::rumLinje(3, {0, 0, 2}) + test::rumLinje(4, {0, 0, 0, 0, 2});
  // The monster link places the worm in room 4, so room 2, where play starts, has no monster to
  // attack.
  f.monstre = test::monsterLinje(31, "orm", 1, 1000);
  f.mlink = "31;4;\n";
  // Both items lie in room 2; having a real "kort" here is why typing it gets "u kort" instead of
  // the "no map" reply seen in the small world.
  f.ting = "1;seddel;En seddel.;2;\n2;kort;Et kort.;2;\n";
  f.vaaben = "1;kniv;1;4;1;0;En kniv.;\n";
  f.vlink = "1;2;\n";
  // The coat is placed in room 2 by rlink and counts as gear, so its suggestions use "b".
  f.rustninger = "1;kofte;-1;En kofte.;\n";
  f.rlink = "1;2;\n";
  f.npcer = test::npcLinje("Jens", 2, 31, 4) + test::npcLinje("Bodil", 3, 31, 4);
  return f;
}

// What the game writes for `linje` typed once in the inn, watched by a player or read by a script:
// the turn's rows and prompt, then the answer.
std::string tur(const std::string& linje, bool tilskuer = true) {
  // Every call builds the same world from scratch with the same dice argument. A turn for ""
  // therefore serves as a baseline that the checks in ForeslaarKunEnLinjeDerVirker can compare
  // against.
  Terningmotor motor(7);
  // The temporary folder holds the level table and the save folder, so suggestions such as "gem"
  // and "hent" have somewhere to work.
  const test::TempMappe mappe;
  test::ByggetVerden v = test::bygVerden(motor, kroen());
  Spiller spiller(motor, "Bo", 2, 20, 1, 10,
                  mappe.skriv("level.csv", "0;0;0;0;\n100;0;50;0;\n1000;0;0;0;\n"));
  gem::Gemmer gemmer(*v.verden, gem::Verdensdigest{std::string(64, 'a')}, mappe.sti() / "gem");
  // The capture feeds the line as the game's only input and records what the game writes.
  test::FangUd ud(linje + "\n", tilskuer);
  Spilloekke spil(ud, v.verden.get(), &spiller, &gemmer);
  spil.begynd();
  // The opening text from begynd is discarded so the result holds the one turn alone.
  ud.tag();
  forloeb::straks(spil.tur());
  return ud.tag();
}

const std::string kMente = "Mente du: ";

// The line a hint suggests, its example for a form ("g <udgang>: g nord"); none for another hint.
std::optional<std::string> foreslaaet(const std::string& tekst) {
  // Worked example: from "Mente du: g <udgang>: g nord?\n", the prefix and the newline are cut to
  // leave "g <udgang>: g nord?". The first ": " then leaves "g nord?", and the "?" goes, giving "g
  // nord".
  const std::size_t start = tekst.find(kMente);
  // Answers without a hint, such as "no exit" lines or usage lines, yield nothing, and the caller
  // then skips the row.
  if (start == std::string::npos) return std::nullopt;
  std::string linje = tekst.substr(start + kMente.size());
  linje = linje.substr(0, linje.find('\n'));
  if (const std::size_t kolon = linje.find(": "); kolon != std::string::npos) {
    linje = linje.substr(kolon + 2);
  }
  // The long ending is tried first and the loop returns on the first match, so "kl? (med
  // spørgsmålstegn)" keeps its own "?" and yields "kl?".
  for (const std::string slut : {" (med sp\xf8rgsm\xe5lstegn)", "?"}) {
    if (linje.ends_with(slut)) return linje.substr(0, linje.size() - slut.size());
  }
  return linje;
}

// Every word of the issue a player typed, with the hint the inn's player is given after the
// game's own answer.
struct Skrevet {
  // The exact tail the watched turn must end with; it includes the game's own "Ukendt ord" line
  // when the word was unknown.
  std::string linje;
  std::string raad;
};

// A failure names the line typed.
void PrintTo(const Skrevet& s, std::ostream* ud) {
  *ud << s.linje;
}

// This must match what the game writes for an unknown word; the HintIRoer check below tells rows
// apart by this prefix.
const std::string kUkendtOrd = "Ukendt ord; skriv hjaelp for at se alle kommandoer.\n";
const std::string kIngenLaegning =
    "I spillet l\xe6gger man ikke ting fra sig; tager du et nyt v\345ben, en rustning eller et "
    "skjold, bliver det gamle liggende.\n";
const std::string kFlugt = "Du slipper v\xe6k ved at g\xe5 ud ad en udgang (g <udgang>).\n";

// Definite endings, "med", "til" and extra words are dropped before matching, as in "tag kniven"
// and "fnd broder Bodil". "hnet" gets only the unknown-word line, and the memorial stone gets a
// reply drawn from the room text.
const std::vector<Skrevet> kSkrevne = {
    {"g\xe5 mod syd", kUkendtOrd + "Der er ingen udgang mod syd her.\n"},
    {"g\xe5 mod nord", kUkendtOrd + "Mente du: g nord?\n"},
    {"g\xe5 hjem", kUkendtOrd + "Mente du: g <udgang>: g nord?\n"},
    {"tag kofte p\xe5", kUkendtOrd + "Mente du: b kofte?\n"},
    {"tag p\xe5 kofte", kUkendtOrd + "Mente du: b kofte?\n"},
    {"tag kniven", kUkendtOrd + "Mente du: b kniv?\n"},
    {"tag koften", kUkendtOrd + "Mente du: b kofte?\n"},
    {"tag Jens med", kUkendtOrd + "Mente du: tal Jens?\n"},
    {"vent", kUkendtOrd + "Mente du: hvil?\n"},
    {"hnet", kUkendtOrd},
    {"kl", kUkendtOrd + "Mente du: kl? (med sp\xf8rgsm\xe5lstegn)\n"},
    {"tid", kUkendtOrd + "Mente du: kl? (med sp\xf8rgsm\xe5lstegn)\n"},
    {"l\xe6s seddel", kUkendtOrd + "Mente du: u seddel?\n"},
    {"l\xe6s kort", kUkendtOrd + "Mente du: u kort?\n"},
    {"l\xe6s kortet", kUkendtOrd + "Mente du: u kort?\n"},
    {"status", kUkendtOrd + "Mente du: stat?\n"},
    {"hvor er jeg", kUkendtOrd + "Du st\xe5r i: Kroen.\n"},
    {"udgange", kUkendtOrd + "Udgange her: nord, ned.\n"},
    {"sp\xf8rg Jens", kUkendtOrd + "Mente du: tal Jens?\n"},
    {"hej", kUkendtOrd + "Mente du: tal <person>: tal Jens?\n"},
    {"hej Jens", kUkendtOrd + "Mente du: tal Jens?\n"},
    {"hils p\xe5 Jens", kUkendtOrd + "Mente du: tal Jens?\n"},
    {"snak med jens", kUkendtOrd + "Mente du: tal Jens?\n"},
    {"afslut", kUkendtOrd + "Mente du: slut?\n"},
    {"stop", kUkendtOrd + "Mente du: slut?\n"},
    {"quit", kUkendtOrd + "Mente du: slut?\n"},
    {"exit", kUkendtOrd + "Mente du: slut?\n"},
    {"q", kUkendtOrd + "Mente du: slut?\n"},
    {"indl\xe6s", kUkendtOrd + "Mente du: hent?\n"},
    {"load", kUkendtOrd + "Mente du: hent?\n"},
    {"save", kUkendtOrd + "Mente du: gem?\n"},
    {"nordp\xe5", kUkendtOrd + "Mente du: g nord?\n"},
    {"sydp\xe5", kUkendtOrd + "Der er ingen udgang mod syd her.\n"},
    {"\xf8st", kUkendtOrd + "Der er ingen udgang mod ost her.\n"},
    {"k\xe6mp", kUkendtOrd + "Her er ingen monstre at angribe.\n"},
    {"angrib", kUkendtOrd + "Her er ingen monstre at angribe.\n"},
    {"flygt", kUkendtOrd + kFlugt},
    {"l\xf8"
     "b",
     kUkendtOrd + kFlugt},
    {"saml kniv op", kUkendtOrd + "Mente du: b kniv?\n"},
    {"smid kniv", kUkendtOrd + kIngenLaegning},
    {"kast", kUkendtOrd + kIngenLaegning},
    {"slip", kUkendtOrd + kIngenLaegning},
    {"l\xe6g kniv", kUkendtOrd + kIngenLaegning},
    {"kort", kUkendtOrd + "Mente du: u kort?\n"},
    {"f\xf8lg mig", kUkendtOrd + "Personerne bliver, hvor de er; de f\xf8lger ikke med dig.\n"},
    {"kig", kUkendtOrd + "Mente du: se?\n"},
    {"nrod", kUkendtOrd + "Mente du: g nord?\n"},
    {"fnd bodil", kUkendtOrd + "Mente du: find Bodil?\n"},
    {"fnd broder Bodil", kUkendtOrd + "Mente du: find Bodil?\n"},
    {"mindesten", kUkendtOrd + "mindesten h\xf8rer til rummet; der er ikke mere ved det, end "
                               "rummets tekst fort\xe6ller.\n"},
};

// Known commands whose name failed: the hint after the game's own answer, whose bytes stay.
const std::vector<Skrevet> kFejledeNavne = {
    {"g mod syd", "Der er ingen udgang mod syd her.\n"},
    {"g til nord", "Mente du: g nord?\n"},
    {"g n", "Mente du: g nord?\n"},
    {"g sydp\xe5", "Der er ingen udgang mod syd her.\n"},
    {"g hjem", "g <udgang>     g\xe5 ud ad en udgang, fx g nord\n"},
    {"b kniven", "Mente du: b kniv?\n"},
    {"u kniven", "Mente du: u kniv?\n"},
    {"b Jens", "Mente du: tal Jens?\n"},
    {"se Jens", "Mente du: tal Jens?\n"},
    {"a", "Her er ingen monstre at angribe.\n"},
    {"u mindesten",
     "mindesten h\xf8rer til rummet; der er ikke mere ved det, end rummets tekst "
     "fort\xe6ller.\n"},
    {"tal til Jens", "Mente du: tal Jens?\n"},
    {"find broder Bodil", "Mente du: find Bodil?\n"},
    {"find pr\xe6sten", "find <person>  f\xe5 vejen til en person, fx find Jens\n"},
};

// Both tables run through both tests below. With no name generator, instances are numbered, and
// PrintTo shows the typed line on failure.
class Hint : public testing::TestWithParam<Skrevet> {};

// The hint ends the turn's text: it comes after everything the game says itself.
TEST_P(Hint, KommerEfterSpilletsEgetSvar) {
  const std::string tekst = tur(GetParam().linje);
  // ends_with checks that nothing the game writes comes after the hint.
  EXPECT_TRUE(tekst.ends_with(GetParam().raad)) << tekst;
}

// A suggestion, played in the same inn, is understood and does something that shows. The game's
// own answer is read as a script gets it, so that a hint does not count for an answer.
TEST_P(Hint, ForeslaarKunEnLinjeDerVirker) {
  // Rows whose answer has no "Mente du", such as the flight and dropping replies, have nothing to
  // play and end here.
  const auto linje = foreslaaet(tur(GetParam().linje));
  if (!linje) return;
  // The suggestion is replayed without a watcher, so any hint text cannot stand in for the game's
  // own reply.
  const std::string skript = tur(*linje, false);
  // Any of these phrases in the script's text means the suggested line was not understood or found
  // nothing.
  for (const char* fejl : {"Ukendt ord", "objekt ikke fundet", "kontroller dine briller",
                           "hvem er det pr\xe6", "snyde"}) {
    EXPECT_EQ(skript.find(fejl), std::string::npos) << *linje << ":\n" << skript;
  }
  // Only the room drawn again: the move, attack or use found nothing. Only a bare "se", which a
  // player asks for to see the room, answers with the room.
  if (*linje != "se") {
    // The baseline turn followed by the redrawn room is what a line that changes nothing produces,
    // so any suggestion other than a bare "se" must differ from it.
    EXPECT_NE(skript, tur("", false) + "\nRum: Kroen. En mindesten st\xe5r ved d\xf8ren.")
        << *linje;
  }
  // The watched turn must also differ from a turn with an empty line.
  EXPECT_NE(tur(*linje), tur("")) << *linje;
}

INSTANTIATE_TEST_SUITE_P(UkendteOrd, Hint, testing::ValuesIn(kSkrevne));
INSTANTIATE_TEST_SUITE_P(FejledeNavne, Hint, testing::ValuesIn(kFejledeNavne));

// A script is told nothing of it: a pipe reads only the game's own words.
TEST(HintIRoer, TierOverForEtSkript) {
  // Each row runs in a fresh world with the same dice argument and no Gemmer, read by a script.
  for (const auto* tabel : {&kSkrevne, &kFejledeNavne}) {
    for (const Skrevet& s : *tabel) {
      Terningmotor motor(7);
      const test::TempMappe mappe;
      test::ByggetVerden v = test::bygVerden(motor, kroen());
      Spiller spiller(motor, "Bo", 2, 20, 1, 10,
                      mappe.skriv("level.csv", "0;0;0;0;\n100;0;50;0;\n1000;0;0;0;\n"));
      test::FangUd ud(s.linje + "\n");
      Spilloekke spil(ud, v.verden.get(), &spiller);
      spil.begynd();
      forloeb::straks(spil.tur());
      // No row, from either table, may let a hint reach the script.
      EXPECT_EQ(ud.tekst().find("Mente du"), std::string::npos) << s.linje;
      // For known commands the expected text is the hint alone, and it must be absent too. Rows
      // that begin with the unknown-word line are checked only for the missing "Mente du".
      if (!s.raad.starts_with(kUkendtOrd) && !s.raad.empty()) {
        EXPECT_EQ(ud.tekst().find(s.raad), std::string::npos) << s.linje;
      }
    }
  }
}

}  // namespace spillet
