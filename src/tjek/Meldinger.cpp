/*
 * Counts a result's top-level findings by severity and turns them into text: a summary phrase, an
 * exit status, one "file:line: severity: text" line per finding, and a two-line pointer to the
 * first problem. `optael` is the shared count under `somTekst`, `udgangsstatus` and `henvisning`.
 * Follow-on findings hang under their cause, and `somLinjer` lists them only when `alle` is set.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Filformater.h"
#include "Tegnsaet.h"
#include "Tjektekst.h"
#include "Udgangsstatus.h"
#include "Verdenstjek.h"

// The findings counted and written as lines: the checker's, the authors' page's and the game's
// start-up.
namespace tjek {

Optaelling optael(const Resultat& resultat) {
  Optaelling o;
  for (const Fund& f : resultat.fund) {
    // Only top-level findings count here; an `oplysning` adds to neither count.
    if (f.alvor == Alvor::fejl) ++o.fejl;
    if (f.alvor == Alvor::advarsel) ++o.advarsler;
    // Follow-ons are counted by number alone, whatever their severity, so they never raise `fejl`
    // or `advarsler`.
    o.foelgefejl += static_cast<int>(f.foelger.size());
  }
  return o;
}

std::string somTekst(const Optaelling& o) {
  return tegnsaet::latin1TilUtf8(
      talTekst(o.fejl) + " fejl og " + antal(o.advarsler, "advarsel", "advarsler") +
      (o.foelgefejl > 0 ? " (og " + talTekst(o.foelgefejl) + " f\xf8lgefejl)" : ""));
}

int udgangsstatus(const Resultat& resultat, bool advarslerErFejl) {
  // An unreadable world returns before anything is counted.
  if (!resultat.laeselig) return udgangsstatus::kIngenVerden;
  const Optaelling o = optael(resultat);
  // With `advarslerErFejl`, one warning and no errors already fails; informational findings never
  // do.
  if (o.fejl > 0 || (advarslerErFejl && o.advarsler > 0)) return udgangsstatus::kVerdenFejler;
  return udgangsstatus::kOk;
}

namespace {
// "dat/verden.csv:12: ", or "dat/monster.csv: " for what concerns a whole file.
std::string sted(const Fund& fund, const std::string& datMappe) {
  return datMappe + fund.fil + (fund.linje > 0 ? ":" + talTekst(fund.linje) : std::string()) + ": ";
}
}  // namespace

std::string somLinje(const Fund& fund, const std::string& datMappe) {
  constexpr const char* kAlvor[] = {"fejl: ", "advarsel: ", "oplysning: "};
  // Indexing by the enum's value assumes the order fejl, advarsel, oplysning.
  return sted(fund, datMappe) + kAlvor[static_cast<int>(fund.alvor)] + fund.tekst;
}

std::vector<std::string> somLinjer(const Resultat& resultat, const std::string& datMappe,
                                   bool alle) {
  std::vector<std::string> linjer;
  for (const Fund& f : resultat.fund) {
    linjer.push_back(somLinje(f, datMappe));
    if (alle) {
      for (const Fund& foelge : f.foelger) linjer.push_back(somLinje(foelge, datMappe));
    } else if (!f.foelger.empty()) {
      linjer.push_back(
          sted(f, datMappe) + "... og " + talTekst(static_cast<long long>(f.foelger.size())) +
          tegnsaet::latin1TilUtf8(" f\xf8lgefejl: ") + f.foelgeArt + " (--alle viser hver)");
    }
  }
  return linjer;
}

std::vector<std::string> henvisning(const Resultat& resultat, const std::string& datMappe,
                                    const std::string& tjekKommando) {
  const Optaelling o = optael(resultat);
  // Informational findings alone yield no pointer.
  if (o.fejl == 0 && o.advarsler == 0) return {};
  const Alvor foerst = o.fejl > 0 ? Alvor::fejl : Alvor::advarsel;
  // Errors come first when there are any; since that severity's count is above zero, the search
  // finds a match.
  const auto fund = std::find_if(resultat.fund.begin(), resultat.fund.end(),
                                 [&](const Fund& f) { return f.alvor == foerst; });
  return {"verdenen har " + somTekst(o) + tegnsaet::latin1TilUtf8("; f\xf8rst: ") +
              somLinje(*fund, datMappe),
          "se dem alle med: " + tjekKommando};
}

}  // namespace tjek
