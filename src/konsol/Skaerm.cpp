#include "Skaerm.h"

#include <algorithm>

#include "Rammer.h"

namespace konsol {

namespace {

constexpr int kTabulatorAfstand = 8;

// A control character would move the cursor or worse; it shows as '?'. Latin-1 0x80 to 0x9F are
// control characters too.
bool erStyretegn(unsigned char tegn) {
  return tegn < 0x20 || (tegn >= 0x7F && tegn < 0xA0);
}

std::string udenStyretegn(std::string_view tekst) {
  std::string ren(tekst);
  for (char& tegn : ren) {
    if (tegn != '\n' && tegn != '\t' && erStyretegn(static_cast<unsigned char>(tegn))) tegn = '?';
  }
  return ren;
}

// A rule: one character repeated between two ends of its own, as ">----<" or "*****".
bool erStreg(std::string_view ord) {
  constexpr std::string_view kStregtegn = "-*=";
  if (ord.size() < 3 || kStregtegn.find(ord[1]) == std::string_view::npos) return false;
  return ord.substr(1, ord.size() - 2).find_first_not_of(ord[1]) == std::string_view::npos;
}

// `streg` drawn `bredde` characters wide, its ends kept.
std::string afkortet(std::string_view streg, int bredde) {
  std::string ud(static_cast<std::size_t>(bredde), streg[1]);
  ud.front() = streg.front();
  ud.back() = streg.back();
  return ud;
}

// The boxes among `raekker` fitted to a window `bredde` wide: only rows written whole here, so
// the first only when it began a row.
std::string rammerTilpasset(std::string_view raekker, bool foersteErHel, int bredde) {
  std::string ud;
  std::size_t start = 0;
  for (std::size_t slut = raekker.find('\n'); slut != std::string_view::npos;
       start = slut + 1, slut = raekker.find('\n', start)) {
    const std::string_view raekke = raekker.substr(start, slut - start);
    if (start == 0 && !foersteErHel) {
      ud.append(raekke).append("\n");
    } else {
      ud += iRamme(raekke, bredde);
    }
  }
  ud.append(raekker.substr(start));
  return ud;
}

}  // namespace

std::string Skaerm::opstil(std::string_view tekst, int bredde) {
  if (bredde <= 0) bredde = kKonsolBredde;
  const bool vedRaekkestart = konsol_.vedRaekkestart();
  std::string konsolRaekker;
  konsol_.ombryd(udenStyretegn(tekst), kKonsolBredde, konsolRaekker);
  if (bredde < kKonsolBredde)
    konsolRaekker = rammerTilpasset(konsolRaekker, vedRaekkestart, bredde);
  std::string ud;
  vindue_.ombryd(konsolRaekker, bredde, ud);
  const std::size_t sidsteSlut = ud.rfind('\n');
  if (sidsteSlut == std::string::npos) {
    raekke_ += ud;
  } else {
    raekke_.assign(ud, sidsteSlut + 1);
  }
  return ud;
}

std::string Skaerm::opstilForfra(std::string_view tekst, int bredde) {
  *this = Skaerm();
  return opstil(tekst, bredde);
}

void Skaerm::nyRaekke() {
  konsol_.nyRaekke();
  vindue_.nyRaekke();
  raekke_.clear();
}

void Skaerm::Ombryder::ombryd(std::string_view tekst, int bredde, std::string& ud) {
  std::size_t i = 0;
  while (i < tekst.size()) {
    const char tegn = tekst[i];
    if (tegn == '\n') {
      raekkeSlut(ud);
      ++i;
    } else if (tegn == ' ') {
      ++blanke_;
      ++i;
    } else if (tegn == '\t') {
      const int position = kolonne_ + blanke_;
      blanke_ += kTabulatorAfstand - position % kTabulatorAfstand;
      ++i;
    } else {
      const std::size_t slut = tekst.find_first_of(" \t\n", i);
      const std::size_t laengde = slut == std::string_view::npos ? tekst.size() - i : slut - i;
      placerOrd(tekst.substr(i, laengde), bredde, ud);
      i += laengde;
    }
  }
  // What is given is shown now, the blanks before the cursor too.
  skrivVentendeBlanke(bredde, ud);
}

void Skaerm::Ombryder::placerOrd(std::string_view ord, int bredde, std::string& ud) {
  if (afkortStreger_ && static_cast<int>(ord.size()) > bredde && erStreg(ord)) {
    const std::string streg = afkortet(ord, bredde);
    placerOrd(streg, bredde, ud);
    return;
  }
  const int laengde = static_cast<int>(ord.size());
  if (kolonne_ > 0 && kolonne_ + blanke_ + laengde > bredde) {
    raekkeSlut(ud);
  } else {
    // Blanks at the start of a row never fill more than the row.
    const int blanke = std::min(blanke_, bredde - kolonne_);
    ud.append(static_cast<std::size_t>(blanke), ' ');
    kolonne_ += blanke;
    blanke_ = 0;
  }
  // A word longer than the row is broken where the row ends.
  while (kolonne_ + static_cast<int>(ord.size()) > bredde) {
    const auto plads = static_cast<std::size_t>(bredde - kolonne_);
    ud.append(ord.substr(0, plads));
    ord.remove_prefix(plads);
    raekkeSlut(ud);
  }
  ud.append(ord);
  kolonne_ += static_cast<int>(ord.size());
}

void Skaerm::Ombryder::skrivVentendeBlanke(int bredde, std::string& ud) {
  if (blanke_ == 0) return;
  if (kolonne_ + blanke_ > bredde) {
    raekkeSlut(ud);
    return;
  }
  ud.append(static_cast<std::size_t>(blanke_), ' ');
  kolonne_ += blanke_;
  blanke_ = 0;
}

void Skaerm::Ombryder::raekkeSlut(std::string& ud) {
  ud += '\n';
  nyRaekke();
}

void Skaerm::Ombryder::nyRaekke() {
  kolonne_ = 0;
  blanke_ = 0;
}

}  // namespace konsol
