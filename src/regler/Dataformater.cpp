#include "Dataformater.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace datafiler {

namespace {

constexpr bool kTal = true;
constexpr bool kTekst = false;
constexpr const char* kTekstfelt = "tekst uden ;";

// The example room leads north to the loft and up to heaven, as the other examples have them.
constexpr std::array<const char*, kUdgangsfelter.size()> kUdgangseksempler = {"2", "0",    "0",
                                                                              "0", "3000", "0"};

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
          .ensNavn = kEnsTing};
}

Kolonne rumHenvisning(const char* navn, const char* betydning, const char* eksempel) {
  return {navn, kTal, betydning, "et rums ID", eksempel, kVerden};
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
  for (std::size_t d = 0; d < kUdgangsfelter.size(); ++d) {
    felter.push_back({kUdgangsfelter[d], kTal, "Rummet, udgangen f\xf8rer til; 0 er ingen udgang.",
                      "et rums ID eller 0", kUdgangseksempler[d], kVerden});
  }
  felter.push_back({"sikkert sted", kTal,
                    "Om spilleren kan hvile her, uden at vandrende monstre forstyrrer.",
                    "0 er usikkert, alt andet sikkert", "1"});
  return felter;
}

std::vector<Filformat> lavFilformater() {
  return {
      {.navn = kVerden,
       .enLinje = "et rum",
       .omLinjerne = "Spillet begynder i rummet p\xe5 linje 2; rummet med ID 3000 er himlen, hvor "
                     "de d\xf8"
                     "de v\xe5gner.",
       .felter = rumfelter(),
       .kraevet = true,
       .naarDenMangler = "uden rum er der intet at spille",
       .unikId = true},
      acKatalog(kRustninger, "en rustning",
                "l\xe6"
                "dervest",
                "En slidt vest af l\xe6"
                "der."),
      acKatalog(kSkjolde, "et skjold", "tr\xe6skjold", "Et rundt skjold af eg."),
      {.navn = kVaaben,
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
       .ensNavn = kEnsTing},
      {.navn = kMonstre,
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
             "en rustnings ID eller 0", "0", kRustninger},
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
             "0", kVaaben},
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
             "et skjolds ID eller 0", "0", kSkjolde}},
       .unikId = true,
       .ensNavn = "spilleren kan ikke skelne arterne, og i samme rum n\xe5r se og a kun det "
                  "f\xf8rste"},
      {.navn = kTing,
       .enLinje = "en ting",
       .omLinjerne = "Tingene ligger fast; b viser beskrivelsen og lader tingen ligge.",
       .felter = {katalogId(), tingensNavn("n\xf8gle"), tingensBeskrivelse("En rusten n\xf8gle."),
                  rumHenvisning("rum-ID", "Rummet, tingen ligger i.", "1")},
       .unikId = true},
      {.navn = kNpcer,
       .enLinje = "en person med en opgave",
       .omLinjerne = "Personen st\xe5r kun i verden, n\xe5r monsteret og begge rum findes.",
       .felter =
           {{"navn", kTekst,
             "Personens navn i rummets liste; spilleren skriver det efter tal og find.",
             "tekst uden ;, forskellig fra de andre personers", "Ole"},
            rumHenvisning("rum-ID", "Rummet, personen st\xe5r i.", "1"),
            {"monster-ID", kTal, "Monsterarten, personen vil af med.", "et monsters ID", "1",
             kMonstre},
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
       .ensNavn = "find og tal n\xe5r kun den ene"},
      [] {
        Filformat f =
            placering(kMlink, "et monster i et rum",
                      {"monster-ID", kTal,
                       "Monsterarten; rummet f\xe5r et nyt monster af den, med fuldt liv.",
                       "et monsters ID", "1", kMonstre});
        f.naarDenErTom =
            "den s\xe6tter ingen monstre i rummene, s\xe5 kun de monstre, personerne i npc.csv "
            "holder \xf8je med, st\xe5r i verdenen fra start";
        return f;
      }(),
      placering(kVlink,
                "et v\xe5"
                "ben i et rum",
                {"v\xe5"
                 "ben-ID",
                 kTal,
                 "V\xe5"
                 "bnet, der l\xe6gges i rummet.",
                 "et v\xe5"
                 "bens ID",
                 "1", kVaaben}),
      placering(kRlink, "en rustning i et rum",
                {"rustnings-ID", kTal, "Rustningen, der l\xe6gges i rummet; 0 placerer intet.",
                 "en rustnings ID", "1", kRustninger}),
      placering(kSlink, "et skjold i et rum",
                {"skjold-ID", kTal, "Skjoldet, der l\xe6gges i rummet; 0 placerer intet.",
                 "et skjolds ID", "1", kSkjolde}),
      {.navn = kLevel,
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
       .kortLinjeTaeller = true},
  };
}

}  // namespace

const std::vector<Filformat>& filformater() {
  static const std::vector<Filformat> formater = lavFilformater();
  return formater;
}

const Filformat& filformat(std::string_view navn) {
  const auto& formater = filformater();
  const auto fil = std::find_if(formater.begin(), formater.end(),
                                [&](const Filformat& f) { return navn == f.navn; });
  if (fil == formater.end()) throw std::logic_error("ingen datafil hedder " + std::string(navn));
  return *fil;
}

Feltplan::Feltplan(std::string_view fil)
    : format_(&filformat(fil)), brugt_(format_->felter.size()) {}

int Feltplan::operator()(std::string_view navn) {
  const auto& felter = format_->felter;
  const auto felt =
      std::find_if(felter.begin(), felter.end(), [&](const Kolonne& k) { return navn == k.navn; });
  if (felt == felter.end()) {
    throw std::logic_error(std::string(format_->navn) + " har intet felt " + std::string(navn));
  }
  const auto plads = felt - felter.begin();
  brugt_[plads] = true;
  return static_cast<int>(plads);
}

std::vector<std::string_view> Feltplan::ubrugte() const {
  std::vector<std::string_view> navne;
  for (std::size_t k = 0; k < brugt_.size(); ++k) {
    if (!brugt_[k]) navne.emplace_back(format_->felter[k].navn);
  }
  return navne;
}

}  // namespace datafiler
