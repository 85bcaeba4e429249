/*
 * Keeps every finding in the order it is said, with a map from each finding to the one it follows
 * from. iFilorden turns this into a report in file order, where each root cause carries every
 * finding that traces back to it. Reader reports enter through fejl, which takes their cause from
 * aarsager_ or else from an empty catalogue that tomFil warns about.
 */
#include "Samler.h"

#include <algorithm>
#include <utility>

#include "Filformater.h"
#include "Tegnsaet.h"

namespace tjek {

namespace {

// The order the game reads the files in, each file's problems in line order.
bool vorFilorden(const Fund& a, const Fund& b) {
  auto plads = [](const std::string& fil) {
    const auto& formater = filformater();
    return std::find_if(formater.begin(), formater.end(),
                        [&](const Filformat& f) { return fil == f.navn; }) -
           formater.begin();
  };
  return std::pair(plads(a.fil), a.linje) < std::pair(plads(b.fil), b.linje);
}

// What an empty catalogue means for the world, when something needs its records.
std::string somTomt(Katalogart katalog) {
  if (katalog == Katalogart::monster) {
    return "filen er tom, s\xe5 verdenen har ingen monstre: ingen st\xe5r i rummene, ingen "
           "vandrer, "
           "og ingen person st\xe5r med sin opgave";
  }
  return "filen er tom, men resten af verdenen regner med den";
}

}  // namespace

void Samler::fejl(const std::string& fil, int linje, const std::string& tekst,
                  const Mangel& mangel) {
  // The cause is the one aarsager_ holds for this line, else the empty catalogue. The key (fil,
  // linje, id) lets henvisning find this report later, and a repeated key overwrites the earlier
  // one.
  std::optional<std::size_t> aarsag = aarsager_.af(fil, linje, mangel);
  if (!aarsag) aarsag = tomFil(mangel.katalog);
  const std::size_t her = tilfoej(Fund{fil, linje, Alvor::fejl, tekst, {}, {}});
  if (aarsag) aarsag_[her] = *aarsag;
  henvisninger_[{fil, linje, mangel.id}] = her;
}

std::size_t Samler::tilfoej(Fund fund) {
  // Both texts are converted, so a text already in UTF-8 must go through tilfoejUtf8 instead, or
  // it is converted twice.
  fund.tekst = tegnsaet::latin1TilUtf8(fund.tekst);
  fund.foelgeArt = tegnsaet::latin1TilUtf8(fund.foelgeArt);
  return tilfoejUtf8(std::move(fund));
}

std::optional<std::size_t> Samler::tomFil(Katalogart katalog) {
  if (const auto aarsag = aarsager_.tabtFil(katalog)) return aarsag;
  // A catalogue never marked with erTom has no cause here. The warning made below is registered in
  // aarsager_, which the first check consults.
  if (std::find(tomme_.begin(), tomme_.end(), katalog) == tomme_.end()) return std::nullopt;
  const std::size_t her =
      tilfoej(Fund{katalogfil(katalog), 0, Alvor::advarsel, somTomt(katalog), {}, {}});
  aarsager_.fil(katalog, her);
  return her;
}

std::size_t Samler::rod(std::size_t i) const {
  // At most one step is taken per finding, so a loop in the links ends instead of spinning. For 5
  // following 2 following 0, rod(5) is 0.
  for (std::size_t skridt = 0; skridt < fund_.size(); ++skridt) {
    const auto aarsag = aarsag_.find(i);
    if (aarsag == aarsag_.end()) break;
    i = aarsag->second;
  }
  return i;
}

std::vector<Fund> Samler::iFilorden() {
  std::vector<std::vector<Fund>> foelger(fund_.size());
  for (std::size_t i = 0; i < fund_.size(); ++i) {
    // Every finding goes straight under its root, so a chain 0, 2, 5 becomes 0 with both 2 and 5
    // under it.
    if (rod(i) != i) foelger[rod(i)].push_back(fund_[i]);
  }
  std::vector<Fund> aarsager;
  for (std::size_t i = 0; i < fund_.size(); ++i) {
    if (rod(i) != i) continue;
    // Roots are moved out of fund_, so a second call finds them emptied.
    Fund f = std::move(fund_[i]);
    std::stable_sort(foelger[i].begin(), foelger[i].end(), vorFilorden);
    for (Fund& foelge : foelger[i]) {
      // A root takes the error severity when any finding under it is an error.
      if (foelge.alvor == Alvor::fejl) f.alvor = Alvor::fejl;
      f.foelger.push_back(std::move(foelge));
    }
    if (f.foelgeArt.empty()) {
      f.foelgeArt = tegnsaet::latin1TilUtf8("meldinger, der g\xe5r, n\xe5r dette er rettet");
    }
    aarsager.push_back(std::move(f));
  }
  std::stable_sort(aarsager.begin(), aarsager.end(), vorFilorden);
  return aarsager;
}

std::size_t tilfoejUnder(Samler& s, std::optional<std::size_t> aarsag, Fund f) {
  if (aarsag) return s.tilfoejFoelge(*aarsag, std::move(f));
  return s.tilfoej(std::move(f));
}

}  // namespace tjek
