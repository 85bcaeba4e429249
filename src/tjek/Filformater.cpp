#include "Filformater.h"

#include <algorithm>
#include <map>
#include <string>

#include "Felt.h"
#include "Terning.h"
#include "Tjektekst.h"
#include "Verden.h"

namespace tjek {

namespace {

// The exits stand in the fields after the room's ID, title and description.
constexpr int kFoersteUdgang = 3;

// An exit to the room itself is no exit to the game: it is neither shown nor taken.
void rumRegler(const Linje& l, const Melder& meld) {
  for (int d = 0; d < Felt::kRetninger; ++d) {
    const int udgang = l.tal(kFoersteUdgang + d);
    if (udgang != 0 && udgang == l.tal(0)) {
      meld(Alvor::advarsel, std::string("udgangen mod ") + Felt::kRetningsOrd[d] +
                                " f\xf8rer til rummet selv; spillet viser og bruger den ikke");
    }
  }
}

// Past this many dice the game rolls no more and counts the rest at their mean.
void tjekTerninger(int terninger, const char* hvilke, const Melder& meld) {
  if (terninger > Terning::kRulledeTerninger) {
    meld(Alvor::advarsel, antal(terninger, hvilke, hvilke) + " er flere end de " +
                              talTekst(Terning::kRulledeTerninger) +
                              ", spillet sl\xe5r; resten regnes som gennemsnittet");
  }
}

// A weapon rolls (dice x eyes) / divisor, at least 1, + bonus.
void vaabenRegler(const Linje& l, const Melder& meld) {
  const int terninger = l.tal(2);
  const int oejne = l.tal(3);
  if (terninger > 0 && oejne < 1) {
    meld(Alvor::fejl,
         "terningen har " + antal(oejne, "\xf8je", "\xf8jne") + "; den sl\xe5r altid 0");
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
    meld(Alvor::fejl, "bel\xf8nningen er " + talTekst(ep) + " EP; spilleren mister erfaring " +
                          hvordan + "; skriv 0 eller mere");
  }
}

void npcRegler(const Linje& l, const Melder& meld) {
  tjekBeloenning(l.tal(8), "ved at l\xf8se opgaven", meld);
}

// An unarmed monster strikes with a die of its greatest damage; the least is never used.
void monsterRegler(const Linje& l, const Melder& meld) {
  const int mindste = l.tal(11);
  const int stoerste = l.tal(12);
  if (l.tal(8) == 0 && stoerste < 1) {
    meld(Alvor::fejl,
         "monsteret har intet v\xe5"
         "ben, og dets terning uden v\xe5"
         "ben har " +
             antal(stoerste, "\xf8je", "\xf8jne") + "; det giver aldrig skade");
  } else if (l.tal(8) == 0 && mindste > stoerste) {
    meld(Alvor::advarsel,
         "mindste skade uden v\xe5"
         "ben (" +
             talTekst(mindste) + ") er st\xf8rre end den st\xf8rste (" + talTekst(stoerste) +
             "); spillet sl\xe5r 1 til " + talTekst(stoerste));
  }
  tjekBeloenning(l.tal(10),
                 "ved at dr\xe6"
                 "be monsteret",
                 meld);
  const int livsterninger = l.tal(4);
  tjekTerninger(livsterninger, "livsterninger", meld);
  const long long mestLiv = 8LL * std::max(0, livsterninger) + l.tal(5);
  if (mestLiv < 1) {
    meld(Alvor::fejl, "med " + antal(livsterninger, "livsterning", "livsterninger") +
                          " og bonusliv " + talTekst(l.tal(5)) + " har monsteret h\xf8jst " +
                          talTekst(mestLiv) +
                          " liv; det d\xf8r ved det f\xf8rste slag, der rammer");
  }
}

// Row n gives its hit dice on reaching level n - 1; the player starts at level 1 with 10 points,
// so the dice of the first two rows are never rolled.
void levelRegler(const Linje& l, const Melder& meld) {
  if (l.nummer() <= 2) return;
  if (l.tal(1) > 0 && l.tal(3) < 1) {
    meld(Alvor::fejl, "r\xe6kken giver " + antal(l.tal(1), "livsterning", "livsterninger") +
                          " med " + antal(l.tal(3), "\xf8je", "\xf8jne") +
                          "; spillet giver kun bonussen");
  }
  tjekTerninger(l.tal(1), "livsterninger", meld);
}

// A lower armour class is the better one, so what is worn should lower it.
template <const char* kHvad>
void acRegler(const Linje& l, const Melder& meld) {
  if (l.tal(2) > 0) {
    meld(Alvor::advarsel, "AC-modifikationen er +" + talTekst(l.tal(2)) +
                              "; en lavere AC beskytter bedre, s\xe5 " + kHvad +
                              " b\xf8r have en negativ modifikation");
  }
}

constexpr char kRustning[] = "en rustning";
constexpr char kSkjold[] = "et skjold";

// The game sends no monster to heaven, where the dead wake to rest.
void ikkeIHimlen(const Linje& l, const Melder& meld) {
  if (l.tal(1) == Verden::kHimmelId) {
    meld(Alvor::advarsel, "monsteret st\xe5r i himlen (rum " + talTekst(Verden::kHimmelId) +
                              "), hvor de d\xf8"
                              "de v\xe5gner; spillet sender aldrig selv et "
                              "monster dertil");
  }
}

}  // namespace

std::string antal(long long n, const char* ental, const char* flertal) {
  return std::to_string(n) + " " + (n == 1 ? ental : flertal);
}

std::string slags(const Kolonne& kolonne) {
  if (kolonne.henviser == nullptr) return kolonne.tal ? "tal" : "tekst";
  return std::string("ID p\xe5 ") + laere(datafiler::filformat(kolonne.henviser)).enLinje + " (" +
         kolonne.henviser + ")";
}

const Vaerdiregler& vaerdiregler(const Filformat& f) {
  static const std::map<std::string_view, Vaerdiregler> regler = {
      {datafiler::kVerden, rumRegler},          {datafiler::kRustninger, acRegler<kRustning>},
      {datafiler::kSkjolde, acRegler<kSkjold>}, {datafiler::kVaaben, vaabenRegler},
      {datafiler::kMonstre, monsterRegler},     {datafiler::kNpcer, npcRegler},
      {datafiler::kMlink, ikkeIHimlen},         {datafiler::kLevel, levelRegler}};
  static const Vaerdiregler ingen;
  const auto fil = regler.find(f.navn);
  return fil != regler.end() ? fil->second : ingen;
}

}  // namespace tjek
