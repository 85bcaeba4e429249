/*
 * Holds every world data file's field layout as constant tables, one `Kolonne` array per file,
 * collected in `kFilformater`. `filformat` finds a file by comparing names by content and throws
 * `std::logic_error` on an unknown name. `Feltplan` builds on it: each name a reader asks for is
 * turned into its field index and marked as used, so `ubrugte` can later list the fields that no
 * reader took.
 */
#include "Dataformater.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace datafiler {

namespace {

// Named values for `Kolonne::tal`, so each row says whether the field is a number or text.
constexpr bool kTal = true;
constexpr bool kTekst = false;

// The ID every catalogue's lines begin with, which other files refer to.
constexpr Kolonne kKatalogId = {"ID", kTal};

// The six exit fields follow `kUdgangsfelter` in direction order, and each refers to a line of
// verden.csv, i.e. another room.
constexpr Kolonne kRumfelter[] = {{"rum-ID", kTal},
                                  {"titel", kTekst},
                                  {"beskrivelse", kTekst},
                                  {kUdgangsfelter[0], kTal, kVerden},
                                  {kUdgangsfelter[1], kTal, kVerden},
                                  {kUdgangsfelter[2], kTal, kVerden},
                                  {kUdgangsfelter[3], kTal, kVerden},
                                  {kUdgangsfelter[4], kTal, kVerden},
                                  {kUdgangsfelter[5], kTal, kVerden},
                                  {"sikkert sted", kTal}};
// The four fields besides the exits are rum-ID, titel, beskrivelse and "sikkert sted". Changing
// the exit count without changing this table stops the build.
static_assert(std::size(kRumfelter) == 4 + kUdgangsfelter.size());

// The armour and the shields.
constexpr Kolonne kAcfelter[] = {
    kKatalogId, {"navn", kTekst}, {"AC-modifikation", kTal}, {"beskrivelse", kTekst}};

// The same armour-and-shield layout `kAcfelter` serves both ting-armor.csv and ting-skjold.csv.
constexpr Kolonne kVaabenfelter[] = {
    kKatalogId,        {"navn", kTekst}, {"antal terninger", kTal}, {"\xf8jne pr. terning", kTal},
    {"divisor", kTal}, {"bonus", kTal},  {"beskrivelse", kTekst}};

// A monster refers to three catalogues by ID: armour, weapon and shield.
constexpr Kolonne kMonsterfelter[] = {kKatalogId,
                                      {"art", kTekst},
                                      {"rustningsklasse, AC", kTal},
                                      {"rustnings-ID", kTal, kRustninger},
                                      {"antal livsterninger", kTal},
                                      {"bonusliv", kTal},
                                      {"tr\xe6"
                                       "fkrav, THAC0",
                                       kTal},
                                      {"antal angreb", kTal},
                                      {"v\xe5"
                                       "ben-ID",
                                       kTal, kVaaben},
                                      {"niveau", kTal},
                                      {"bel\xf8nning i EP", kTal},
                                      {"mindste skade uden v\xe5"
                                       "ben",
                                       kTal},
                                      {"st\xf8rste skade uden v\xe5"
                                       "ben",
                                       kTal},
                                      {"skjold-ID", kTal, kSkjolde}};

constexpr Kolonne kTingfelter[] = {
    kKatalogId, {"navn", kTekst}, {"beskrivelse", kTekst}, {"rum-ID", kTal, kVerden}};

// Has no `kKatalogId` and is not `unikId`, so nothing refers to a person by ID. The monster fields
// refer to monster.csv and, by room, to verden.csv.
constexpr Kolonne kNpcfelter[] = {{"navn", kTekst},
                                  {"rum-ID", kTal, kVerden},
                                  {"monster-ID", kTal, kMonstre},
                                  {"monsterets rum-ID", kTal, kVerden},
                                  {"replik mens monsteret er der", kTekst},
                                  {"replik n\xe5r det er v\xe6k", kTekst},
                                  {"replik derefter", kTekst},
                                  {"beskrivelse", kTekst},
                                  {"bel\xf8nning i EP", kTal}};

// The placement files: what each places (by ID, from its catalogue) and the room it goes in.
constexpr Kolonne kIRum = {"rum-ID", kTal, kVerden};
// Each link file is the placed item's ID followed by `kIRum`, the room that receives it.
constexpr Kolonne kMlinkfelter[] = {{"monster-ID", kTal, kMonstre}, kIRum};
constexpr Kolonne kVlinkfelter[] = {{"v\xe5"
                                     "ben-ID",
                                     kTal, kVaaben},
                                    kIRum};
constexpr Kolonne kRlinkfelter[] = {{"rustnings-ID", kTal, kRustninger}, kIRum};
constexpr Kolonne kSlinkfelter[] = {{"skjold-ID", kTal, kSkjolde}, kIRum};

// Refers to no other file; every field is a number.
constexpr Kolonne kLevelfelter[] = {{"erfaring", kTal},
                                    {"antal livsterninger", kTal},
                                    {"bonusliv", kTal},
                                    {"\xf8jne pr. terning", kTal}};

// Only verden.csv and level.csv are required. The six catalogues with IDs are `unikId`, and
// level.csv alone keeps short lines. Designated initializers must follow the declaration order of
// `Filformat`.
constexpr Filformat kFilformater[] = {
    {.navn = kVerden, .felter = kRumfelter, .kraevet = true, .unikId = true},
    {.navn = kRustninger, .felter = kAcfelter, .unikId = true},
    {.navn = kSkjolde, .felter = kAcfelter, .unikId = true},
    {.navn = kVaaben, .felter = kVaabenfelter, .unikId = true},
    {.navn = kMonstre, .felter = kMonsterfelter, .unikId = true},
    {.navn = kTing, .felter = kTingfelter, .unikId = true},
    {.navn = kNpcer, .felter = kNpcfelter},
    {.navn = kMlink, .felter = kMlinkfelter},
    {.navn = kVlink, .felter = kVlinkfelter},
    {.navn = kRlink, .felter = kRlinkfelter},
    {.navn = kSlink, .felter = kSlinkfelter},
    {.navn = kLevel, .felter = kLevelfelter, .kraevet = true, .kortLinjeTaeller = true},
};

}  // namespace

// A span over the static array, valid for the whole run; nothing is copied.
std::span<const Filformat> filformater() {
  return kFilformater;
}

// A linear search over twelve entries. `navn == f.navn` compares content, because `f.navn` becomes
// a `string_view`.
const Filformat& filformat(std::string_view navn) {
  const auto& formater = filformater();
  const auto fil = std::find_if(formater.begin(), formater.end(),
                                [&](const Filformat& f) { return navn == f.navn; });
  if (fil == formater.end()) throw std::logic_error("ingen datafil hedder " + std::string(navn));
  return *fil;
}

// `format_` is declared before `brugt_`, so it is already set when `brugt_` is sized from it, with
// every flag false.
Feltplan::Feltplan(std::string_view fil)
    : format_(&filformat(fil)), brugt_(format_->felter.size()) {}

// Asking for the same name twice gives the same index. For level.csv, "bonusliv" gives 2.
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

// If a level.csv reader asked only for "erfaring" and "bonusliv", this returns the second and
// fourth field names, in layout order.
std::vector<std::string_view> Feltplan::ubrugte() const {
  std::vector<std::string_view> navne;
  for (std::size_t k = 0; k < brugt_.size(); ++k) {
    if (!brugt_[k]) navne.emplace_back(format_->felter[k].navn);
  }
  return navne;
}

}  // namespace datafiler
