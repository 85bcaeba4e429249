#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Aarsager.h"
#include "Rapport.h"
#include "Verdenstjek.h"

namespace tjek {

// Collects the problems, the readers' reports among them, each with the problem it follows
// from, if any. Each is told in the game's Latin-1, our words and the names from the files alike,
// and kept in UTF-8.
class Samler : public Rapport {
 public:
  void fejl(const std::string& fil, int linje, const std::string& tekst,
            const Mangel& mangel) override;
  void tilfoej(const std::string& fil, int linje, Alvor alvor, const std::string& tekst) {
    tilfoej(Fund{fil, linje, alvor, tekst, {}, {}});
  }
  // Returns where the problem stands, for what follows from it to join it there.
  std::size_t tilfoej(Fund fund);
  // A problem whose text is UTF-8 already: it quotes a character the game's Latin-1 lacks.
  std::size_t tilfoejUtf8(Fund fund) {
    fund_.push_back(std::move(fund));
    return fund_.size() - 1;
  }
  std::size_t tilfoejFoelge(std::size_t aarsag, Fund foelge) {
    const std::size_t her = tilfoej(std::move(foelge));
    aarsag_[her] = aarsag;
    return her;
  }
  std::size_t antal() const { return fund_.size(); }
  const Fund& sidste() const { return fund_.back(); }
  Aarsager& aarsager() { return aarsager_; }

  // A catalogue's file that stands empty: said only when something needs its records.
  void erTom(Katalogart katalog) { tomme_.push_back(katalog); }
  // The problem that left the catalogue without records, said now if not yet.
  std::optional<std::size_t> tomFil(Katalogart katalog);
  // The reader's report of line `linje` of `fil` that names `id`, if there is one.
  std::optional<std::size_t> henvisning(const std::string& fil, int linje, int id) const {
    const auto her = henvisninger_.find({fil, linje, id});
    if (her == henvisninger_.end()) return std::nullopt;
    return her->second;
  }
  // The problem at the root of what problem `i` follows from; `i` itself when it follows from none.
  std::size_t rod(std::size_t i) const;

  // The causes in file order, each with what follows from it under it, also in file order. A
  // cause that brings errors counts as one, whatever it is itself.
  std::vector<Fund> iFilorden();

 private:
  std::vector<Fund> fund_;
  std::map<std::size_t, std::size_t> aarsag_;
  std::map<std::tuple<std::string, int, int>, std::size_t> henvisninger_;
  std::vector<Katalogart> tomme_;
  Aarsager aarsager_;
};

// Said under its cause when there is one, else on its own; returns where it stands.
std::size_t tilfoejUnder(Samler& s, std::optional<std::size_t> aarsag, Fund f);

}  // namespace tjek
