/*
 * Checks how a Verden is built from its data files and then used: the progress text printed while
 * loading, rooms and their one-way exits, which rooms become heaven and start, the safe flag, the
 * text fields, moving by direction words and the route finder for persons. Each case writes the
 * file texts into a test::Verdensfiler, builds the world with test::bygVerden and compares the
 * loader's printed text, held in udskrift, byte for byte. Room lines come from test::rumLinje,
 * whose list gives one exit target per direction, with 0 for none.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Felt.h"
#include "Hjaelp.h"
#include "Verden.h"
#include "Verdensbygger.h"

namespace {

using test::bygVerden;
using test::rumLinje;
using test::Verdensfiler;

// The reply to a direction word that does not match exactly, written with Latin-1 bytes.
const std::string kBriller = "kontroller dine briller, l\xe6s p\xe5 sk\xe6rmen under udgange\n";

TEST(VerdenIndlaesning, OpstartenSkriverEtikker_PrikkerOgBeskederByteForByte) {
  Terningmotor motor;
  Verdensfiler f;
  // Room 1 leads nord to 2, room 2 leads syd to 1, and room 3000 is the heaven room.
  f.verden = rumLinje(1, {2}) + rumLinje(2, {0, 0, 1}) + rumLinje(3000);
  // A CRLF line end still closes a single record, so the armour section gets one dot.
  f.rustninger = "7;Brynje;2;tung;\r\n";
  f.skjolde = "8;Skjold;1;rundt;\n";
  f.vaaben = "5;Kniv;1;4;1;0;kort;\n";
  f.monstre = test::monsterLinje(9, "Ork", 1);
  f.ting = "1;Sten;graa;1;\n";
  f.npcer = test::npcLinje("Bo", 2, 9, 1);
  // Monster 42 is not in monstre and rlink's room 77 does not exist; each shows up as an error
  // message after the dots of its section.
  f.mlink = "9;1;\n42;1;\n";
  // The last line has no line end and is still a record.
  f.vlink = "5;2;";
  f.rlink = "7;77;\n";
  f.slink = "8;3000;\n0;1;\n";

  const auto b = bygVerden(motor, f);
  // Files on disk read exactly as the same texts held in memory.
  EXPECT_EQ(test::bygVerdenFraFiler(motor, f).udskrift, b.udskrift);

  // Every record read prints one dot after its section label, even one whose link fails.
  EXPECT_EQ(b.udskrift,
            "\nHent:..."
            "\nLink:..."
            "\nRustning:."
            "\nSkjold:."
            "\nVaaben:."
            "\nMobs:."
            "\nindsaetTing:."
            "\nIndlaeser NPC'er: ."
            "\nIndsaetter monstre i verden:..fejl i mlink fil, kontakt udviklerne"
            "\nindsaetter vaaben:."
            "\nindsaetter Rustninger:.fejl v. indsaettlese af rustninger, felt ikke fundet"
            "\nindsaetter skjold:.."
            "\n");
  EXPECT_EQ(b.verden->hentSpawnkontrol(), 2880);
}

TEST(VerdenIndlaesning, AlleFilerTommeGiverEtiketterUdenPrikker) {
  Terningmotor motor;
  const auto b = bygVerden(motor, {});
  EXPECT_EQ(b.udskrift,
            "\nHent:\nLink:\nRustning:\nSkjold:\nVaaben:\nMobs:\nindsaetTing:"
            "\nIndlaeser NPC'er: \nIndsaetter monstre i verden:\nindsaetter vaaben:"
            "\nindsaetter Rustninger:\nindsaetter skjold:\n");
  // With empty files no room is built, yet every label is still printed.
  EXPECT_EQ(b.verden->rum().stoerrelse(), 0u);
}

TEST(VerdenIndlaesning, ForKortLinjeBygerIntetMenFaarSinPrik) {
  Terningmotor motor;
  Verdensfiler f;
  f.verden = rumLinje(1) + "\n" + "2;kort;b;1;0;0;0;0;0;\n" + rumLinje(2, {1}) + rumLinje(3);
  const auto b = bygVerden(motor, f);

  // Five lines give five reading dots, but only three rooms are linked.
  EXPECT_EQ(test::afsnit(b.udskrift, "Hent:"), ".....");
  EXPECT_EQ(test::afsnit(b.udskrift, "Link:"), "...");
  const Verden& v = *b.verden;
  ASSERT_EQ(v.rum().stoerrelse(), 3u);
  EXPECT_EQ(v.rum().id(1), 2);
  EXPECT_EQ(v.aktuelleFelt(), v.rum().find(2));
  EXPECT_EQ(v.rum().find(2)->udgang(test::kNord), v.rum().find(1));
}

TEST(VerdenIndlaesning, UdgangeErEnvejsOgUkendteMaalForbliverUforbundne) {
  Terningmotor motor;
  Verdensfiler f;
  // 10: nord to 20, ost to an ID no room has, ned to itself. 20 names no room.
  f.verden = rumLinje(10, {20, 99, 0, 0, 0, 10}) + rumLinje(20) + rumLinje(30, {0, 0, 20, 10});
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;

  // 0 stands for "leads nowhere": the exit points back to the room itself.
  const struct {
    int rum;
    std::array<int, 6> maal;
  } forventet[] = {
      {10, {20, 0, 0, 0, 0, 0}},
      {20, {0, 0, 0, 0, 0, 0}},
      {30, {0, 0, 20, 10, 0, 0}},
  };
  test::FangUd ud;
  for (const auto& t : forventet) {
    Felt* felt = v.rum().find(t.rum);
    for (int d = 0; d < 6; ++d) {
      // The unknown target 99 is stored like 0, and room 20's own line sets no exit back to 10 or
      // 30.
      Felt* maal = t.maal[d] == 0 ? felt : v.rum().find(t.maal[d]);
      EXPECT_EQ(felt->udgang(d), maal) << "rum " << t.rum << ", retning " << d;
    }
  }
  EXPECT_EQ(ud.tekst(), "");
  // Loading printed no error for 99, and all three rooms got their link dot.
  EXPECT_EQ(test::afsnit(b.udskrift, "Link:"), "...");
}

TEST(VerdenIndlaesning, HimlenErFoersteRumMed3000OgStartenAndenLinje) {
  Terningmotor motor;
  Verdensfiler f;
  f.verden = rumLinje(5) + rumLinje(7) + rumLinje(3000) + rumLinje(3000);
  const auto b = bygVerden(motor, f);
  // Index 2 is the first room with ID 3000; the later one is ignored.
  EXPECT_EQ(b.verden->himlen(), b.verden->rum()[2]);
  // The start is the room of the second line, rum()[1].
  EXPECT_EQ(b.verden->aktuelleFelt(), b.verden->rum()[1]);
  EXPECT_EQ(b.verden->startFelt(), b.verden->rum()[1]);

  // The first line is never the start, not even when it is the heaven room.
  f.verden = rumLinje(3000) + rumLinje(7);
  const auto himmelFoerst = bygVerden(motor, f);
  EXPECT_EQ(himmelFoerst.verden->himlen(), himmelFoerst.verden->rum()[0]);
  EXPECT_EQ(himmelFoerst.verden->aktuelleFelt(), himmelFoerst.verden->rum()[1]);

  f.verden = rumLinje(5) + rumLinje(7);
  // Without a room 3000 there is no heaven.
  EXPECT_EQ(bygVerden(motor, f).verden->himlen(), nullptr);
}

TEST(VerdenIndlaesning, UnderToRumGiverIntetStartrum) {
  Terningmotor motor;
  for (const std::string& verden : {std::string(), rumLinje(1)}) {
    Verdensfiler f;
    f.verden = verden;
    const auto b = bygVerden(motor, f);
    // With no second line there is neither a start nor a current room.
    EXPECT_EQ(b.verden->startFelt(), nullptr) << verden;
    EXPECT_EQ(b.verden->aktuelleFelt(), nullptr) << verden;
  }
}

TEST(VerdenIndlaesning, DubleretRumIdFinderDetFoerste) {
  Terningmotor motor;
  Verdensfiler f;
  f.verden = rumLinje(10, {20}) + rumLinje(20) + rumLinje(20);
  const auto b = bygVerden(motor, f);
  const Verden& v = *b.verden;
  ASSERT_EQ(v.rum().stoerrelse(), 3u);
  // Room 10's exit to 20 and find(20) both reach the first room with that ID, index 1, not the
  // duplicate at index 2.
  EXPECT_EQ(v.rum()[0]->udgang(test::kNord), v.rum()[1]);
  EXPECT_EQ(v.rum().find(20), v.rum()[1]);
}

TEST(VerdenIndlaesning, SikkerFeltetErSandtNaarTalletIkkeEr0) {
  Terningmotor motor;
  const struct {
    const char* felt;
    bool sikker;
  } tilfaelde[] = {
      {"2", true},  {"1", true}, {"-1", true},   {" 3", true},   {"4x", true},
      {"0", false}, {"", false}, {"abc", false}, {"0x1", false},
  };
  for (const auto& t : tilfaelde) {
    Verdensfiler f;
    // The tenth field, after ID, title, description and six exits, is the safe flag.
    f.verden = rumLinje(1) + "2;t;b;0;0;0;0;0;0;" + t.felt + ";\n";
    const auto b = bygVerden(motor, f);
    ASSERT_EQ(b.verden->rum().stoerrelse(), 2u) << t.felt;
    EXPECT_EQ(b.verden->rum()[1]->sikker(), t.sikker) << "'" << t.felt << "'";
  }
}

TEST(VerdenIndlaesning, TekstfelterBevaresByteForByte) {
  Terningmotor motor;
  Verdensfiler f;
  f.verden = rumLinje(1) + "2; titel ;  H\xf8j  h\xe5l ;0;0;0;0;0;0;0;\r\n";
  const auto b = bygVerden(motor, f);
  test::FangUd ud;
  b.verden->aktuelleFelt()->udsBeskrivelse(ud);
  b.verden->aktuelleFelt()->udsOversigt(ud);
  // The description and the title each follow "Rum: ", so the leading and trailing spaces in the
  // expected text are the fields' own.
  EXPECT_EQ(ud.tekst(), "\nRum:   H\xf8j  h\xe5l \nRum:  titel ");
}

TEST(VerdenFlyt, RetningsordSkalStaveNoejagtigt) {
  Terningmotor motor;
  Verdensfiler f;
  // Room 2, the start, leads nord to 3 and ned to 4 and nowhere else.
  f.verden = rumLinje(1) + rumLinje(2, {3, 0, 0, 0, 0, 4}) + rumLinje(3) + rumLinje(4);
  const auto b = bygVerden(motor, f);
  Verden& v = *b.verden;

  // Only the exact lowercase word moves; another case, a trailing space, an abbreviation or an
  // empty word gets kBriller and the player stays in room 2.
  const struct {
    const char* ord;
    int maal;
    std::string besked;
  } tilfaelde[] = {
      {"nord", 3, ""},
      {"ned", 4, ""},
      // No exit that way: the player stays, silently.
      {"ost", 2, ""},
      {"Nord", 2, kBriller},
      {"NORD", 2, kBriller},
      {"nord ", 2, kBriller},
      {"n", 2, kBriller},
      {"", 2, kBriller},
  };
  for (const auto& t : tilfaelde) {
    // Each word starts again from the start room, so one case's move does not carry into the next.
    v.aFelt = v.startFelt();
    test::FangUd ud;
    v.flyt(ud, t.ord);
    EXPECT_EQ(v.aktuelleFelt(), v.rum().find(t.maal)) << "'" << t.ord << "'";
    EXPECT_EQ(ud.tekst(), t.besked) << "'" << t.ord << "'";
  }
}

TEST(VerdenFind, VejenFraSpillerensRumTilPersonerneIVerdensfilerne) {
  Terningmotor motor;
  test::FangUd ud;
  Verdensfiler f;
  // Room 2 is the start; 2 nord 3, 3 nord 4, and 4 back syd to 3.
  f.verden = rumLinje(1) + rumLinje(2, {3}) + rumLinje(3, {4}) + rumLinje(4, {0, 0, 3});
  f.monstre = test::monsterLinje(9, "Ork", 1);
  // Bo stands twice in room 4, Al in the start room; Ib's room does not exist, so Ib stands
  // nowhere.
  f.npcer = test::npcLinje("Bo", 4, 9, 1) + test::npcLinje("Al", 2, 9, 1) +
            test::npcLinje("Bo", 4, 9, 1) + test::npcLinje("Ib", 99, 9, 1);
  const auto b = bygVerden(motor, f);
  Verden& v = *b.verden;
  // Returns find's result as "1" or "0", followed by what it printed.
  const auto find = [&v](const std::string& navn) {
    test::FangUd ud;
    const bool fundet = v.find(ud, navn);
    return std::to_string(fundet) + ud.tekst();
  };
  const std::string kVej = "1for at komme til hurtigst til ";
  const std::string kTid = "det vil tage dig minimun ";
  const std::string kIkke =
      "0hmm, er du sikker paa at der findes en person i spillet med det navn ? eller proever du "
      "at snyde ??";
  // The time is 20 minutes times the number of steps plus one: two steps to Bo make 60, while Al
  // in the start room makes 20 with no steps printed.
  EXPECT_EQ(find("Bo"), kVej + "Bo, skal du gaa foelgende vej:\n" + kTid +
                            "60min at komme til din destination\n-> nord -> nord ");
  EXPECT_EQ(find("Al"), kVej + "Al, skal du gaa foelgende vej:\n" + kTid +
                            "20min at komme til din destination\n");
  // Ib's room 99 does not exist, so the search reports no such person.
  EXPECT_EQ(find("Ib"), kIkke);
  v.flyt(ud, "nord");
  v.flyt(ud, "nord");
  // From room 4 Bo is in place, 20 minutes with an empty route; Bo's second line adds no second
  // route.
  EXPECT_EQ(find("Bo"), kVej + "Bo, skal du gaa foelgende vej:\n" + kTid +
                            "20min at komme til din destination\n");
  // Exits are one-way: from room 4 the start room is out of reach.
  EXPECT_EQ(find("Al"), kIkke);
}

}  // namespace
