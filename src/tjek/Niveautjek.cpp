#include "Niveautjek.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "Datafil.h"
#include "Filformater.h"
#include "Terning.h"
#include "Tjektekst.h"
#include "Vaesen.h"

namespace tjek {

namespace {

struct Raekke {
  int linje;
  int erfaring;
  // The most life the row gives on reaching its level.
  long long liv;
};

// As the game rolls it: a die without eyes is not rolled, and past the dice it rolls the rest count
// their mean; a roll stops at the largest whole number.
long long mestLiv(const Linje& l) {
  const long long oejne = l.tal(3);
  const long long terninger = oejne >= 1 ? std::max(0, l.tal(1)) : 0;
  const long long rullede = std::min<long long>(terninger, Terning::kRulledeTerninger);
  const long long slag = rullede * oejne + (terninger - rullede) * (oejne + 1) / 2;
  return std::min<long long>(slag, INT_MAX) + l.tal(2);
}

// A new player has 10 life, and each level from 2 on adds its row's. Past the largest whole number
// the count stops, so the rows after it add nothing: said once, at the row that passes it.
void tjekLivetsTop(const std::vector<Raekke>& raekker, Samler& s) {
  long long liv = 10;
  for (std::size_t i = 2; i < raekker.size(); ++i) {
    liv += raekker[i].liv;
    if (liv <= INT_MAX) continue;
    s.tilfoej("level.csv", raekker[i].linje, Alvor::advarsel,
              "p\xe5 niveau " + talTekst(static_cast<long long>(i)) +
                  " kan spillerens liv n\xe5 op p\xe5 " + talTekst(liv) + ", mere end de " +
                  talTekst(INT_MAX) + ", spillet kan holde; livet stopper der");
    return;
  }
}

// The problem that kept a line of a monster of level `fra` to `til` from building it.
std::optional<std::size_t> tabtMonster(std::string_view monsterTekst, int fra, int til, Samler& s) {
  constexpr int kNiveau = 9;
  std::optional<std::size_t> aarsag;
  delLinjer(monsterTekst, Linje::kMaksSeparatorer, [&](const Linje& l) {
    if (aarsag || !l.harFelter(kNiveau + 1)) return;
    const int n = l.tal(kNiveau);
    if (n >= fra && n <= til) aarsag = s.aarsager().tabtPaaLinje(Katalogart::monster, l.nummer());
  });
  return aarsag;
}

}  // namespace

std::vector<int> tjekNiveauer(std::string_view tekst, const Katalog<Vaesen>* monstre,
                              std::string_view monsterTekst, Samler& s) {
  constexpr int kRaekker = 20;
  std::vector<Raekke> raekker;
  delLinjer(tekst, 4, [&](const Linje& l) {
    if (static_cast<int>(raekker.size()) == kRaekker) {
      s.tilfoej("level.csv", l.nummer(), Alvor::fejl,
                "niveautabellen har mere end " + talTekst(kRaekker) +
                    " r\xe6kker; denne og de f\xf8lgende bruges ikke");
      raekker.push_back({l.nummer(), 0, 0});
    }
    if (static_cast<int>(raekker.size()) < kRaekker) {
      raekker.push_back({l.nummer(), l.tal(0), mestLiv(l)});
    }
  });
  raekker.resize(std::min<std::size_t>(raekker.size(), kRaekker));
  if (raekker.size() < 3) {
    s.tilfoej(
        "level.csv", 0, Alvor::fejl,
        std::string(raekker.empty() ? "niveautabellen er tom"
                                    : "niveautabellen har kun " + talTekst(raekker.size()) +
                                          (raekker.size() == 1 ? " r\xe6kke" : " r\xe6kker")) +
            "; spilleren kan ikke stige over niveau 1");
  }
  for (std::size_t i = 2; i < raekker.size(); ++i) {
    if (raekker[i].erfaring <= raekker[i - 1].erfaring) {
      s.tilfoej("level.csv", raekker[i].linje, Alvor::fejl,
                "erfaringen " + talTekst(raekker[i].erfaring) +
                    " er ikke st\xf8rre end i r\xe6kken f\xf8r (" +
                    talTekst(raekker[i - 1].erfaring) +
                    "); niveauerne skal kr\xe6ve stigende erfaring");
    }
  }
  tjekLivetsTop(raekker, s);
  std::vector<int> erfaringer;
  for (const Raekke& r : raekker) erfaringer.push_back(r.erfaring);
  if (monstre == nullptr) return erfaringer;
  // A player of level n meets wandering monsters of levels n - 3 to n - 1.
  for (std::size_t niveau = 2; niveau < raekker.size(); ++niveau) {
    const int n = static_cast<int>(niveau);
    bool findes = false;
    for (std::size_t m = 0; m < monstre->stoerrelse() && !findes; ++m) {
      const int mn = (*monstre)[m]->hentNiveau();
      findes = mn >= n - 3 && mn <= n - 1;
    }
    if (!findes) {
      // Without a single monster, the file that lost them is the cause; else a line that lost one.
      tilfoejUnder(s,
                   monstre->stoerrelse() == 0 ? s.tomFil(Katalogart::monster)
                                              : tabtMonster(monsterTekst, n - 3, n - 1, s),
                   Fund{"level.csv",
                        raekker[niveau].linje,
                        Alvor::advarsel,
                        "p\xe5 niveau " + talTekst(n) + " er der intet monster af niveau " +
                            talTekst(n - 3) + " til " + talTekst(n - 1) +
                            " at sende; der kommer ingen vandrende monstre",
                        {},
                        {}});
    }
  }
  return erfaringer;
}

void tjekBeloenninger(const std::map<std::string, std::string>& tekster,
                      const std::vector<int>& erfaringer, Samler& s) {
  if (erfaringer.size() < 3) return;
  const std::size_t hoejst = erfaringer.size() - 1;
  const int top = erfaringer[hoejst - 1];
  constexpr std::pair<const char*, int> kBeloenninger[] = {{"monster.csv", 10}, {"npc.csv", 8}};
  // Named apart, since a lambda may not take a structured binding before C++20's clang 16.
  for (const auto& beloenning : kBeloenninger) {
    const std::string fil = beloenning.first;
    const int felt = beloenning.second;
    const auto tekst = tekster.find(fil);
    if (tekst == tekster.end()) continue;
    delLinjer(tekst->second, Linje::kMaksSeparatorer, [&](const Linje& l) {
      if (!l.harFelter(felt + 1) || l.tal(felt) <= top) return;
      s.tilfoej(fil, l.nummer(), Alvor::advarsel,
                "bel\xf8nningen er " + talTekst(l.tal(felt)) + " EP, mere end de " + talTekst(top) +
                    " EP, der giver det h\xf8jeste niveau (" + talTekst(hoejst) +
                    "); spilleren stiger kun \xe9t niveau pr. bel\xf8nning, og erfaringen stopper "
                    "ved " +
                    talTekst(INT_MAX));
    });
  }
}

}  // namespace tjek
