#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Where the first entry filed under each ID lies, built once from the IDs in filing order. IDs
// that lie close together (as world files number their records) get a table indexed by the ID
// itself, so that records referring to their neighbours look at neighbouring slots; scattered IDs
// get open addressing over a table at most half full.
class IdIndeks {
 public:
  void byg(const std::vector<int>& ider);

  // The place of the first entry filed under `id`, or -1.
  std::ptrdiff_t find(int id) const {
    if (direkte_) {
      const std::int64_t i = static_cast<std::int64_t>(id) - mindste_;
      return i < 0 || i >= static_cast<std::int64_t>(pladser_.size()) ? -1 : fund(pladser_[i]);
    }
    return spredte_.empty() ? -1 : fund(spredte_[slot(id)].plads);
  }

 private:
  static constexpr std::uint32_t kTom = UINT32_MAX;
  struct Slot {
    int id = 0;
    std::uint32_t plads = kTom;
  };

  static std::ptrdiff_t fund(std::uint32_t plads) {
    return plads == kTom ? -1 : static_cast<std::ptrdiff_t>(plads);
  }

  // The slot that holds `id`, or the empty slot where it would go.
  std::size_t slot(int id) const {
    const std::size_t maske = spredte_.size() - 1;
    // Fibonacci hashing spreads IDs with a pattern over the whole table.
    std::size_t i = (static_cast<std::uint32_t>(id) * 0x9E3779B9u) & maske;
    while (spredte_[i].plads != kTom && spredte_[i].id != id) i = (i + 1) & maske;
    return i;
  }

  bool direkte_ = false;
  std::int64_t mindste_ = 0;
  std::vector<std::uint32_t> pladser_;
  std::vector<Slot> spredte_;
};

inline void IdIndeks::byg(const std::vector<int>& ider) {
  pladser_.clear();
  spredte_.clear();
  direkte_ = false;
  if (ider.empty()) return;
  const auto [lav, hoej] = std::minmax_element(ider.begin(), ider.end());
  const std::int64_t spand = static_cast<std::int64_t>(*hoej) - *lav + 1;
  // A table by ID is at most a few slots per entry, and a small one always fits.
  direkte_ = spand <= 4 * static_cast<std::int64_t>(ider.size()) + 4096;
  if (direkte_) {
    mindste_ = *lav;
    pladser_.assign(static_cast<std::size_t>(spand), kTom);
    for (std::size_t i = ider.size(); i-- > 0;) pladser_[ider[i] - mindste_] = i;
    return;
  }
  std::size_t stoerrelse = 16;
  while (stoerrelse < 2 * ider.size()) stoerrelse *= 2;
  spredte_.assign(stoerrelse, Slot{});
  for (std::size_t i = 0; i < ider.size(); ++i) {
    Slot& s = spredte_[slot(ider[i])];
    if (s.plads == kTom) s = {ider[i], static_cast<std::uint32_t>(i)};
  }
}

// Objects filed under the numeric IDs the data files use. IDs need not be unique: a lookup finds
// the first object filed under an ID, as a scan from the start would, but without the scan. The
// index is built once, at the first lookup after the last object was filed.
template <typename T>
class Katalog {
 public:
  void tilfoej(int id, std::unique_ptr<T> objekt) {
    ider_.push_back(id);
    objekter_.push_back(std::move(objekt));
  }

  // The first object filed under `id`, or nullptr.
  T* find(int id) const {
    const std::ptrdiff_t i = plads(id);
    return i < 0 ? nullptr : objekter_[i].get();
  }
  // The place in filing order of the first object filed under `id`, or -1.
  std::ptrdiff_t plads(int id) const {
    if (indekseret_ != ider_.size()) {
      indeks_.byg(ider_);
      indekseret_ = ider_.size();
    }
    return indeks_.find(id);
  }

  std::size_t stoerrelse() const { return objekter_.size(); }
  T* operator[](std::size_t i) const { return objekter_[i].get(); }
  int id(std::size_t i) const { return ider_[i]; }

 private:
  std::vector<std::unique_ptr<T>> objekter_;
  std::vector<int> ider_;
  // Lookups only follow filing, so the index is brought up to date on demand.
  mutable IdIndeks indeks_;
  mutable std::size_t indekseret_ = 0;
};
