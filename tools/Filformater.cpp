/*
 * Builds, once, the list of data-file formats the checker knows: each gives a file's name, its
 * columns as number or text, whether the file must exist and what is lost without it, whether IDs
 * or names must be unique, and optionally a function that checks a line's values. The rule
 * functions read a parsed line by field index and report through a Melder with a severity.
 * filformater() builds the list on its first call and hands back the same vector after.
 */
#include "Filformater.h"

#include <string>

#include "Felt.h"

namespace tjek {

namespace {

// The bool of each column pair: true marks a number column, false a text column.
constexpr bool kTal = true;
constexpr bool kTekst = false;

std::string talTekst(int i) {
  return std::to_string(i);
}

// The exits stand in the fields after the room's ID, title and description.
constexpr int kFoersteUdgang = 3;

// An exit to the room itself is no exit to the game: it is neither shown nor taken.
void rumRegler(const Linje& l, const Melder& meld) {
  // Field 0 is the room's own ID and a zero exit means none, so only a nonzero exit equal to it is
  // reported, as a warning.
  for (int d = 0; d < Felt::kRetninger; ++d) {
    const int udgang = l.tal(kFoersteUdgang + d);
    if (udgang != 0 && udgang == l.tal(0)) {
      meld(Alvor::advarsel, std::string("udgangen mod ") + Felt::kRetningsOrd[d] +
                                " foerer til rummet selv; spillet viser og bruger den ikke");
    }
  }
}

// A weapon rolls (dice x eyes) / divisor + bonus.
void vaabenRegler(const Linje& l, const Melder& meld) {
  // Eyes matter only when the weapon rolls dice: a row with 0 dice and 0 eyes passes, one with 2
  // dice and 0 eyes does not.
  if (l.tal(2) > 0 && l.tal(3) < 1) {
    meld(Alvor::fejl, "terningen har " + talTekst(l.tal(3)) + " oejne; den slaar altid 0");
  }
  // The divisor is checked for every weapon, with or without dice.
  if (l.tal(4) < 1) {
    meld(Alvor::fejl, "divisoren er " + talTekst(l.tal(4)) + "; spillet deler med 1");
  }
}

// An unarmed monster strikes with a die of its maximum damage.
void monsterRegler(const Linje& l, const Melder& meld) {
  // Field 8 is the weapon; only with none (0) does field 12, the largest unarmed damage, need to
  // be at least 1.
  if (l.tal(8) == 0 && l.tal(12) < 1) {
    meld(Alvor::fejl, "monsteret har intet vaaben, og dets terning uden vaaben har " +
                          talTekst(l.tal(12)) + " oejne; det giver aldrig skade");
  }
}

// Row n gives its hit dice on reaching level n; the player starts at level 1 with 10 points, so
// the dice of the first two rows are never rolled.
void levelRegler(const Linje& l, const Melder& meld) {
  // A third row with 2 dice and 0 eyes is reported; the same values in row 1 or 2 are not.
  if (l.nummer() > 2 && l.tal(1) > 0 && l.tal(3) < 1) {
    meld(Alvor::fejl, "raekken giver " + talTekst(l.tal(1)) + " livsterninger med " +
                          talTekst(l.tal(3)) + " oejne; spillet giver kun bonussen");
  }
}

// Armour and shields share this four-column layout with unique IDs and differ only in file name.
Filformat acKatalog(const char* navn) {
  return {.navn = navn,
          .felter = {{"ID", kTal},
                     {"navn", kTekst},
                     {"AC-modifikation", kTal},
                     {"beskrivelse", kTekst}},
          .unikId = true};
}

// Each link file pairs the ID named by `hvad` with a room and sets no uniqueness flag.
Filformat placering(const char* navn, const char* hvad) {
  return {.navn = navn, .felter = {{hvad, kTal}, {"rum", kTal}}};
}

// Three leading columns, one number column per direction word, then the safe flag: ten columns
// with six directions.
std::vector<Kolonne> rumfelter() {
  std::vector<Kolonne> felter = {{"rum-ID", kTal}, {"titel", kTekst}, {"beskrivelse", kTekst}};
  for (const char* retning : Felt::kRetningsOrd) felter.push_back({retning, kTal});
  felter.push_back({"sikker", kTal});
  return felter;
}

// Only verden.csv and level.csv are required; npc.csv is kept unique by name instead of ID.
std::vector<Filformat> lavFilformater() {
  return {
      {.navn = "verden.csv",
       .felter = rumfelter(),
       .kraevet = true,
       .naarDenMangler = "uden rum er der intet at spille",
       .unikId = true,
       .vaerdier = rumRegler},
      acKatalog("ting-armor.csv"),
      acKatalog("ting-skjold.csv"),
      {.navn = "ting-vaaben.csv",
       .felter = {{"ID", kTal},
                  {"navn", kTekst},
                  {"antal terninger", kTal},
                  {"oejne", kTal},
                  {"divisor", kTal},
                  {"bonus", kTal},
                  {"beskrivelse", kTekst}},
       .unikId = true,
       .vaerdier = vaabenRegler},
      {.navn = "monster.csv",
       .felter = {{"ID", kTal},
                  {"art", kTekst},
                  {"AC", kTal},
                  {"rustning", kTal},
                  {"livsterninger", kTal},
                  {"bonusliv", kTal},
                  {"THAC0", kTal},
                  {"antal angreb", kTal},
                  {"vaaben", kTal},
                  {"niveau", kTal},
                  {"EP", kTal},
                  {"mindste skade uden vaaben", kTal},
                  {"stoerste skade uden vaaben", kTal},
                  {"skjold", kTal}},
       .unikId = true,
       .vaerdier = monsterRegler},
      {.navn = "ting.csv",
       .felter = {{"ID", kTal}, {"navn", kTekst}, {"beskrivelse", kTekst}, {"rum", kTal}},
       .unikId = true},
      {.navn = "npc.csv",
       .felter = {{"navn", kTekst},
                  {"rum", kTal},
                  {"monster", kTal},
                  {"monsterets rum", kTal},
                  {"besked 1", kTekst},
                  {"besked 2", kTekst},
                  {"besked 3", kTekst},
                  {"beskrivelse", kTekst},
                  {"EP", kTal}},
       .unikNavn = true},
      placering("mlink.csv", "monster"),
      placering("vLink.csv", "vaaben"),
      placering("rLink.csv", "rustning"),
      placering("sLink.csv", "skjold"),
      {.navn = "level.csv",
       .felter = {{"erfaring", kTal}, {"livsterninger", kTal}, {"bonusliv", kTal}, {"oejne", kTal}},
       .kraevet = true,
       .naarDenMangler = "spilleren kan ikke stige over niveau 1",
       .kortLinjeTaeller = true,
       .vaerdier = levelRegler},
  };
}

}  // namespace

// A function-local static, built on the first call; every later call returns the same vector, so
// references stay valid.
const std::vector<Filformat>& filformater() {
  static const std::vector<Filformat> formater = lavFilformater();
  return formater;
}

}  // namespace tjek
