#include "Dataformater.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace datafiler {

namespace {

constexpr bool kTal = true;
constexpr bool kTekst = false;

// The ID every catalogue's lines begin with, which other files refer to.
constexpr Kolonne kKatalogId = {"ID", kTal};

Filformat acKatalog(const char* navn) {
  return {
      .navn = navn,
      .felter = {kKatalogId, {"navn", kTekst}, {"AC-modifikation", kTal}, {"beskrivelse", kTekst}},
      .unikId = true};
}

// A placement file: what it places (by ID, from its catalogue) and the room it goes in.
Filformat placering(const char* navn, Kolonne hvad) {
  return {.navn = navn, .felter = {hvad, {"rum-ID", kTal, kVerden}}};
}

std::vector<Kolonne> rumfelter() {
  std::vector<Kolonne> felter = {{"rum-ID", kTal}, {"titel", kTekst}, {"beskrivelse", kTekst}};
  for (const char* udgang : kUdgangsfelter) felter.push_back({udgang, kTal, kVerden});
  felter.push_back({"sikkert sted", kTal});
  return felter;
}

std::vector<Filformat> lavFilformater() {
  return {
      {.navn = kVerden, .felter = rumfelter(), .kraevet = true, .unikId = true},
      acKatalog(kRustninger),
      acKatalog(kSkjolde),
      {.navn = kVaaben,
       .felter = {kKatalogId,
                  {"navn", kTekst},
                  {"antal terninger", kTal},
                  {"\xf8jne pr. terning", kTal},
                  {"divisor", kTal},
                  {"bonus", kTal},
                  {"beskrivelse", kTekst}},
       .unikId = true},
      {.navn = kMonstre,
       .felter = {kKatalogId,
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
                  {"skjold-ID", kTal, kSkjolde}},
       .unikId = true},
      {.navn = kTing,
       .felter = {kKatalogId, {"navn", kTekst}, {"beskrivelse", kTekst}, {"rum-ID", kTal, kVerden}},
       .unikId = true},
      {.navn = kNpcer,
       .felter = {{"navn", kTekst},
                  {"rum-ID", kTal, kVerden},
                  {"monster-ID", kTal, kMonstre},
                  {"monsterets rum-ID", kTal, kVerden},
                  {"replik mens monsteret er der", kTekst},
                  {"replik n\xe5r det er v\xe6k", kTekst},
                  {"replik derefter", kTekst},
                  {"beskrivelse", kTekst},
                  {"bel\xf8nning i EP", kTal}}},
      placering(kMlink, {"monster-ID", kTal, kMonstre}),
      placering(kVlink, {"v\xe5"
                         "ben-ID",
                         kTal, kVaaben}),
      placering(kRlink, {"rustnings-ID", kTal, kRustninger}),
      placering(kSlink, {"skjold-ID", kTal, kSkjolde}),
      {.navn = kLevel,
       .felter = {{"erfaring", kTal},
                  {"antal livsterninger", kTal},
                  {"bonusliv", kTal},
                  {"\xf8jne pr. terning", kTal}},
       .kraevet = true,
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
