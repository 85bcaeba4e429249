#include "Verdenskort.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Datafil.h"
#include "Felt.h"
#include "Npc.h"
#include "Tegnsaet.h"
#include "Ting.h"
#include "Vaesen.h"
#include "Verden.h"
#include "fortaeller/Manuskript.h"

namespace verdenskort {

namespace {

constexpr std::array<int, Felt::kRetninger> kModsat = {2, 3, 0, 1, 5, 4};

// One compass step is two cells of the grid, so that up and down, one cell along the diagonal,
// land between the rooms of a floor and never on one of them.
struct Celle {
  int x;
  int y;
  auto operator<=>(const Celle&) const = default;
};
constexpr std::array<Celle, Felt::kRetninger> kSkridt = {
    {{0, 2}, {2, 0}, {0, -2}, {-2, 0}, {1, 1}, {-1, -1}}};
// The size of a cell on the page, in inches.
constexpr double kCelleBredde = 1.7;
constexpr double kCelleHoejde = 1.1;
// A room's lines are wrapped at this many characters, so that rooms keep inside their cells.
constexpr std::size_t kLinjebredde = 26;

// A text for a quoted DOT string, from the data file's Latin-1.
std::string citat(std::string_view tekst) {
  std::string ud = "\"";
  for (const char c : tegnsaet::latin1TilUtf8(tekst)) {
    if (c == '"' || c == '\\') ud += '\\';
    ud += c;
  }
  return ud + "\"";
}

std::string knude(std::size_t i) {
  std::string navn = "r";
  return navn += std::to_string(i);
}

struct Udgang {
  std::size_t fra;
  int retning;
  std::size_t til;
};

// Every exit that leads somewhere else, room by room in file order, directions in order.
std::vector<Udgang> udgange(const Katalog<Felt>& rum) {
  std::unordered_map<const Felt*, std::size_t> nummer;
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) nummer.emplace(rum[i], i);
  std::vector<Udgang> alle;
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const Felt* til = rum[i]->udgang(d);
      if (til != rum[i]) alle.push_back({i, d, nummer.at(til)});
    }
  }
  return alle;
}

// The rooms a player can come to: from the start, and from heaven, where the dead wake.
std::vector<bool> naaede(const Verden& verden, const std::vector<Udgang>& alle) {
  const std::size_t antal = verden.rum().stoerrelse();
  std::vector<std::vector<std::size_t>> frem(antal);
  for (const Udgang& u : alle) frem[u.fra].push_back(u.til);
  std::vector<bool> naaet(antal, false);
  std::deque<std::size_t> koe;
  for (const Felt* f : {verden.startFelt(), verden.himlen()}) {
    if (f == nullptr) continue;
    const auto i = static_cast<std::size_t>(f->nummer());
    if (!naaet[i]) koe.push_back(i);
    naaet[i] = true;
  }
  while (!koe.empty()) {
    const std::size_t i = koe.front();
    koe.pop_front();
    for (const std::size_t j : frem[i]) {
      if (!naaet[j]) koe.push_back(j);
      naaet[j] = true;
    }
  }
  return naaet;
}

// The free cell nearest to `maal` on the same lattice, ring by ring.
Celle ledigCelle(const std::set<Celle>& optaget, Celle maal) {
  for (int ring = 0;; ring += 2) {
    for (int dx = -ring; dx <= ring; dx += 2) {
      for (int dy = -ring; dy <= ring; dy += 2) {
        if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
        const Celle c{maal.x + dx, maal.y + dy};
        if (!optaget.count(c)) return c;
      }
    }
  }
}

// Places every room by a breadth-first walk over the exits, either way along each, from the
// start room; rooms the walk cannot reach start walks of their own to the right of the rest.
std::vector<Celle> lagUd(const Verden& verden, const std::vector<Udgang>& alle) {
  const std::size_t antal = verden.rum().stoerrelse();
  std::vector<std::vector<std::pair<std::size_t, Celle>>> naboer(antal);
  for (const Udgang& u : alle) {
    const Celle s = kSkridt[static_cast<std::size_t>(u.retning)];
    naboer[u.fra].push_back({u.til, s});
    naboer[u.til].push_back({u.fra, {-s.x, -s.y}});
  }
  std::vector<Celle> plads(antal);
  std::vector<bool> placeret(antal, false);
  std::set<Celle> optaget;
  int hoejreKant = -2;
  auto placer = [&](std::size_t i, Celle maal) {
    plads[i] = ledigCelle(optaget, maal);
    optaget.insert(plads[i]);
    placeret[i] = true;
    hoejreKant = std::max(hoejreKant, plads[i].x);
  };
  auto vandr = [&](std::size_t fra) {
    std::deque<std::size_t> koe{fra};
    while (!koe.empty()) {
      const std::size_t i = koe.front();
      koe.pop_front();
      for (const auto& [j, s] : naboer[i]) {
        if (placeret[j]) continue;
        placer(j, {plads[i].x + s.x, plads[i].y + s.y});
        koe.push_back(j);
      }
    }
  };
  std::vector<std::size_t> orden;
  if (const Felt* start = verden.startFelt())
    orden.push_back(static_cast<std::size_t>(start->nummer()));
  for (std::size_t i = 0; i < antal; ++i) orden.push_back(i);
  for (const std::size_t i : orden) {
    if (placeret[i]) continue;
    placer(i, {hoejreKant + 2, 0});
    vandr(i);
  }
  return plads;
}

// "ork, 2 x rotte": names in the order they stand, alike ones counted.
template <typename Liste, typename Navn>
std::string optalt(const Liste& liste, Navn navn) {
  std::vector<std::string> navne;
  std::map<std::string, int> antal;
  for (const auto& x : liste) {
    if (antal[navn(x)]++ == 0) navne.push_back(navn(x));
  }
  std::string tekst;
  for (const std::string& n : navne) {
    if (!tekst.empty()) tekst += ", ";
    if (antal[n] > 1) tekst += std::to_string(antal[n]) + " x ";
    tekst += n;
  }
  return tekst;
}

// Breaks a line of a room's label after a comma or blank so it keeps inside the room's cell.
std::string ombryd(const std::string& linje) {
  std::string ud;
  std::size_t laengde = 0;
  std::size_t fra = 0;
  while (fra < linje.size()) {
    std::size_t til = linje.find(' ', fra);
    if (til == std::string::npos) til = linje.size();
    const std::string ord = linje.substr(fra, til - fra);
    if (laengde > 0 && laengde + 1 + ord.size() > kLinjebredde) {
      ud += "\n";
      laengde = 0;
    } else if (laengde > 0) {
      ud += " ";
      ++laengde;
    }
    ud += ord;
    laengde += ord.size();
    fra = til + 1;
  }
  return ud;
}

std::string tal(double x) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%g", x);
  return tekst;
}

std::string pos(Celle c) {
  return "pos=\"" + tal(c.x * kCelleBredde) + "," + tal(c.y * kCelleHoejde) + "!\"";
}

struct Rumtegning {
  const Verden& verden;
  const std::vector<Celle>& plads;
  const std::vector<bool>& naaet;
  const Valg& valg;
};

void skrivRum(std::ostringstream& ud, const Rumtegning& r, std::size_t i) {
  const Verden& verden = r.verden;
  const Felt* felt = verden.rum()[i];
  std::string maerker;
  auto maerk = [&maerker](const char* m) {
    maerker += (maerker.empty() ? "[" : ", ") + std::string(m);
  };
  if (felt == verden.startFelt()) maerk("start");
  if (felt == verden.himlen()) maerk("himmel");
  if (felt->sikker()) maerk("sikkert");
  if (!r.naaet[i]) maerk("kan ikke n\xe5s");
  if (!maerker.empty()) maerker += "]";

  std::string label = ombryd(std::to_string(verden.rum().id(i)) + ": " + felt->hentOversigt());
  if (!maerker.empty()) label += "\n" + maerker;
  auto tilfoej = [&label](const char* overskrift, const std::string& liste) {
    if (!liste.empty()) label.append("\n").append(ombryd(overskrift + liste));
  };
  tilfoej("Personer: ", optalt(felt->npcer(), [](const auto& n) { return n->hentNavn(); }));
  tilfoej("Monstre: ", optalt(felt->vaesner(), [](const auto& v) { return v->hentArt(); }));
  if (r.valg.ting) {
    tilfoej("Ting: ", optalt(felt->ting(), [](const Ting* t) { return t->hentNavn(); }));
  }

  std::string udseende;
  if (!r.naaet[i]) {
    udseende = ", style=\"rounded,dashed,filled\", fillcolor=\"#e4e4e4\", fontcolor=\"#555555\"";
  } else if (felt == verden.himlen()) {
    udseende = ", style=\"rounded,filled\", fillcolor=\"#f6e27a\"";
  } else if (felt->sikker()) {
    udseende = ", style=\"rounded,filled\", fillcolor=\"#cdeccd\"";
  }
  if (felt == verden.startFelt()) udseende += ", penwidth=3";
  std::string escapet = citat(label);
  // A line break inside a DOT label is written \n.
  for (std::size_t p = 0; (p = escapet.find('\n', p)) != std::string::npos; p += 2) {
    escapet.replace(p, 1, "\\n");
  }
  ud << "  " << knude(i) << " [label=" << escapet << udseende << ", " << pos(r.plads[i]) << "];\n";
}

void skrivUdgange(std::ostringstream& ud, const std::vector<Udgang>& alle, std::size_t antalRum) {
  // Where each room's exit in each direction stands in `alle`.
  std::vector<std::array<int, Felt::kRetninger>> plads(antalRum);
  for (auto& p : plads) p.fill(-1);
  for (std::size_t k = 0; k < alle.size(); ++k)
    plads[alle[k].fra][static_cast<std::size_t>(alle[k].retning)] = static_cast<int>(k);

  std::vector<bool> tegnet(alle.size(), false);
  // The way back from `u`: its opposite direction first, then any other that leads back.
  auto vejTilbage = [&](const Udgang& u) {
    std::array<int, Felt::kRetninger + 1> orden{
        kModsat[static_cast<std::size_t>(u.retning)], 0, 1, 2, 3, 4, 5};
    for (const int d : orden) {
      const int k = plads[u.til][static_cast<std::size_t>(d)];
      if (k >= 0 && !tegnet[static_cast<std::size_t>(k)] &&
          alle[static_cast<std::size_t>(k)].til == u.fra)
        return k;
    }
    return -1;
  };

  for (std::size_t k = 0; k < alle.size(); ++k) {
    if (tegnet[k]) continue;
    tegnet[k] = true;
    const Udgang& u = alle[k];
    const int tilbage = vejTilbage(u);
    if (tilbage < 0) {
      // A way with no way back stands out, dashed, its word mid-way and clear of the arrowhead.
      ud << "  " << knude(u.fra) << " -> " << knude(u.til) << " [label=\""
         << Felt::kRetningsOrd[static_cast<std::size_t>(u.retning)] << "\", style=dashed];\n";
      continue;
    }
    const Udgang& t = alle[static_cast<std::size_t>(tilbage)];
    tegnet[static_cast<std::size_t>(tilbage)] = true;
    // Both ways: no arrowheads, the word of each end beside the room it is typed in.
    ud << "  " << knude(u.fra) << " -> " << knude(u.til) << " [dir=none, taillabel=\""
       << Felt::kRetningsOrd[static_cast<std::size_t>(u.retning)] << "\", headlabel=\""
       << Felt::kRetningsOrd[static_cast<std::size_t>(t.retning)] << "\"];\n";
  }
}

// Each note of a missing room stands where that room would have been, or as near as is free.
void skrivBlinde(std::ostringstream& ud, const std::vector<Blindudgang>& blinde,
                 const std::vector<Celle>& plads) {
  std::set<Celle> optaget(plads.begin(), plads.end());
  for (std::size_t k = 0; k < blinde.size(); ++k) {
    const Blindudgang& b = blinde[k];
    const Celle fra = plads[b.fra];
    const Celle s = kSkridt[static_cast<std::size_t>(b.retning)];
    const Celle c = ledigCelle(optaget, {fra.x + s.x, fra.y + s.y});
    optaget.insert(c);
    ud << "  mangler" << k << " [label=\"rum " << b.id
       << " findes ikke\", shape=note, color=\"#c0392b\", fontcolor=\"#c0392b\", " << pos(c)
       << "];\n"
       << "  " << knude(b.fra) << " -> mangler" << k << " [taillabel=\""
       << Felt::kRetningsOrd[static_cast<std::size_t>(b.retning)]
       << "\", color=\"#c0392b\", fontcolor=\"#c0392b\", style=bold];\n";
  }
}

// What the marks mean, below the map's left corner.
void skrivForklaring(std::ostringstream& ud, const std::vector<Celle>& plads) {
  int venstre = 0;
  int bund = 0;
  for (const Celle& c : plads) {
    venstre = std::min(venstre, c.x);
    bund = std::min(bund, c.y);
  }
  ud << "  forklaring [shape=plaintext, style=\"\", " << pos({venstre, bund - 3}) << ", label=<"
     << "<TABLE BORDER=\"1\" CELLBORDER=\"0\" CELLSPACING=\"4\">"
     << "<TR><TD COLSPAN=\"2\"><B>Forklaring</B></TD></TR>"
     << "<TR><TD BORDER=\"3\">    </TD><TD ALIGN=\"LEFT\">startrummet</TD></TR>"
     << "<TR><TD BGCOLOR=\"#f6e27a\">    </TD><TD ALIGN=\"LEFT\">himlen</TD></TR>"
     << "<TR><TD BGCOLOR=\"#cdeccd\">    </TD><TD ALIGN=\"LEFT\">sikkert rum</TD></TR>"
     << "<TR><TD BGCOLOR=\"#e4e4e4\" STYLE=\"dashed\" BORDER=\"1\">    </TD>"
     << tegnsaet::latin1TilUtf8(
            "<TD ALIGN=\"LEFT\">kan ikke n\xe5s fra start eller himmel</TD></TR>")
     << "<TR><TD>- - &gt;</TD><TD ALIGN=\"LEFT\">udgang kun den ene vej</TD></TR>"
     << "<TR><TD><FONT COLOR=\"#c0392b\">&#8212;&gt;</FONT></TD>"
     << "<TD ALIGN=\"LEFT\">udgang til et rum, der ikke findes</TD></TR>"
     << tegnsaet::latin1TilUtf8(
            "<TR><TD COLSPAN=\"2\" ALIGN=\"LEFT\">Nord er op, \xf8st til "
            "h\xf8jre; op og ned p\xe5 skr\xe5.<BR ALIGN=\"LEFT\"/>Ordet ved "
            "et rum er det, man skriver der.</TD></TR>")
     << "</TABLE>>];\n";
}

}  // namespace

std::string somDot(const Verden& verden, const std::vector<Blindudgang>& blinde, const Valg& valg) {
  const std::vector<Udgang> alle = udgange(verden.rum());
  const std::vector<Celle> plads = lagUd(verden, alle);
  const std::vector<bool> naaet = naaede(verden, alle);
  std::ostringstream ud;
  ud << "digraph verden {\n"
     << "  graph [layout=neato, splines=true, forcelabels=true, outputorder=edgesfirst, "
        "fontname=\"Helvetica\"];\n"
     << "  node [shape=box, style=\"rounded,filled\", fillcolor=white, fontname=\"Helvetica\", "
        "fontsize=10];\n"
     << "  edge [fontname=\"Helvetica\", fontsize=8, labelfontsize=8, labeldistance=1.8, "
        "labelangle=30, arrowsize=0.6];\n";
  const Rumtegning r{verden, plads, naaet, valg};
  for (std::size_t i = 0; i < verden.rum().stoerrelse(); ++i) skrivRum(ud, r, i);
  skrivUdgange(ud, alle, verden.rum().stoerrelse());
  skrivBlinde(ud, blinde, plads);
  skrivForklaring(ud, plads);
  ud << "}\n";
  return ud.str();
}

std::string somDot(const std::filesystem::path& datMappe, const Valg& valg) {
  fortaeller::Stille stille;
  Terningmotor terninger;
  const auto verden = Verden::fraMappe(stille, terninger, datMappe.string());
  // The world drops an exit to a room that does not exist; the map shows it. The rooms are the
  // lines that hold all ten fields, as the world reads them.
  std::vector<Blindudgang> blinde;
  std::size_t rum = 0;
  laesLinjer((datMappe / "verden.csv").string(), 10, [&](const Linje& l) {
    if (!l.harFelter(10)) return;
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const int id = l.tal(3 + d);
      if (id != 0 && verden->rum().find(id) == nullptr) blinde.push_back({rum, d, id});
    }
    ++rum;
  });
  return somDot(*verden, blinde, valg);
}

}  // namespace verdenskort
