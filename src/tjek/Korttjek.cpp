#include "Korttjek.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "Datafil.h"
#include "Felt.h"
#include "Tjektekst.h"
#include "Verden.h"

namespace tjek {

namespace {

// The rooms reached from `fra` by following the exits, or by following them backwards.
std::vector<bool> naaede(const std::vector<std::vector<std::size_t>>& veje, std::size_t fra) {
  std::vector<bool> naaet(veje.size(), false);
  std::deque<std::size_t> koe{fra};
  naaet[fra] = true;
  while (!koe.empty()) {
    const std::size_t i = koe.front();
    koe.pop_front();
    for (const std::size_t j : veje[i]) {
      if (!naaet[j]) {
        naaet[j] = true;
        koe.push_back(j);
      }
    }
  }
  return naaet;
}

struct Udgange {
  // For each room, the rooms its exits lead to, by direction; the room itself where none does.
  std::vector<std::array<std::size_t, Felt::kRetninger>> mod;
  std::vector<std::vector<std::size_t>> frem;
  std::vector<std::vector<std::size_t>> tilbage;
};

Udgange udgange(const Katalog<Felt>& rum) {
  std::map<const Felt*, std::size_t> nummer;
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) nummer.emplace(rum[i], i);
  Udgange u{std::vector<std::array<std::size_t, Felt::kRetninger>>(rum.stoerrelse()),
            std::vector<std::vector<std::size_t>>(rum.stoerrelse()),
            std::vector<std::vector<std::size_t>>(rum.stoerrelse())};
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const std::size_t j = nummer.at(rum[i]->udgang(d));
      u.mod[i][d] = j;
      if (j == i) continue;
      u.frem[i].push_back(j);
      u.tilbage[j].push_back(i);
    }
  }
  return u;
}

// A room as the author knows it: "rum 4 \"Hul\"".
std::string rumNavn(const Katalog<Felt>& rum, std::size_t i) {
  return "rum " + talTekst(rum.id(i)) + " " + citat(rum[i]->hentOversigt());
}

// The game starts in the second room it builds, which the author will have meant to be the room
// on the second line, and not heaven.
// Returns where the error that the start room is heaven stands, when it is, for what follows from
// it to join it there.
std::optional<std::size_t> tjekStartrum(const Verden& verden, const std::vector<int>& rumLinjer,
                                        Samler& s) {
  const int linje = rumLinjer.at(1);
  std::optional<std::size_t> himmelstart;
  if (verden.startFelt() == verden.himlen()) {
    // A first line whose room has an ID no one uses (a header) moved heaven to the start.
    himmelstart =
        tilfoejUnder(s, s.aarsager().forkertIdPaaLinje(Katalogart::rum, rumLinjer.at(0)),
                     Fund{"verden.csv",
                          linje,
                          Alvor::fejl,
                          "startrummet er himlen (ID " + talTekst(Verden::kHimmelId) +
                              "): spillet begynder i det andet rum, der bygges, og en ny spiller "
                              "begynder blandt de d\xf8"
                              "de",
                          {},
                          "rum uden vej tilbage til startrummet"});
  } else if (verden.himlen() != nullptr && verden.rum()[0] != verden.himlen()) {
    // An author who writes the start room first and heaven after it starts elsewhere than meant.
    const auto himmel = static_cast<std::size_t>(verden.himlen()->nummer());
    s.tilfoej("verden.csv", linje, Alvor::advarsel,
              "spillet begynder i " + rumNavn(verden.rum(), 1) +
                  ", det andet rum der bygges, fordi himlen ikke st\xe5r f\xf8rst (men i linje " +
                  talTekst(rumLinjer.at(himmel)) +
                  "); skriv himlen i f\xf8rste linje og startrummet i anden");
  }
  if (linje != 2) {
    int foersteUden = 1;
    while (rumLinjer[foersteUden - 1] == foersteUden) ++foersteUden;
    tilfoejUnder(s, s.aarsager().tabtPaaLinje(Katalogart::rum, foersteUden),
                 Fund{"verden.csv",
                      linje,
                      Alvor::advarsel,
                      "spillet begynder i dette rum, fordi linje " + talTekst(foersteUden) +
                          " ikke bygger et rum; startrummet er det andet rum, der bygges",
                      {},
                      {}});
  }
  return himmelstart;
}

// --- What a cause took away from the map ---

// A room line's ID and exits as the author wrote them, whether the line builds a room or not.
struct Rumlinje {
  int id = 0;
  std::array<int, Felt::kRetninger> udgange{};
};

std::map<int, Rumlinje> rumlinjer(std::string_view tekst) {
  std::map<int, Rumlinje> linjer;
  delLinjer(tekst, Linje::kMaksSeparatorer, [&](const Linje& l) {
    if (!l.harFelter(1)) return;
    Rumlinje& r = linjer[l.nummer()];
    r.id = l.tal(0);
    constexpr int kFoersteUdgang = 3;
    for (int d = 0; d < Felt::kRetninger; ++d) r.udgange[d] = l.tal(kFoersteUdgang + d);
  });
  return linjer;
}

constexpr std::array<int, Felt::kRetninger> kModsat = {2, 3, 0, 1, 5, 4};

// The ways each cause took from the map, by the problem at its root: mended, they join it again.
// A line that built no room stands as a room after the built ones.
class Kortaarsager {
 public:
  Kortaarsager(const Katalog<Felt>& rum, const std::vector<int>& rumLinjer,
               const std::map<int, Rumlinje>& linjer, Samler& s)
      : rum_(rum), rumLinjer_(rumLinjer), linjer_(linjer), s_(s) {
    knuder_ = rum.stoerrelse();
    for (const auto& [linje, r] : linjer) {
      const auto tabt = s.aarsager().tabtLinje(Katalogart::rum, r.id);
      if (rum.plads(r.id) < 0 && tabt && tabt->first == linje) tabte_[r.id] = knuder_++;
    }
    for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
      if (const auto c = s.aarsager().forkertIdPaaLinje(Katalogart::rum, rumLinjer[i])) {
        dubletter_.try_emplace(rum.id(i), i, s.rod(*c));
      }
    }
    for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
      tabteUdgange(i);
      misforstaaedeUdgange(i);
    }
    for (const auto& [id, knude] : tabte_) tabtRumsUdgange(id, knude);
  }

  // The cause whose ways, mended, would let `fra` reach room `i` (or `i` reach `fra`, backwards).
  std::optional<std::size_t> aarsag(const Udgange& u, const std::vector<std::size_t>& fra,
                                    bool baglaens, std::size_t i) const {
    // What each cause's ways reach is worked out once for all the rooms asked about.
    auto& naaet = naaet_[{baglaens, fra}];
    for (const auto& [c, veje] : veje_) {
      auto [her, ny] = naaet.try_emplace(c);
      if (ny) her->second = naaedeMed(u, veje, fra, baglaens);
      if (her->second[i]) return c;
    }
    // A room whose line gave it an ID no exit names is lost by that line alone.
    if (const auto c = s_.aarsager().forkertIdPaaLinje(Katalogart::rum, rumLinjer_[i])) {
      return s_.rod(*c);
    }
    return std::nullopt;
  }

  // The rooms reached from any of `fra` with `veje` added to the exits, or reaching them.
  std::vector<bool> naaedeMed(const Udgange& u,
                              const std::vector<std::pair<std::size_t, std::size_t>>& veje,
                              const std::vector<std::size_t>& fra, bool baglaens) const {
    std::vector<std::vector<std::size_t>> alle = baglaens ? u.tilbage : u.frem;
    alle.resize(knuder_);
    for (const auto& [a, b] : veje) {
      if (baglaens) {
        alle[b].push_back(a);
      } else {
        alle[a].push_back(b);
      }
    }
    std::vector<bool> naaet(knuder_, false);
    for (const std::size_t f : fra) {
      const std::vector<bool> herfra = naaede(alle, f);
      for (std::size_t k = 0; k < knuder_; ++k) naaet[k] = naaet[k] || herfra[k];
    }
    return naaet;
  }

  // The cause of an exit from `i` to `j` that has no way back.
  std::optional<std::size_t> envejsaarsag(std::size_t i, int d, std::size_t j) const {
    // A misread line at `j` took the way back from it, which its ways below give back.
    if (const auto c = misforstaaede_.find(i); c != misforstaaede_.end()) return c->second;
    for (const auto& [c, fejlledte] : fejlledte_) {
      if (std::find(fejlledte.begin(), fejlledte.end(), std::pair(i, d)) != fejlledte.end()) {
        return c;
      }
    }
    for (const auto& [c, veje] : veje_) {
      if (std::find(veje.begin(), veje.end(), std::pair(j, i)) != veje.end()) return c;
    }
    return std::nullopt;
  }

 private:
  // An exit that names a room the game lacks, or the second of two with one ID.
  void tabteUdgange(std::size_t i) {
    const Rumlinje& r = linjer_.at(rumLinjer_[i]);
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const int id = r.udgange[d];
      if (id == 0) continue;
      if (const auto dublet = dubletter_.find(id); dublet != dubletter_.end()) {
        veje_[dublet->second.second].emplace_back(i, dublet->second.first);
        fejlledte_[dublet->second.second].emplace_back(i, d);
        continue;
      }
      if (rum_.plads(id) >= 0) continue;
      const auto melding = s_.henvisning("verden.csv", rumLinjer_[i], id);
      if (!melding) continue;
      const std::size_t c = s_.rod(*melding);
      if (const auto tabt = tabte_.find(id); tabt != tabte_.end()) {
        veje_[c].emplace_back(i, tabt->second);
        continue;
      }
      // A mistyped exit was most likely meant for a room whose exit the opposite way leads here.
      for (std::size_t j = 0; j < rum_.stoerrelse(); ++j) {
        if (j != i && linjer_.at(rumLinjer_[j]).udgange[kModsat[d]] == rum_.id(i)) {
          veje_[c].emplace_back(i, j);
        }
      }
    }
  }

  // A line whose numbers the game reads otherwise than written (a letter, a ';' inside a text):
  // the rooms whose exits lead to it were most likely meant to be led back to.
  void misforstaaedeUdgange(std::size_t i) {
    const auto aarsag = s_.aarsager().feltPaaLinje("verden.csv", rumLinjer_[i]);
    if (!aarsag) return;
    const std::size_t c = s_.rod(*aarsag);
    misforstaaede_.emplace(i, c);
    for (std::size_t j = 0; j < rum_.stoerrelse(); ++j) {
      const std::array<int, Felt::kRetninger>& udgange = linjer_.at(rumLinjer_[j]).udgange;
      if (j != i && std::find(udgange.begin(), udgange.end(), rum_.id(i)) != udgange.end()) {
        veje_[c].emplace_back(i, j);
      }
    }
  }

  void tabtRumsUdgange(int id, std::size_t knude) {
    const auto tabt = s_.aarsager().tabtLinje(Katalogart::rum, id);
    const std::size_t c = s_.rod(tabt->second);
    for (const int til : linjer_.at(tabt->first).udgange) {
      if (const std::ptrdiff_t j = rum_.plads(til); til != 0 && j >= 0) {
        veje_[c].emplace_back(knude, static_cast<std::size_t>(j));
      } else if (const auto t = tabte_.find(til); t != tabte_.end()) {
        veje_[c].emplace_back(knude, t->second);
      }
    }
  }

  const Katalog<Felt>& rum_;
  const std::vector<int>& rumLinjer_;
  const std::map<int, Rumlinje>& linjer_;
  Samler& s_;
  std::size_t knuder_ = 0;
  std::map<int, std::size_t> tabte_;
  std::map<int, std::pair<std::size_t, std::size_t>> dubletter_;
  std::map<std::size_t, std::vector<std::pair<std::size_t, std::size_t>>> veje_;
  std::map<std::size_t, std::vector<std::pair<std::size_t, int>>> fejlledte_;
  std::map<std::size_t, std::size_t> misforstaaede_;
  mutable std::map<std::pair<bool, std::vector<std::size_t>>,
                   std::map<std::size_t, std::vector<bool>>>
      naaet_;
};

// A way back that turns: north leads there, and the way back is west rather than south. It may be
// meant (a winding passage), so it is told, once for the two rooms, at the first; not when a
// mistake elsewhere made it so.
void tjekVejeTilbage(const Katalog<Felt>& rum, const Udgange& u, const Kortaarsager& aarsager,
                     std::size_t i, int linje, Samler& s) {
  for (int d = 0; d < Felt::kRetninger; ++d) {
    const std::size_t j = u.mod[i][d];
    if (j <= i || u.mod[j][kModsat[d]] == i || aarsager.envejsaarsag(i, d, j)) continue;
    const auto tilbage = std::find(u.mod[j].begin(), u.mod[j].end(), i);
    if (tilbage == u.mod[j].end()) continue;
    s.tilfoej("verden.csv", linje, Alvor::oplysning,
              std::string("udgangen mod ") + Felt::kRetningsOrd[d] + " f\xf8rer til " +
                  rumNavn(rum, j) + ", hvorfra vejen tilbage g\xe5r mod " +
                  Felt::kRetningsOrd[tilbage - u.mod[j].begin()] + ", ikke mod " +
                  Felt::kRetningsOrd[kModsat[d]]);
  }
}

}  // namespace

void noterMenteId(std::string_view verdenTekst, Samler& s) {
  const std::map<int, Rumlinje> linjer = rumlinjer(verdenTekst);
  std::set<int> ider;
  for (const auto& [linje, r] : linjer) ider.insert(r.id);
  for (const auto& [linje, r] : linjer) {
    const auto aarsag = s.aarsager().forkertIdPaaLinje(Katalogart::rum, linje);
    if (!aarsag) continue;
    for (const auto& [andenLinje, anden] : linjer) {
      for (int d = 0; d < Felt::kRetninger; ++d) {
        const int ment = anden.udgange[d];
        if (andenLinje != linje && ment != 0 && ider.count(ment) == 0 &&
            r.udgange[kModsat[d]] == anden.id) {
          s.aarsager().linje(Katalogart::rum, ment, linje, *aarsag);
        }
      }
    }
  }
}

void tjekKort(const Verden& verden, const std::vector<int>& rumLinjer, std::string_view verdenTekst,
              Samler& s) {
  const std::map<int, Rumlinje> linjer = rumlinjer(verdenTekst);
  const Katalog<Felt>& rum = verden.rum();
  if (verden.himlen() == nullptr) {
    const auto tabt = s.aarsager().tabtLinje(Katalogart::rum, Verden::kHimmelId);
    tilfoejUnder(s, tabt ? std::optional(tabt->second) : std::nullopt,
                 Fund{"verden.csv",
                      0,
                      Alvor::fejl,
                      "intet rum har ID " + talTekst(Verden::kHimmelId) +
                          ", s\xe5 der er ingen himmel; de d\xf8"
                          "de genf\xf8"
                          "des i startrummet",
                      {},
                      {}});
  }
  if (verden.startFelt() == nullptr) {
    s.tilfoej("verden.csv", 0, Alvor::fejl,
              "verdenen har " + talTekst(rum.stoerrelse()) +
                  " rum; spillet begynder i det andet rum og kan ikke starte");
    return;
  }
  const std::optional<std::size_t> himmelstart = tjekStartrum(verden, rumLinjer, s);
  const Udgange u = udgange(rum);
  const Kortaarsager aarsager(rum, rumLinjer, linjer, s);
  constexpr std::size_t kStart = 1;
  std::vector<std::size_t> kilder = {kStart};
  std::vector<bool> naaet = naaede(u.frem, kStart);
  std::size_t himmel = rum.stoerrelse();
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    if (rum[i] == verden.himlen()) himmel = i;
  }
  // The dead wake in heaven, so what heaven leads to is reached too.
  if (himmel < rum.stoerrelse()) {
    kilder.push_back(himmel);
    const std::vector<bool> fraHimlen = naaede(u.frem, himmel);
    for (std::size_t i = 0; i < naaet.size(); ++i) naaet[i] = naaet[i] || fraHimlen[i];
  }
  const std::vector<bool> naarStart = naaede(u.tilbage, kStart);

  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    const int linje = i < rumLinjer.size() ? rumLinjer[i] : 0;
    if (!naaet[i]) {
      tilfoejUnder(s, aarsager.aarsag(u, kilder, false, i),
                   Fund{"verden.csv",
                        linje,
                        Alvor::fejl,
                        rumNavn(rum, i) + " kan ikke n\xe5s fra startrummet" +
                            std::string(himmel < rum.stoerrelse() ? " eller himlen" : ""),
                        {},
                        {}});
    } else if (!naarStart[i]) {
      // With heaven as the start room, no room leads back to it: one fault, not one per room.
      tilfoejUnder(s, himmelstart ? himmelstart : aarsager.aarsag(u, {kStart}, true, i),
                   Fund{"verden.csv",
                        linje,
                        Alvor::fejl,
                        (i == himmel ? std::string("fra himlen") : "fra " + rumNavn(rum, i)) +
                            " er der ingen vej tilbage til startrummet",
                        {},
                        {}});
    }
    tjekVejeTilbage(rum, u, aarsager, i, linje, s);
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const std::size_t j = u.mod[i][d];
      if (j == i) continue;
      if (std::find(u.frem[j].begin(), u.frem[j].end(), i) == u.frem[j].end()) {
        tilfoejUnder(
            s, aarsager.envejsaarsag(i, d, j),
            Fund{"verden.csv",
                 linje,
                 Alvor::advarsel,
                 std::string("udgangen mod ") + Felt::kRetningsOrd[d] + " f\xf8rer til rum " +
                     talTekst(rum.id(j)) + ", men derfra er der ingen udgang tilbage",
                 {},
                 {}});
      }
    }
  }
}

}  // namespace tjek
