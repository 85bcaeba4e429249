#include "Linjetjek.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Navnetjek.h"
#include "Regnearksvaner.h"
#include "Tal.h"
#include "Tjektekst.h"

namespace tjek {

namespace {

// Whether a whole number, as written, lies beyond the range of int.
bool udenforOmraadet(std::string_view heltal) {
  const bool negativ = heltal[0] == '-';
  std::string_view cifre = heltal.substr(heltal[0] == '-' || heltal[0] == '+');
  cifre.remove_prefix(std::min(cifre.find_first_not_of('0'), cifre.size()));
  if (cifre.size() > 10) return true;
  const long long vaerdi = cifre.empty() ? 0 : std::stoll(std::string(cifre));
  return negativ ? -vaerdi < INT_MIN : vaerdi > INT_MAX;
}

// A number field should hold a whole number and nothing else; the game reads anything else as best
// it can, and the message says what it reads.
void tjekTalfelt(int k, const Kolonne& kolonne, std::string_view tekst, const Melder& meld) {
  const std::string hvilket = "felt " + talTekst(k + 1) + " (" + kolonne.navn + ")";
  const std::string laest = "; spillet l\xe6ser " + talTekst(tal::somHeltal(tekst));
  const std::string_view kerne = udenBlanktegn(tekst);
  if (tekst.empty()) {
    meld(Alvor::advarsel, hvilket + " er tomt" + laest);
  } else if (!erHeltal(kerne)) {
    meld(Alvor::fejl, hvilket + " er " + citat(tekst) + ", som ikke er et tal" + laest);
  } else if (udenforOmraadet(kerne)) {
    meld(Alvor::fejl, hvilket + " er " + citat(tekst) +
                          ", som er uden for heltallenes omr\xe5"
                          "de" +
                          laest);
  } else if (kerne.size() != tekst.size()) {
    meld(Alvor::advarsel, hvilket + " har blanktegn om tallet " + citat(kerne) + laest);
  }
}

// Text after the field that closes a layout is never read.
void tjekRest(const Linje& l, int antal, const Melder& meld) {
  std::size_t fra = 0;
  for (int k = 0; k < antal; ++k) fra += l.felt(k).size() + 1;
  const std::string_view rest = udenCr(l.hele()).substr(std::min(fra, udenCr(l.hele()).size()));
  if (!rest.empty()) {
    meld(Alvor::advarsel, "teksten efter felt " + talTekst(antal) + " bruges ikke: " + citat(rest));
  }
}

// The numbers in a line, each as the game reads it; an error among them is noted as the cause of
// what the line then names that does not exist, and an error in an ID as the cause of what names
// the record by the ID meant.
void tjekTalfelter(const Filformat& f, const Linje& l, int har, const Melder& meld, Samler& s) {
  const std::optional<Katalogart> katalog = katalogI(f.navn);
  for (int k = 0; k < har; ++k) {
    if (!f.felter[k].tal) continue;
    const std::size_t foer = s.antal();
    tjekTalfelt(k, f.felter[k], l.felt(k), meld);
    if (s.antal() > foer && s.sidste().alvor == Alvor::fejl) {
      s.aarsager().felt(f.navn, l.nummer(), l.tal(k), s.antal() - 1);
      if (k == 0 && f.unikId && katalog) {
        s.aarsager().forkertId(*katalog, l.nummer(), s.antal() - 1);
      }
    }
  }
}

// The ID a line that builds nothing was meant to give its record: its first field, or what
// stands before a spreadsheet's separator when there is no ';'.
std::optional<int> mentId(const Linje& l, int har) {
  if (har > 0) return l.tal(0);
  const std::string_view hele = udenCr(l.hele());
  const std::string_view foerste = udenBlanktegn(hele.substr(0, hele.find_first_of(",\t")));
  if (!erHeltal(foerste)) return std::nullopt;
  return tal::somHeltal(foerste);
}

}  // namespace

std::vector<int> tjekLinjer(const Filformat& f, std::string_view tekst, Samler& s) {
  std::vector<int> fulde;
  std::map<int, int> ider;
  std::map<std::string, int> navne;
  const int antal = static_cast<int>(f.felter.size());
  const std::optional<Katalogart> katalog = katalogI(f.navn);
  const int navnefelt = navnefeltI(f);
  delLinjer(tekst, Linje::kMaksSeparatorer, [&](const Linje& l) {
    // Once the line is known to build no record, or the wrong one, what else it says follows.
    std::optional<std::size_t> linjensAarsag;
    const Melder meld = [&](Alvor a, const std::string& t) {
      tilfoejUnder(s, linjensAarsag, Fund{f.navn, l.nummer(), a, t, {}, {}});
    };
    if (udenCr(l.hele()).empty()) {
      if (f.kortLinjeTaeller) {
        meld(Alvor::fejl, "tom r\xe6kke; den l\xe6ses som 0 i alle felter");
      } else {
        meld(Alvor::advarsel, "tom linje; den springes over");
      }
      return;
    }
    int har = 0;
    while (har < antal && l.harFelter(har + 1)) ++har;
    if (erOverskrift(f, l, har)) {
      meld(Alvor::fejl, "linjen ligner en overskrift (" + citat(udenCr(l.hele())) +
                            "), men spillet l\xe6ser den som data; slet den");
      // The record the game builds from it has an ID no other line means.
      if (katalog) s.aarsager().overskrift(*katalog, l.nummer(), s.antal() - 1);
      if (har == antal || f.kortLinjeTaeller) fulde.push_back(l.nummer());
      return;
    }
    if (har < antal) {
      const std::optional<std::string> skilletegn = fremmedSkilletegn(udenCr(l.hele()), antal);
      meld(Alvor::fejl,
           (skilletegn ? "linjen er skilt med " + *skilletegn +
                             ", men spillet skiller felterne med ';', s\xe5 den har " +
                             talTekst(har) + " af de " + talTekst(antal) + " felter; "
                       : "linjen har " + talTekst(har) + " af de " + talTekst(antal) +
                             " felter, der hver skal sluttes af ';'; ") +
               (f.kortLinjeTaeller ? "de manglende l\xe6ses som 0" : "linjen springes over"));
      // A short row still counts, so its values are checked as the game reads them.
      if (!f.kortLinjeTaeller) {
        const std::optional<int> id = mentId(l, har);
        if (katalog && id) s.aarsager().linje(*katalog, *id, l.nummer(), s.antal() - 1);
        return;
      }
      linjensAarsag = s.antal() - 1;
    }
    fulde.push_back(l.nummer());
    if (har == antal && tjekSemikolonITekst(f, l, meld, s)) return;
    tjekTalfelter(f, l, har, meld, s);
    tjekCitationstegn(f, l, har, meld);
    tjekNavnefelter(f, l, har, meld);
    if (har == antal) tjekRest(l, antal, meld);
    if (f.unikId) {
      const auto [foerste, ny] = ider.try_emplace(l.tal(0), l.nummer());
      if (!ny) {
        meld(Alvor::fejl, std::string(f.felter[0].navn) + " " + talTekst(l.tal(0)) +
                              " er ogs\xe5 brugt i linje " + talTekst(foerste->second) +
                              "; spillet finder kun den");
        if (katalog) s.aarsager().forkertId(*katalog, l.nummer(), s.antal() - 1);
        linjensAarsag = s.antal() - 1;
      }
    }
    if (const char* ensNavn = laere(f).ensNavn; ensNavn != nullptr && navnefelt < har) {
      const std::string navn(udenBlanktegn(l.felt(navnefelt)));
      const auto [foerste, ny] = navne.try_emplace(navn, l.nummer());
      if (!ny) {
        meld(Alvor::advarsel, somEnsNavn(navn, "linje " + talTekst(foerste->second), ensNavn));
      }
    }
    if (const Vaerdiregler& regler = vaerdiregler(f)) regler(l, meld);
  });
  return fulde;
}

}  // namespace tjek
