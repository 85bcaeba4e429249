/*
 * Builds the author-facing texts for each data file in filformater(): what one line builds, what
 * each field means, the values it takes and an example. tekster() pairs each file name with its
 * texts in any order. iTabellensOrden() reorders them to the table's order and throws
 * std::logic_error when a file or a field has no text. laere() builds that ordered list once and
 * indexes it by the position of the row it is given. The row is found by address, so callers must
 * pass filformater()'s own rows, not copies.
 */
#include "Dataformatlaere.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace datafiler {

namespace {

// The range text shared by every free-text field; it is worded so that a value holding ";" is
// ruled out.
constexpr const char* kTekstfelt = "tekst uden ;";

// The example room leads north to the loft and up to heaven, as the other examples have them.
constexpr std::array<const char*, kUdgangsfelter.size()> kUdgangseksempler = {"2", "0",    "0",
                                                                              "0", "3000", "0"};

// Two things of one name in a catalogue look alike wherever they lie.
constexpr char kEnsTing[] =
    "spilleren kan ikke skelne dem, og i samme rum n\xe5r b og u kun den ene";

// The texts every catalogue shares: its ID, which other files refer to, and the item's name and
// description as the player meets them.
constexpr Feltlaere kKatalogId = {"Linjens ID, som andre filer henviser til.",
                                  "helt tal, forskelligt fra filens andre ID'er", "1"};

// The name field that every catalogue of things shares; only the example differs from file to
// file.
Feltlaere tingensNavn(const char* eksempel) {
  return {"Navnet i rummets liste over ting; spilleren skriver det efter b og u.", kTekstfelt,
          eksempel};
}

// The description field shared by the item catalogues, with the example given by the caller.
Feltlaere tingensBeskrivelse(const char* eksempel) {
  return {"Det, spilleren l\xe6ser p\xe5 u.", kTekstfelt, eksempel};
}

// Armour and shields share one layout of four fields: ID, name, armour class and description. The
// table's rows for both files must also have four fields, or iTabellensOrden() throws.
Formatlaere acKatalog(const char* enLinje, const char* tingsNavn, const char* beskrivelse) {
  return {.enLinje = enLinje,
          .omLinjerne = "R\xe6kkef\xf8lgen er ligegyldig.",
          .felter = {kKatalogId,
                     tingensNavn(tingsNavn),
                     {"Vises som AC-MOD p\xe5 stat; kampen bruger den ikke. En lavere "
                      "rustningsklasse beskytter bedre.",
                      "helt tal, 0 eller derunder", "-2"},
                     tingensBeskrivelse(beskrivelse)},
          .ensNavn = kEnsTing};
}

// Any field that refers to a room; only its meaning and example vary.
constexpr Feltlaere rumHenvisning(const char* betydning, const char* eksempel) {
  return {betydning, "et rums ID", eksempel};
}

// A placement file: what it places and the room it goes in.
Formatlaere placering(const char* enLinje, Feltlaere hvad) {
  // Placement files keep the default naarDenMangler from the header, so a missing file is
  // described as read as empty.
  return {.enLinje = enLinje,
          .omLinjerne = "En linje kan gentages; hver linje placerer \xe9n.",
          .felter = {hvad, rumHenvisning("Rummet, det placeres i.", "1")}};
}

// The number of fields is three leading ones, one per entry of kUdgangseksempler, and the rest
// flag. With six exit examples that makes ten. The count must match the table's row for the world
// file.
std::vector<Feltlaere> rumfelter() {
  std::vector<Feltlaere> felter = {
      {"Rummets ID, som udgange og andre filer henviser til.",
       "helt tal, forskelligt fra de andre rums; 3000 er himlen", "1"},
      {"Rummets navn p\xe5 kortet og i tjekkets oversigt; spilleren ser det ikke.", kTekstfelt,
       "Stuen"},
      {"Det, spilleren l\xe6ser efter \"Rum: \", n\xe5r rummet n\xe5s, og p\xe5 se.", kTekstfelt,
       "En lav stue med en kamin."}};
  // One exit field per entry, in kUdgangseksempler's order, so each field's example is the
  // matching entry.
  for (const char* eksempel : kUdgangseksempler) {
    felter.push_back(
        {"Rummet, udgangen f\xf8rer til; 0 er ingen udgang.", "et rums ID eller 0", eksempel});
  }
  // The last field, the rest flag, comes after all the exits.
  felter.push_back({"Om spilleren kan hvile her, uden at vandrende monstre forstyrrer.",
                    "0 er usikkert, alt andet sikkert", "1"});
  return felter;
}

// Each file's texts by its name, its fields' in the table's order.
std::vector<std::pair<const char*, Formatlaere>> tekster() {
  // The order here is free because iTabellensOrden() reorders the entries. Each name should occur
  // once, since only the first match is used.
  return {
      {kVerden,
       {.enLinje = "et rum",
        .omLinjerne = "Spillet begynder i rummet p\xe5 linje 2; rummet med ID 3000 er himlen, hvor "
                      "de d\xf8"
                      "de v\xe5gner.",
        .felter = rumfelter(),
        .naarDenMangler = "uden rum er der intet at spille"}},
      {kRustninger, acKatalog("en rustning",
                              "l\xe6"
                              "dervest",
                              "En slidt vest af l\xe6"
                              "der.")},
      {kSkjolde, acKatalog("et skjold", "tr\xe6skjold", "Et rundt skjold af eg.")},
      {kVaaben,
       {.enLinje = "et v\xe5"
                   "ben",
        .omLinjerne = "Et slag giver terningernes sum delt med divisoren, mindst 1, plus bonussen.",
        .felter = {kKatalogId,
                   tingensNavn("kniv"),
                   {"Hvor mange terninger et slag sl\xe5r.",
                    "1 eller flere; over 10000 regnes resten som gennemsnit", "1"},
                   {"\xd8jnene p\xe5 hver terning.", "1 eller flere", "4"},
                   {"Terningernes sum deles med den, rundet ned.", "1 eller flere", "1"},
                   {"L\xe6gges til hvert slag.",
                    "helt tal; negativ kun s\xe5 langt, at et slag ikke g\xe5r under 0", "0"},
                   tingensBeskrivelse("En lille k\xf8kkenkniv.")},
        .ensNavn = kEnsTing}},
      {kMonstre,
       {.enLinje = "en monsterart",
        .omLinjerne = "Kataloget: mlink.csv og npc.csv s\xe6tter monstre af arten i rummene.",
        .felter = {kKatalogId,
                   {"Monsterets navn i rummets liste; spilleren skriver det efter a og se.",
                    kTekstfelt, "rotte"},
                   {"Grundrustningsklassen, som kampen bruger: 10 er let at ramme, lavere "
                    "sv\xe6rere.",
                    "helt tal, typisk -10 til 10", "10"},
                   {"Rustningen, monsteret b\xe6rer; 0 er ingen.", "en rustnings ID eller 0", "0"},
                   {"Ottesidede terninger, der sl\xe5s for dets liv.",
                    "0 eller flere; med bonusliv mindst 1 liv", "0"},
                   {"Liv, der l\xe6gges til livsterningerne.", "helt tal", "3"},
                   {"Et slag mod monsteret rammer, n\xe5r en d20 viser mindst THAC0 minus dets "
                    "rustningsklasse.",
                    "helt tal, typisk 1 til 20", "20"},
                   {"L\xe6ses, men bruges ikke: hvert v\xe6sen sl\xe5r \xe9n gang pr. tur.",
                    "helt tal", "1"},
                   {"V\xe5"
                    "bnet, monsteret sl\xe5r med; 0 er intet.",
                    "et v\xe5"
                    "bens ID eller 0",
                    "0"},
                   {"Sammenlignes med spillerens niveau (\"Sandsynlig\" p\xe5 se) og afg\xf8r, "
                    "hvorn\xe5r arten vandrer.",
                    "helt tal", "1"},
                   {"Erfaring, spilleren f\xe5r for at dr\xe6"
                    "be det.",
                    "0 eller flere", "6"},
                   {"Bruges ikke af spillet.", "1 eller flere, ikke over st\xf8rste skade", "1"},
                   {"\xd8jnene p\xe5 den terning, monsteret sl\xe5r med uden v\xe5"
                    "ben.",
                    "1 eller flere", "2"},
                   {"Skjoldet, monsteret b\xe6rer; 0 er intet.", "et skjolds ID eller 0", "0"}},
        .ensNavn = "spilleren kan ikke skelne arterne, og i samme rum n\xe5r se og a kun det "
                   "f\xf8rste"}},
      {kTing,
       {.enLinje = "en ting",
        .omLinjerne = "Tingene ligger fast; b viser beskrivelsen og lader tingen ligge.",
        .felter = {kKatalogId, tingensNavn("n\xf8gle"), tingensBeskrivelse("En rusten n\xf8gle."),
                   rumHenvisning("Rummet, tingen ligger i.", "1")}}},
      {kNpcer,
       {.enLinje = "en person med en opgave",
        .omLinjerne = "Personen st\xe5r kun i verden, n\xe5r monsteret og begge rum findes.",
        .felter = {{"Personens navn i rummets liste; spilleren skriver det efter tal og find.",
                    "tekst uden ;, forskellig fra de andre personers", "Ole"},
                   rumHenvisning("Rummet, personen st\xe5r i.", "1"),
                   {"Monsterarten, personen vil af med.", "et monsters ID", "1"},
                   rumHenvisning("Rummet, monsteret st\xe5r i; linjen s\xe6tter et monster af "
                                 "arten der.",
                                 "2"),
                   {"Det, personen siger p\xe5 tal, mens et monster af arten st\xe5r i rummet.",
                    kTekstfelt, "Der er en rotte p\xe5 loftet. Jag den v\xe6k!"},
                   {"Det, personen siger f\xf8rste gang, monsteret er v\xe6k; s\xe5 f\xe5r "
                    "spilleren erfaringen. Slut med et mellemrum.",
                    kTekstfelt, "Tak! Her er lidt for hjulpen. "},
                   {"Det, personen siger siden.", kTekstfelt, "God dag igen."},
                   {"En beskrivelse af personen; spillet viser den ikke.", kTekstfelt,
                    "Ole er en gammel mand."},
                   {"Erfaring, spilleren f\xe5r \xe9n gang for opgaven.", "0 eller flere", "50"}},
        .ensNavn = "find og tal n\xe5r kun den ene"}},
      {kMlink,
       [] {
         // A lambda is used because placering() has no parameter for naarDenErTom, so the field is
         // set on the result afterwards.
         Formatlaere l = placering("et monster i et rum",
                                   {"Monsterarten; rummet f\xe5r et nyt monster af den, med fuldt "
                                    "liv.",
                                    "et monsters ID", "1"});
         l.naarDenErTom =
             "den s\xe6tter ingen monstre i rummene, s\xe5 kun de monstre, personerne i npc.csv "
             "holder \xf8je med, st\xe5r i verdenen fra start";
         return l;
       }()},
      {kVlink, placering("et v\xe5"
                         "ben i et rum",
                         {"V\xe5"
                          "bnet, der l\xe6gges i rummet.",
                          "et v\xe5"
                          "bens ID",
                          "1"})},
      {kRlink,
       placering("en rustning i et rum", {"Rustningen, der l\xe6gges i rummet; 0 placerer intet.",
                                          "en rustnings ID", "1"})},
      {kSlink,
       placering("et skjold i et rum",
                 {"Skjoldet, der l\xe6gges i rummet; 0 placerer intet.", "et skjolds ID", "1"})},
      {kLevel,
       {.enLinje = "en r\xe6kke i niveautabellen",
        .omLinjerne =
            "R\xe6kke 1 er niveau 0 og bruges ikke; r\xe6kke 2 er niveau 1, hvor spilleren "
            "begynder; r\xe6kke n + 1 er niveau n, h\xf8jst 20 r\xe6kker.",
        .felter = {{"Den samlede erfaring, hvor spilleren stiger fra r\xe6kkens niveau til det "
                    "n\xe6ste.",
                    "helt tal, stigende fra r\xe6kke til r\xe6kke", "100"},
                   {"Terninger, der sl\xe5s for liv, n\xe5r spilleren n\xe5r r\xe6kkens niveau.",
                    "0 eller flere", "1"},
                   {"Liv, der l\xe6gges til livsterningerne.", "helt tal", "3"},
                   {"\xd8jnene p\xe5 hver livsterning.", "1 eller flere, n\xe5r der er terninger",
                    "8"}},
        .naarDenMangler = "spilleren kan ikke stige over niveau 1"}},
  };
}

// The texts in the table's order, each file's checked against its row: a file or a field without
// its text stops the first reader at once, not a guide with a hole in it.
std::vector<Formatlaere> iTabellensOrden() {
  // A local copy whose entries are moved out one by one; it is discarded afterwards.
  auto alle = tekster();
  std::vector<Formatlaere> ordnet;
  for (const Filformat& fil : filformater()) {
    // Names are compared by content, not by pointer, so the constants here and the table's names
    // need not share storage.
    const auto t = std::find_if(alle.begin(), alle.end(), [&](const auto& par) {
      return std::string_view(par.first) == fil.navn;
    });
    // A field count that matches proves only that each column has a text, not that the texts are
    // in the right order.
    if (t == alle.end() || t->second.felter.size() != fil.felter.size()) {
      throw std::logic_error(std::string(fil.navn) + " forklares ikke felt for felt");
    }
    // The entry left in alle is hollowed out; it is not read again unless a name repeats in
    // filformater().
    ordnet.push_back(std::move(t->second));
  }
  return ordnet;
}

// The place of `raekke` among `raekker`, found by address: the texts are keyed by the table's rows.
template <typename Raekker, typename Raekke>
std::size_t plads(const Raekker& raekker, const Raekke& raekke) {
  // A copy of a row holds the same values at another address, so it is not found and the call
  // throws.
  const auto fundet = std::find_if(std::begin(raekker), std::end(raekker),
                                   [&](const Raekke& r) { return &r == &raekke; });
  if (fundet == std::end(raekker)) throw std::logic_error("ingen r\xe6kke i formattabellen");
  // The distance from the start is the row's index, the same index it has in iTabellensOrden()'s
  // result.
  return static_cast<std::size_t>(fundet - std::begin(raekker));
}

}  // namespace

// The list is built on the first call. If the build throws, the static stays unset, so every later
// call rebuilds it and throws again.
const Formatlaere& laere(const Filformat& fil) {
  static const std::vector<Formatlaere> ordnet = iTabellensOrden();
  // The two indices line up because ordnet was built by walking filformater() in order.
  return ordnet[plads(filformater(), fil)];
}

// A field's text is found by its position in fil.felter, which Formatlaere::felter mirrors one to
// one.
const Feltlaere& laere(const Filformat& fil, const Kolonne& felt) {
  return laere(fil).felter[plads(fil.felter, felt)];
}

}  // namespace datafiler
