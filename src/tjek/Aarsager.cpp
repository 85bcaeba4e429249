/*
 * Maps catalogues to their data files and back through one fixed table. It also records which
 * problem number caused each lost record, file, wrong ID or misread number. Each recording method
 * uses try_emplace, so the first problem noted for a key stays and later ones for the same key are
 * dropped. af traces a missing record back through these in a fixed order.
 */
#include "Aarsager.h"

#include <algorithm>
#include <array>

namespace tjek {

namespace {

constexpr std::array<std::pair<Katalogart, const char*>, 5> kKatalogfiler = {{
    {Katalogart::rum, "verden.csv"},
    {Katalogart::monster, "monster.csv"},
    {Katalogart::vaaben, "ting-vaaben.csv"},
    {Katalogart::rustning, "ting-armor.csv"},
    {Katalogart::skjold, "ting-skjold.csv"},
}};

}  // namespace

const char* katalogfil(Katalogart katalog) {
  for (const auto& [k, fil] : kKatalogfiler) {
    if (k == katalog) return fil;
  }
  // Each catalogue of the table has a file, so the empty result comes only for a value outside it.
  return "";
}

std::optional<Katalogart> katalogI(const std::string& fil) {
  for (const auto& [k, navn] : kKatalogfiler) {
    if (fil == navn) return k;
  }
  return std::nullopt;
}

void Aarsager::linje(Katalogart katalog, int id, int linje, std::size_t fund) {
  linjer_.try_emplace({katalog, id}, linje, fund);
}

void Aarsager::fil(Katalogart katalog, std::size_t fund) {
  filer_.try_emplace(katalog, fund);
}

void Aarsager::forkertId(Katalogart katalog, int linje, std::size_t fund) {
  forkerteId_.try_emplace({katalog, linje}, fund);
  // For any catalogue but rooms, the first wrong ID also becomes af's fallback cause for every
  // missing ID of that catalogue.
  if (katalog != Katalogart::rum) menteId_.try_emplace(katalog, fund);
}

void Aarsager::overskrift(Katalogart katalog, int linje, std::size_t fund) {
  // Shares forkerteId_ with forkertId, so a line noted both ways keeps whichever was noted first.
  forkerteId_.try_emplace({katalog, linje}, fund);
}

void Aarsager::felt(const std::string& fil, int linje, int laest, std::size_t fund) {
  // Keyed by the value read, so af can match it against the missing record's ID reported from the
  // same line.
  felter_[{fil, linje}].try_emplace(laest, fund);
}

std::optional<std::size_t> Aarsager::af(const std::string& fil, int linje,
                                        const Rapport::Mangel& mangel) const {
  // The number the line names may itself be the mistake; else the record it names went missing.
  if (const auto felter = felter_.find({fil, linje}); felter != felter_.end()) {
    if (const auto felt = felter->second.find(mangel.id); felt != felter->second.end()) {
      return felt->second;
    }
  }
  // After the line's own numbers, af tries the named record's lost line, then the catalogue's
  // first wrong ID, and last a lost file; nullopt means no cause is known.
  if (const auto tabt = tabtLinje(mangel.katalog, mangel.id)) return tabt->second;
  if (const auto ment = menteId_.find(mangel.katalog); ment != menteId_.end()) return ment->second;
  return tabtFil(mangel.katalog);
}

std::optional<std::pair<int, std::size_t>> Aarsager::tabtLinje(Katalogart katalog, int id) const {
  const auto tabt = linjer_.find({katalog, id});
  if (tabt == linjer_.end()) return std::nullopt;
  return tabt->second;
}

std::optional<std::size_t> Aarsager::tabtPaaLinje(Katalogart katalog, int linje) const {
  // linjer_ is keyed by ID, not line, so this scans every entry; among several matches, the lowest
  // ID wins by map order.
  for (const auto& [noegle, tabt] : linjer_) {
    if (noegle.first == katalog && tabt.first == linje) return tabt.second;
  }
  return std::nullopt;
}

std::optional<std::size_t> Aarsager::tabtFil(Katalogart katalog) const {
  const auto tabt = filer_.find(katalog);
  if (tabt == filer_.end()) return std::nullopt;
  return tabt->second;
}

std::optional<std::size_t> Aarsager::forkertIdPaaLinje(Katalogart katalog, int linje) const {
  const auto forkert = forkerteId_.find({katalog, linje});
  if (forkert == forkerteId_.end()) return std::nullopt;
  return forkert->second;
}

std::optional<std::size_t> Aarsager::feltPaaLinje(const std::string& fil, int linje) const {
  const auto felter = felter_.find({fil, linje});
  if (felter == felter_.end()) return std::nullopt;
  std::optional<std::size_t> foerste;
  // The smallest problem number among the numbers read on that line.
  for (const auto& [laest, fund] : felter->second) foerste = std::min(foerste.value_or(fund), fund);
  return foerste;
}

}  // namespace tjek
