/*
 * Recognises what a spreadsheet or editor leaves in a line and turns each into a single message. A
 * field counts as numeric where the layout marks it `tal` and its trimmed text is a whole number.
 * tjekSemikolonITekst uses talPaaPlads to test each place a ';' could have shifted the fields
 * from.
 */
#include "Regnearksvaner.h"

#include <algorithm>
#include <utility>

#include "Tjektekst.h"

namespace tjek {

namespace {

// Whether every number field from `fra` up to `til` holds a whole number when it is read `ryk`
// fields later.
bool talPaaPlads(const Filformat& f, const Linje& l, int fra, int til, int ryk) {
  for (int k = fra; k < til; ++k) {
    if (f.felter[k].tal && !erHeltal(udenBlanktegn(l.felt(k + ryk)))) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> fremmedSkilletegn(std::string_view linje, int antal) {
  constexpr std::pair<char, const char*> kSkilletegn[] = {{',', "komma"}, {'\t', "tabulator"}};
  // Comma is tried before tab, so a line with enough of both is named as comma. With 5 fields, 4
  // commas suffice.
  for (const auto& [tegn, navn] : kSkilletegn) {
    if (std::count(linje.begin(), linje.end(), tegn) >= antal - 1) return navn;
  }
  return std::nullopt;
}

bool erOverskrift(const Filformat& f, const Linje& l, int har) {
  const std::string_view hele = udenCr(l.hele());
  // The first field is cut at ';', ',' or tab alike, so a header saved with another separator is
  // still caught. An empty first field becomes '0', which is no word.
  const std::string_view foerste = udenBlanktegn(hele.substr(0, hele.find_first_of(";,\t")));
  const char c = foerste.empty() ? '0' : foerste[0];
  const bool ord = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '"';
  for (int k = 0; k < har; ++k) {
    if (f.felter[k].tal && erHeltal(udenBlanktegn(l.felt(k)))) return false;
  }
  return l.nummer() == 1 && f.felter[0].tal && ord;
}

void tjekCitationstegn(const Filformat& f, const Linje& l, int har, const Melder& meld) {
  for (int k = 0; k < har; ++k) {
    const std::string_view felt = udenBlanktegn(l.felt(k));
    // At least two characters are needed, so a lone '"' is not a pair. Only the first such field
    // of a line is reported.
    if (!f.felter[k].tal && felt.size() >= 2 && felt.front() == '"' && felt.back() == '"') {
      meld(Alvor::advarsel, "felt " + talTekst(k + 1) + " (" + f.felter[k].navn +
                                ") st\xe5r i anf\xf8rselstegn, som spillet viser som en del af "
                                "teksten; gem filen uden dem");
      return;
    }
  }
}

bool tjekSemikolonITekst(const Filformat& f, const Linje& l, const Melder& meld, Samler& s) {
  const int antal = static_cast<int>(f.felter.size());
  int ryk = 0;
  while (l.harFelter(antal + ryk + 1)) ++ryk;
  if (ryk == 0 || talPaaPlads(f, l, 0, antal, 0)) return false;
  std::string tekster;
  int sidste = -1;
  for (int k = 0; k + 1 < antal; ++k) {
    // Field k is a candidate when the fields before it fit in place and those after it fit ryk
    // places on. With id, navn, beskrivelse, pris and "3;Svaerd;skarp; ja;50", both navn and
    // beskrivelse qualify.
    if (f.felter[k].tal || !talPaaPlads(f, l, 0, k, 0) || !talPaaPlads(f, l, k + 1, antal, ryk)) {
      continue;
    }
    tekster += (tekster.empty() ? "" : " eller ") + std::string("felt ") + talTekst(k + 1) + " (" +
               f.felter[k].navn + ")";
    sidste = k;
  }
  if (sidste < 0) return false;
  meld(Alvor::fejl, tekster + " rummer " + (ryk == 1 ? "et ';'" : talTekst(ryk) + " ';'") +
                        ", s\xe5 felt " + talTekst(sidste + 2) + " (" + f.felter[sidste + 1].navn +
                        (sidste + 2 < antal ? ") til felt " + talTekst(antal) + " (" +
                                                  f.felter[antal - 1].navn + ")"
                                            : std::string(")")) +
                        " l\xe6ses " + tjek::antal(ryk, "plads", "pladser") +
                        " for tidligt; skriv teksten uden ';'");
  // The fields after the last candidate are moved whichever candidate holds the ';'. Their
  // numbers, read at the unshifted place, are tied to the error that meld has just added to s.
  for (int j = sidste + 1; j < antal; ++j) {
    if (f.felter[j].tal) s.aarsager().felt(f.navn, l.nummer(), l.tal(j), s.antal() - 1);
  }
  return true;
}

}  // namespace tjek
