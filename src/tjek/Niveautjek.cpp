#include "Niveautjek.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Datafil.h"
#include "Filformater.h"
#include "Tjektekst.h"
#include "Vaesen.h"

namespace tjek {

namespace {

struct Raekke {
  int linje;
  int erfaring;
};

}  // namespace

std::vector<int> tjekNiveauer(std::string_view tekst, const Katalog<Vaesen>* monstre, Samler& s) {
  constexpr int kRaekker = 20;
  std::vector<Raekke> raekker;
  delLinjer(tekst, 4, [&](const Linje& l) {
    if (static_cast<int>(raekker.size()) == kRaekker) {
      s.tilfoej("level.csv", l.nummer(), Alvor::fejl,
                "niveautabellen har mere end " + talTekst(kRaekker) +
                    " r\xe6kker; denne og de f\xf8lgende bruges ikke");
      raekker.push_back({l.nummer(), 0});
    }
    if (static_cast<int>(raekker.size()) < kRaekker) raekker.push_back({l.nummer(), l.tal(0)});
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
      // Without a single monster, the file that lost them is the cause.
      tilfoejUnder(s, monstre->stoerrelse() == 0 ? s.tomFil(Katalogart::monster) : std::nullopt,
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
