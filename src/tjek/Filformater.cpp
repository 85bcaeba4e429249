#include "Filformater.h"

#include <algorithm>
#include <string>

#include "Felt.h"
#include "Terning.h"

namespace tjek {

namespace {

constexpr bool kTal = true;
constexpr bool kTekst = false;

std::string talTekst(long long i) {
  return std::to_string(i);
}

// The exits stand in the fields after the room's ID, title and description.
constexpr int kFoersteUdgang = 3;

// An exit to the room itself is no exit to the game: it is neither shown nor taken.
void rumRegler(const Linje& l, const Melder& meld) {
  for (int d = 0; d < Felt::kRetninger; ++d) {
    const int udgang = l.tal(kFoersteUdgang + d);
    if (udgang != 0 && udgang == l.tal(0)) {
      meld(Alvor::advarsel, std::string("udgangen mod ") + Felt::kRetningsOrd[d] +
                                " foerer til rummet selv; spillet viser og bruger den ikke");
    }
  }
}

// Past this many dice the game rolls no more and counts the rest at their mean.
void tjekTerninger(int terninger, const char* hvilke, const Melder& meld) {
  if (terninger > Terning::kRulledeTerninger) {
    meld(Alvor::advarsel, antal(terninger, hvilke, hvilke) + " er flere end de " +
                              talTekst(Terning::kRulledeTerninger) +
                              ", spillet slaar; resten regnes som gennemsnittet");
  }
}

// A weapon rolls (dice x eyes) / divisor, at least 1, + bonus.
void vaabenRegler(const Linje& l, const Melder& meld) {
  const int terninger = l.tal(2);
  const int oejne = l.tal(3);
  if (terninger > 0 && oejne < 1) {
    meld(Alvor::fejl, "terningen har " + antal(oejne, "oeje", "oejne") + "; den slaar altid 0");
  }
  if (l.tal(4) < 1) {
    meld(Alvor::fejl, "divisoren er " + talTekst(l.tal(4)) + "; spillet deler med 1");
  }
  tjekTerninger(terninger, "terninger", meld);
  // Each die shows at least 1, so the least sum is the number of dice.
  const long long mindsteSum = oejne >= 1 && terninger > 0 ? terninger : 0;
  const long long mindsteSlag = std::max(1LL, mindsteSum / std::max(1, l.tal(4))) + l.tal(5);
  if (mindsteSlag < 0) {
    meld(Alvor::fejl, "med bonussen " + talTekst(l.tal(5)) + " kan et slag give " +
                          talTekst(mindsteSlag) +
                          " i skade; skade under 0 heler den, der rammes, ud over dens fulde liv");
  }
}

// The game pays a reward as it stands, so one below 0 takes experience away.
void tjekBeloenning(int ep, const char* hvordan, const Melder& meld) {
  if (ep < 0) {
    meld(Alvor::fejl, "beloenningen er " + talTekst(ep) + " EP; spilleren mister erfaring " +
                          hvordan + "; skriv 0 eller mere");
  }
}

void npcRegler(const Linje& l, const Melder& meld) {
  tjekBeloenning(l.tal(8), "ved at loese opgaven", meld);
}

// An unarmed monster strikes with a die of its greatest damage; the least is never used.
void monsterRegler(const Linje& l, const Melder& meld) {
  const int mindste = l.tal(11);
  const int stoerste = l.tal(12);
  if (l.tal(8) == 0 && stoerste < 1) {
    meld(Alvor::fejl, "monsteret har intet vaaben, og dets terning uden vaaben har " +
                          antal(stoerste, "oeje", "oejne") + "; det giver aldrig skade");
  } else if (l.tal(8) == 0 && mindste > stoerste) {
    meld(Alvor::advarsel, "mindste skade uden vaaben (" + talTekst(mindste) +
                              ") er stoerre end den stoerste (" + talTekst(stoerste) +
                              "); spillet slaar 1 til " + talTekst(stoerste));
  }
  tjekBeloenning(l.tal(10), "ved at draebe monsteret", meld);
  const int livsterninger = l.tal(4);
  tjekTerninger(livsterninger, "livsterninger", meld);
  const long long mestLiv = 8LL * std::max(0, livsterninger) + l.tal(5);
  if (mestLiv < 1) {
    meld(Alvor::fejl, "med " + antal(livsterninger, "livsterning", "livsterninger") +
                          " og bonusliv " + talTekst(l.tal(5)) + " har monsteret hoejst " +
                          talTekst(mestLiv) + " liv; det doer ved det foerste slag, der rammer");
  }
}

// Row n gives its hit dice on reaching level n - 1; the player starts at level 1 with 10 points,
// so the dice of the first two rows are never rolled.
void levelRegler(const Linje& l, const Melder& meld) {
  if (l.nummer() <= 2) return;
  if (l.tal(1) > 0 && l.tal(3) < 1) {
    meld(Alvor::fejl, "raekken giver " + antal(l.tal(1), "livsterning", "livsterninger") + " med " +
                          antal(l.tal(3), "oeje", "oejne") + "; spillet giver kun bonussen");
  }
  tjekTerninger(l.tal(1), "livsterninger", meld);
}

// A lower armour class is the better one, so what is worn should lower it.
template <const char* kHvad>
void acRegler(const Linje& l, const Melder& meld) {
  if (l.tal(2) > 0) {
    meld(Alvor::advarsel, "AC-modifikationen er +" + talTekst(l.tal(2)) +
                              "; en lavere AC beskytter bedre, saa " + kHvad +
                              " boer have en negativ modifikation");
  }
}

constexpr char kRustning[] = "en rustning";
constexpr char kSkjold[] = "et skjold";

template <const char* kHvad>
Filformat acKatalog(const char* navn) {
  return {.navn = navn,
          .felter = {{"ID", kTal},
                     {"navn", kTekst},
                     {"AC-modifikation", kTal},
                     {"beskrivelse", kTekst}},
          .unikId = true,
          .vaerdier = acRegler<kHvad>};
}

Filformat placering(const char* navn, const char* hvad) {
  return {.navn = navn, .felter = {{hvad, kTal}, {"rum", kTal}}};
}

std::vector<Kolonne> rumfelter() {
  std::vector<Kolonne> felter = {{"rum-ID", kTal}, {"titel", kTekst}, {"beskrivelse", kTekst}};
  for (const char* retning : Felt::kRetningsOrd) felter.push_back({retning, kTal});
  felter.push_back({"sikker", kTal});
  return felter;
}

std::vector<Filformat> lavFilformater() {
  return {
      {.navn = "verden.csv",
       .felter = rumfelter(),
       .kraevet = true,
       .naarDenMangler = "uden rum er der intet at spille",
       .unikId = true,
       .vaerdier = rumRegler},
      acKatalog<kRustning>("ting-armor.csv"),
      acKatalog<kSkjold>("ting-skjold.csv"),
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
       .unikNavn = true,
       .vaerdier = npcRegler},
      {.navn = "mlink.csv",
       .felter = {{"monster", kTal}, {"rum", kTal}},
       .naarDenErTom = "ingen monstre staar i verdenen fra start, og personernes opgaver har intet "
                       "at vise til"},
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

std::string antal(long long n, const char* ental, const char* flertal) {
  return std::to_string(n) + " " + (n == 1 ? ental : flertal);
}

const std::vector<Filformat>& filformater() {
  static const std::vector<Filformat> formater = lavFilformater();
  return formater;
}

}  // namespace tjek
