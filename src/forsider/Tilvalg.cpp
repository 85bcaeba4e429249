/*
 * Matches each argument against a program's table in order, collecting Fund records until a value
 * is missing or an option marked kunEnGang comes again. laesVaerktoejslinje builds the tools'
 * stricter reading on that result, and start and brug turn it into the common opening of a main
 * and its usage text. find tries every spelling of every row, and the first row whose name equals
 * the argument, or comes before '=' when the row allows it, wins. Names must match exactly, so
 * "--verd" matches nothing.
 */
#include "Tilvalg.h"

#include <algorithm>
#include <iostream>

#include "Version.h"
#include "forsider/Udskrift.h"
#include "tjek/Udgangsstatus.h"

namespace tilvalg {

namespace {

// The option `argument` names, and where its value begins within it (npos when it holds none).
struct Match {
  const Tilvalg* tilvalg = nullptr;
  std::size_t vaerdiFra = std::string::npos;
};

Match find(std::span<const Tilvalg> tabel, const std::string& argument) {
  for (const Tilvalg& t : tabel) {
    for (const std::string_view navn : t.navne) {
      if (argument == navn) return {&t};
      if (t.medLighedstegn && argument.size() > navn.size() && argument.starts_with(navn) &&
          argument[navn.size()] == '=') {
        // The value begins after the '=': "--verden=dat" gives vaerdiFra 9 and value "dat";
        // "--verden=" gives an empty value, left for the caller to judge.
        return {&t, navn.size() + 1};
      }
    }
  }
  return {};
}

// Only the first character counts, so a lone "-" is an unknown option rather than a word.
bool erTilvalg(const std::string& argument) {
  return !argument.empty() && argument[0] == '-';
}

}  // namespace

std::optional<int> start(std::string_view program, const std::string& fejl, Faelles faelles,
                         const std::string& brug, std::span<const std::string> noter) {
  // An unusable command line wins over help and version, and its notes are not written.
  if (!fejl.empty()) {
    udskrift::fejl(std::string(program).append(": ").append(fejl).append("\n").append(brug));
    return udgangsstatus::kIngenVerden;
  }
  // As given: an argument is no word of ours to recode.
  for (const std::string& note : noter) std::cerr << program << ": " << note << std::endl;
  // Help is checked before version, so asking for both prints only the usage text.
  if (faelles.hjaelp) {
    udskrift::ud(brug);
    return udgangsstatus::kOk;
  }
  if (faelles.version) {
    std::cout << version::linje(program);
    return udgangsstatus::kOk;
  }
  return std::nullopt;
}

Laest laes(std::span<const Tilvalg> tabel, const std::vector<std::string>& argumenter) {
  Laest laest;
  std::vector<const Tilvalg*> givet;
  for (std::size_t i = 0; i < argumenter.size(); ++i) {
    const std::string& argument = argumenter[i];
    const Match m = find(tabel, argument);
    if (m.tilvalg == nullptr) {
      // Unknown arguments never stop the reading; each program decides what becomes of them.
      laest.fund.push_back({erTilvalg(argument) ? kUkendt : kOrd, argument});
      continue;
    }
    // Returns the partial Laest, so fund holds what came before the bad option and nothing after
    // it.
    const auto fejl = [&](Laest::Fejl art) {
      laest.fejl = art;
      laest.tilvalg = m.tilvalg;
      return laest;
    };
    // The repeat is caught before any value is sought, so "--verden a --verden" reports givetIgen,
    // not manglerVaerdi.
    if (m.tilvalg->kunEnGang && std::find(givet.begin(), givet.end(), m.tilvalg) != givet.end()) {
      return fejl(Laest::Fejl::givetIgen);
    }
    givet.push_back(m.tilvalg);
    std::string vaerdi;
    if (m.vaerdiFra != std::string::npos) {
      vaerdi = argument.substr(m.vaerdiFra);
    } else if (!m.tilvalg->vaerdi.empty()) {
      if (i + 1 >= argumenter.size()) return fejl(Laest::Fejl::manglerVaerdi);
      vaerdi = argumenter[++i];
    }
    laest.fund.push_back({m.tilvalg->hvad, std::move(vaerdi), m.tilvalg});
  }
  return laest;
}

std::string brug(std::string_view hoved, std::span<const Tilvalg> tabel, std::size_t bredde,
                 std::string_view hale) {
  // Continuation lines of a help text start under its first line: two blanks, the left column, two
  // more blanks.
  const std::string indrykning(2 + bredde + 2, ' ');
  std::string tekst(hoved);
  for (const Tilvalg& t : tabel) {
    if (t.hjaelp.empty()) continue;
    tekst += "  ";
    tekst += t.vist;
    // A left column longer than bredde is not cut; its help text then starts further right on that
    // row.
    tekst.append(t.vist.size() < bredde ? bredde - t.vist.size() : 0, ' ');
    tekst += "  ";
    for (const char tegn : t.hjaelp) {
      tekst += tegn;
      if (tegn == '\n') tekst += indrykning;
    }
    tekst += '\n';
  }
  return tekst.append(hale);
}

Vaerktoejslinje laesVaerktoejslinje(std::span<const Tilvalg> tabel, int verden,
                                    const std::vector<std::string>& argumenter) {
  const Laest laest = laes(tabel, argumenter);
  Vaerktoejslinje linje;
  for (const Fund& fund : laest.fund) {
    // The tools refuse unknown options: the first one ends the reading with its message.
    if (fund.hvad == kUkendt) {
      linje.fejl = "ukendt tilvalg \"" + fund.tekst + "\"";
    } else if (fund.hvad != kOrd && fund.hvad != verden) {
      linje.tilvalg.push_back(fund);
    } else if (!linje.mappe.empty()) {
      linje.fejl =
          udskrift::ord("kun \xe9n mappe ad gangen, men fik ogs\xe5 \"") + fund.tekst + "\"";
    } else {
      linje.mappe = fund.tekst;
    }
    if (!linje.fejl.empty()) return linje;
  }
  // A value missing at the end becomes the message, naming the option by its first spelling.
  if (laest.fejl == Laest::Fejl::manglerVaerdi) {
    linje.fejl = udskrift::ord(std::string(laest.navn()) + " skal efterf\xf8lges af " +
                               std::string(laest.tilvalg->vaerdi));
  }
  return linje;
}

}  // namespace tilvalg
