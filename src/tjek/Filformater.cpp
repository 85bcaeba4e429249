#include "Filformater.h"

#include <algorithm>
#include <array>
#include <string>

#include "Felt.h"
#include "Terning.h"
#include "Tjektekst.h"
#include "Verden.h"

namespace tjek {

namespace {

constexpr bool kTal = true;
constexpr bool kTekst = false;
constexpr const char* kTekstfelt = "tekst uden ;";

// The exits stand in the fields after the room's ID, title and description.
constexpr int kFoersteUdgang = 3;
constexpr std::array<const char*, Felt::kRetninger> kUdgangsnavne = {
    "udgang mod nord", "udgang mod ost", "udgang mod syd",
    "udgang mod vest", "udgang op",      "udgang ned"};
// The example room leads north to the loft and up to heaven, as the other examples have them.
constexpr std::array<const char*, Felt::kRetninger> kUdgangseksempler = {"2", "0",    "0",
                                                                         "0", "3000", "0"};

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

// Two things of one name in a catalogue look alike wherever they lie.
constexpr char kEnsTing[] =
    "spilleren kan ikke skelne dem, og i samme rum n\xe5r b og u kun den ene";

// The texts every catalogue shares: its ID, which other files refer to, and the item's name and
// description as the player meets them.
Kolonne katalogId() {
  return {"ID", kTal, "Linjens ID, som andre filer henviser til.",
          "helt tal, forskelligt fra filens andre ID'er", "1"};
}

Kolonne tingensNavn(const char* eksempel) {
  return {"navn", kTekst, "Navnet i rummets liste over ting; spilleren skriver det efter b og u.",
          kTekstfelt, eksempel};
}

Kolonne tingensBeskrivelse(const char* eksempel) {
  return {"beskrivelse", kTekst, "Det, spilleren l\xe6ser p\xe5 u.", kTekstfelt, eksempel};
}

template <const char* kHvad>
Filformat acKatalog(const char* navn, const char* enLinje, const char* tingsNavn,
                    const char* beskrivelse) {
  return {.navn = navn,
          .enLinje = enLinje,
          .omLinjerne = "R\xe6kkef\xf8lgen er ligegyldig.",
          .felter = {katalogId(),
                     tingensNavn(tingsNavn),
                     {"AC-modifikation", kTal,
                      "Vises som AC-MOD p\xe5 stat; kampen bruger den ikke. En lavere "
                      "rustningsklasse beskytter bedre.",
                      "helt tal, 0 eller derunder", "-2"},
                     tingensBeskrivelse(beskrivelse)},
          .unikId = true,
          .ensNavn = kEnsTing,
          .vaerdier = acRegler<kHvad>};
}

// The game sends no monster to heaven, where the dead wake to rest.
void ikkeIHimlen(const Linje& l, const Melder& meld) {
  if (l.tal(1) == Verden::kHimmelId) {
    meld(Alvor::advarsel, "monsteret st\xe5r i himlen (rum " + talTekst(Verden::kHimmelId) +
                              "), hvor de d\xf8"
                              "de v\xe5gner; spillet sender aldrig selv et "
                              "monster dertil");
  }
}

Kolonne rumHenvisning(const char* navn, const char* betydning, const char* eksempel) {
  return {navn, kTal, betydning, "et rums ID", eksempel, "verden.csv"};
}

// A placement file: what it places (by ID, from its catalogue) and the room it goes in.
Filformat placering(const char* navn, const char* enLinje, Kolonne hvad) {
  return {.navn = navn,
          .enLinje = enLinje,
          .omLinjerne = "En linje kan gentages; hver linje placerer \xe9n.",
          .felter = {hvad, rumHenvisning("rum-ID", "Rummet, det placeres i.", "1")}};
}

std::vector<Kolonne> rumfelter() {
  std::vector<Kolonne> felter = {
      {"rum-ID", kTal, "Rummets ID, som udgange og andre filer henviser til.",
       "helt tal, forskelligt fra de andre rums; 3000 er himlen", "1"},
      {"titel", kTekst, "Rummets navn p\xe5 kortet og i tjekkets oversigt; spilleren ser det ikke.",
       kTekstfelt, "Stuen"},
      {"beskrivelse", kTekst,
       "Det, spilleren l\xe6ser efter \"Rum: \", n\xe5r rummet n\xe5s, og p\xe5 se.", kTekstfelt,
       "En lav stue med en kamin."}};
  for (std::size_t d = 0; d < kUdgangsnavne.size(); ++d) {
    felter.push_back({kUdgangsnavne[d], kTal, "Rummet, udgangen f\xf8rer til; 0 er ingen udgang.",
                      "et rums ID eller 0", kUdgangseksempler[d], "verden.csv"});
  }
  felter.push_back({"sikkert sted", kTal,
                    "Om spilleren kan hvile her, uden at vandrende monstre forstyrrer.",
                    "0 er usikkert, alt andet sikkert", "1"});
  return felter;
}

std::vector<Filformat> lavFilformater() {
  return {
      {.navn = "verden.csv",
       .enLinje = "et rum",
       .omLinjerne = "Spillet begynder i rummet p\xe5 linje 2; rummet med ID 3000 er himlen, hvor "
                     "de d\xf8"
                     "de v\xe5gner.",
       .felter = rumfelter(),
       .kraevet = true,
       .naarDenMangler = "uden rum er der intet at spille",
       .unikId = true,
       .vaerdier = rumRegler},
      acKatalog<kRustning>("ting-armor.csv", "en rustning",
                           "l\xe6"
                           "dervest",
                           "En slidt vest af l\xe6"
                           "der."),
      acKatalog<kSkjold>("ting-skjold.csv", "et skjold", "tr\xe6skjold", "Et rundt skjold af eg."),
      {.navn = "ting-vaaben.csv",
       .enLinje = "et v\xe5"
                  "ben",
       .omLinjerne = "Et slag giver terningernes sum delt med divisoren, mindst 1, plus bonussen.",
       .felter = {katalogId(),
                  tingensNavn("kniv"),
                  {"antal terninger", kTal, "Hvor mange terninger et slag sl\xe5r.",
                   "1 eller flere; over 10000 regnes resten som gennemsnit", "1"},
                  {"\xf8jne pr. terning", kTal, "\xd8jnene p\xe5 hver terning.", "1 eller flere",
                   "4"},
                  {"divisor", kTal, "Terningernes sum deles med den, rundet ned.", "1 eller flere",
                   "1"},
                  {"bonus", kTal, "L\xe6gges til hvert slag.",
                   "helt tal; negativ kun s\xe5 langt, at et slag ikke g\xe5r under 0", "0"},
                  tingensBeskrivelse("En lille k\xf8kkenkniv.")},
       .unikId = true,
       .ensNavn = kEnsTing,
       .vaerdier = vaabenRegler},
      {.navn = "monster.csv",
       .enLinje = "en monsterart",
       .omLinjerne = "Kataloget: mlink.csv og npc.csv s\xe6tter monstre af arten i rummene.",
       .felter =
           {katalogId(),
            {"art", kTekst, "Monsterets navn i rummets liste; spilleren skriver det efter a og se.",
             kTekstfelt, "rotte"},
            {"rustningsklasse, AC", kTal,
             "Grundrustningsklassen, som kampen bruger: 10 er let at ramme, lavere sv\xe6rere.",
             "helt tal, typisk -10 til 10", "10"},
            {"rustnings-ID", kTal, "Rustningen, monsteret b\xe6rer; 0 er ingen.",
             "en rustnings ID eller 0", "0", "ting-armor.csv"},
            {"antal livsterninger", kTal, "Ottesidede terninger, der sl\xe5s for dets liv.",
             "0 eller flere; med bonusliv mindst 1 liv", "0"},
            {"bonusliv", kTal, "Liv, der l\xe6gges til livsterningerne.", "helt tal", "3"},
            {"tr\xe6"
             "fkrav, THAC0",
             kTal,
             "Et slag mod monsteret rammer, n\xe5r en d20 viser mindst THAC0 minus dets "
             "rustningsklasse.",
             "helt tal, typisk 1 til 20", "20"},
            {"antal angreb", kTal,
             "L\xe6ses, men bruges ikke: hvert v\xe6sen sl\xe5r \xe9n gang pr. tur.", "helt tal",
             "1"},
            {"v\xe5"
             "ben-ID",
             kTal,
             "V\xe5"
             "bnet, monsteret sl\xe5r med; 0 er intet.",
             "et v\xe5"
             "bens ID eller 0",
             "0", "ting-vaaben.csv"},
            {"niveau", kTal,
             "Sammenlignes med spillerens niveau (\"Sandsynlig\" p\xe5 se) og afg\xf8r, hvorn\xe5r "
             "arten vandrer.",
             "helt tal", "1"},
            {"bel\xf8nning i EP", kTal,
             "Erfaring, spilleren f\xe5r for at dr\xe6"
             "be det.",
             "0 eller flere", "6"},
            {"mindste skade uden v\xe5"
             "ben",
             kTal, "Bruges ikke af spillet.", "1 eller flere, ikke over st\xf8rste skade", "1"},
            {"st\xf8rste skade uden v\xe5"
             "ben",
             kTal,
             "\xd8jnene p\xe5 den terning, monsteret sl\xe5r med uden v\xe5"
             "ben.",
             "1 eller flere", "2"},
            {"skjold-ID", kTal, "Skjoldet, monsteret b\xe6rer; 0 er intet.",
             "et skjolds ID eller 0", "0", "ting-skjold.csv"}},
       .unikId = true,
       .ensNavn = "spilleren kan ikke skelne arterne, og i samme rum n\xe5r se og a kun det "
                  "f\xf8rste",
       .vaerdier = monsterRegler},
      {.navn = "ting.csv",
       .enLinje = "en ting",
       .omLinjerne = "Tingene ligger fast; b viser beskrivelsen og lader tingen ligge.",
       .felter = {katalogId(), tingensNavn("n\xf8gle"), tingensBeskrivelse("En rusten n\xf8gle."),
                  rumHenvisning("rum-ID", "Rummet, tingen ligger i.", "1")},
       .unikId = true},
      {.navn = "npc.csv",
       .enLinje = "en person med en opgave",
       .omLinjerne = "Personen st\xe5r kun i verden, n\xe5r monsteret og begge rum findes.",
       .felter =
           {{"navn", kTekst,
             "Personens navn i rummets liste; spilleren skriver det efter tal og find.",
             "tekst uden ;, forskellig fra de andre personers", "Ole"},
            rumHenvisning("rum-ID", "Rummet, personen st\xe5r i.", "1"),
            {"monster-ID", kTal, "Monsterarten, personen vil af med.", "et monsters ID", "1",
             "monster.csv"},
            rumHenvisning("monsterets rum-ID",
                          "Rummet, monsteret st\xe5r i; linjen s\xe6tter et monster af arten der.",
                          "2"),
            {"replik mens monsteret er der", kTekst,
             "Det, personen siger p\xe5 tal, mens et monster af arten st\xe5r i rummet.",
             kTekstfelt, "Der er en rotte p\xe5 loftet. Jag den v\xe6k!"},
            {"replik n\xe5r det er v\xe6k", kTekst,
             "Det, personen siger f\xf8rste gang, monsteret er v\xe6k; s\xe5 f\xe5r spilleren "
             "erfaringen. Slut med et mellemrum.",
             kTekstfelt, "Tak! Her er lidt for hjulpen. "},
            {"replik derefter", kTekst, "Det, personen siger siden.", kTekstfelt, "God dag igen."},
            {"beskrivelse", kTekst, "En beskrivelse af personen; spillet viser den ikke.",
             kTekstfelt, "Ole er en gammel mand."},
            {"bel\xf8nning i EP", kTal, "Erfaring, spilleren f\xe5r \xe9n gang for opgaven.",
             "0 eller flere", "50"}},
       .ensNavn = "find og tal n\xe5r kun den ene",
       .vaerdier = npcRegler},
      [] {
        Filformat f =
            placering("mlink.csv", "et monster i et rum",
                      {"monster-ID", kTal,
                       "Monsterarten; rummet f\xe5r et nyt monster af den, med fuldt liv.",
                       "et monsters ID", "1", "monster.csv"});
        f.naarDenErTom =
            "den s\xe6tter ingen monstre i rummene, s\xe5 kun de monstre, personerne i npc.csv "
            "holder \xf8je med, st\xe5r i verdenen fra start";
        f.vaerdier = ikkeIHimlen;
        return f;
      }(),
      placering("vLink.csv",
                "et v\xe5"
                "ben i et rum",
                {"v\xe5"
                 "ben-ID",
                 kTal,
                 "V\xe5"
                 "bnet, der l\xe6gges i rummet.",
                 "et v\xe5"
                 "bens ID",
                 "1", "ting-vaaben.csv"}),
      placering("rLink.csv", "en rustning i et rum",
                {"rustnings-ID", kTal, "Rustningen, der l\xe6gges i rummet; 0 placerer intet.",
                 "en rustnings ID", "1", "ting-armor.csv"}),
      placering("sLink.csv", "et skjold i et rum",
                {"skjold-ID", kTal, "Skjoldet, der l\xe6gges i rummet; 0 placerer intet.",
                 "et skjolds ID", "1", "ting-skjold.csv"}),
      {.navn = "level.csv",
       .enLinje = "en r\xe6kke i niveautabellen",
       .omLinjerne =
           "R\xe6kke 1 er niveau 0 og bruges ikke; r\xe6kke 2 er niveau 1, hvor spilleren "
           "begynder; r\xe6kke n + 1 er niveau n, h\xf8jst 20 r\xe6kker.",
       .felter =
           {{"erfaring", kTal,
             "Den samlede erfaring, hvor spilleren stiger fra r\xe6kkens niveau til det n\xe6ste.",
             "helt tal, stigende fra r\xe6kke til r\xe6kke", "100"},
            {"antal livsterninger", kTal,
             "Terninger, der sl\xe5s for liv, n\xe5r spilleren n\xe5r r\xe6kkens niveau.",
             "0 eller flere", "1"},
            {"bonusliv", kTal, "Liv, der l\xe6gges til livsterningerne.", "helt tal", "3"},
            {"\xf8jne pr. terning", kTal, "\xd8jnene p\xe5 hver livsterning.",
             "1 eller flere, n\xe5r der er terninger", "8"}},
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

std::string slags(const Kolonne& kolonne) {
  if (kolonne.henviser == nullptr) return kolonne.tal ? "tal" : "tekst";
  const auto& formater = filformater();
  const auto fil = std::find_if(formater.begin(), formater.end(), [&](const Filformat& f) {
    return std::string_view(f.navn) == kolonne.henviser;
  });
  return std::string("ID p\xe5 ") + fil->enLinje + " (" + kolonne.henviser + ")";
}

const std::vector<Filformat>& filformater() {
  static const std::vector<Filformat> formater = lavFilformater();
  return formater;
}

}  // namespace tjek
