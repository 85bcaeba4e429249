// The world shipped in dat/: it loads without a message or a skipped line, every room can be
// reached from the start and from heaven, the clock always finds a monster to send, every task's
// monster can be reached, and every byte is Latin-1.

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "Datafil.h"
#include "Hjaelp.h"
#include "Verden.h"

namespace {

// Directory of the shipped data files, taken from the RUVOVUD_DAT macro; both the world load and
// the raw file reads below start from it.
const std::string kDat = RUVOVUD_DAT;

// Joins a file name to that directory, e.g. fil("npc.csv") gives kDat + "/npc.csv".
std::string fil(const std::string& navn) {
  return kDat + "/" + navn;
}

struct Datafil {
  const char* navn;
  int felter;
};

// Every data file with the number of fields its lines must close.
constexpr Datafil kFiler[] = {{"verden.csv", 10},     {"ting-armor.csv", 4}, {"ting-skjold.csv", 4},
                              {"ting-vaaben.csv", 7}, {"monster.csv", 14},   {"ting.csv", 4},
                              {"npc.csv", 9},         {"mlink.csv", 2},      {"vLink.csv", 2},
                              {"rLink.csv", 2},       {"sLink.csv", 2},      {"level.csv", 4}};

// Google Test builds a new fixture for each TEST_F, so every test here loads the whole world
// afresh in SetUp.
class Verdensfiler : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loader writes into this capture rather than the console, and opstart_ keeps what it
    // wrote for the start-up label check.
    test::FangUd ud;
    verden_ = Verden::fraMappe(ud, motor_, kDat);
    opstart_ = ud.tekst();
  }

  // The rooms reachable from `start` by following exits.
  static std::set<const Felt*> naaelige(Felt* start) {
    // Breadth-first walk: set.insert reports true only for a room not seen before, so each room is
    // queued once and the loop ends after the last reachable room has been expanded.
    std::set<const Felt*> set{start};
    std::deque<Felt*> koe{start};
    while (!koe.empty()) {
      Felt* f = koe.front();
      koe.pop_front();
      for (int d = 0; d < Felt::kRetninger; ++d) {
        if (set.insert(f->udgang(d)).second) koe.push_back(f->udgang(d));
      }
    }
    return set;
  }

  // Declared before verden_, so it is constructed before the world that fraMappe builds with it
  // and destroyed after it.
  Terningmotor motor_;
  std::unique_ptr<Verden> verden_;
  std::string opstart_;
};

TEST_F(Verdensfiler, IndlaesesUdenBeskederOgOversprungneLinjer) {
  for (const Datafil& d : kFiler) {
    int linje = 0;
    laesLinjer(fil(d.navn), d.felter, [&](const Linje& l) {
      ++linje;
      EXPECT_TRUE(l.harFelter(d.felter)) << d.navn << " line " << linje;
    });
    // A file with no lines would pass the field check without checking anything; this catches it.
    EXPECT_GT(linje, 0) << d.navn;
  }
  // Only labels, dots and line ends: a placement error would stand between the dots.
  std::string uden;
  for (char c : opstart_) {
    if (c != '.' && c != '\n') uden += c;
  }
  EXPECT_EQ(uden,
            "Hent:Link:Rustning:Skjold:Vaaben:Mobs:indsaetTing:Indlaeser NPC'er: Indsaetter "
            "monstre i verden:indsaetter vaaben:indsaetter Rustninger:indsaetter skjold:");
}

TEST_F(Verdensfiler, HvertRumNaasFraStartOgFraHimlen) {
  ASSERT_NE(verden_->startFelt(), nullptr);
  ASSERT_NE(verden_->himlen(), nullptr);
  // Reaching as many rooms as the catalogue holds is taken as reaching every one of them.
  const std::size_t rum = verden_->rum().stoerrelse();
  EXPECT_EQ(naaelige(verden_->startFelt()).size(), rum);
  EXPECT_EQ(naaelige(verden_->himlen()).size(), rum);
  EXPECT_TRUE(naaelige(verden_->himlen()).count(verden_->startFelt()));
}

TEST_F(Verdensfiler, HvertSpawnvindueHarToArter) {
  // For player level n the window is monster levels n-3 to n-1; e.g. n = 5 takes levels 2, 3 and
  // 4, and n = 2 takes -1 to 1. The set of species names counts a species once however many
  // monsters share it.
  for (int niveau = 2; niveau <= 20; ++niveau) {
    std::set<std::string> arter;
    for (std::size_t i = 0; i < verden_->monstre().stoerrelse(); ++i) {
      const Vaesen* m = verden_->monstre()[i];
      if (m->hentNiveau() >= niveau - 3 && m->hentNiveau() <= niveau - 1)
        arter.insert(m->hentArt());
    }
    EXPECT_GE(arter.size(), 2u) << "player level " << niveau;
  }
}

TEST_F(Verdensfiler, HverOpgaveKanNaas) {
  const std::set<const Felt*> fraStart = naaelige(verden_->startFelt());
  int personer = 0;
  // Reads npc.csv directly: field 1 is the person's room ID, field 2 the watched monster's ID and
  // field 3 that monster's room; field 0 labels any failure.
  laesLinjer(fil("npc.csv"), 9, [&](const Linje& l) {
    ++personer;
    const Felt* personRum = verden_->rum().find(l.tal(1));
    const Felt* monsterRum = verden_->rum().find(l.tal(3));
    EXPECT_NE(verden_->monstre().find(l.tal(2)), nullptr) << l.tekst(0);
    EXPECT_TRUE(personRum != nullptr && fraStart.count(personRum)) << l.tekst(0);
    EXPECT_TRUE(monsterRum != nullptr && fraStart.count(monsterRum)) << l.tekst(0);
  });
  // Every line must also have become a person in the loaded world.
  EXPECT_EQ(static_cast<std::size_t>(personer), verden_->npcer().size());
}

TEST(VerdensfilerTegnsaet, HverByteErLatin1OgIngenDannerUtf8) {
  for (const Datafil& d : kFiler) {
    std::ifstream ind(fil(d.navn), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(ind)),
                            std::istreambuf_iterator<char>());
    // A lead byte 0xC2 to 0xF4 followed by a continuation byte (top bits 10) is how UTF-8 starts a
    // multibyte character; such a pair is rejected even though each byte alone is valid Latin-1.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
      const auto a = static_cast<unsigned char>(bytes[i]);
      const auto b = static_cast<unsigned char>(bytes[i + 1]);
      EXPECT_FALSE(a >= 0xC2 && a <= 0xF4 && (b & 0xC0) == 0x80)
          << d.navn << " holds a UTF-8 sequence at byte " << i;
    }
    for (unsigned char c : bytes) {
      // Only printable bytes and '\n' pass, so the CR of a CR LF line end or a tab fails here; the
      // range 0x80 to 0x9F holds no Latin-1 character.
      EXPECT_TRUE(c >= 0x20 || c == '\n') << d.navn << " holds the control byte " << int{c};
      EXPECT_FALSE(c >= 0x80 && c < 0xA0) << d.navn << " holds a byte Latin-1 leaves unused";
    }
  }
}

}  // namespace
