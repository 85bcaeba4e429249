#include "Verdenskort.h"

#include <array>
#include <cstddef>
#include <map>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Felt.h"
#include "Npc.h"
#include "Tegnsaet.h"
#include "Vaesen.h"
#include "Verden.h"

namespace verdenskort {

namespace {

constexpr std::array<int, Felt::kRetninger> kModsat = {2, 3, 0, 1, 5, 4};
constexpr int kNord = 0;
constexpr int kOp = 4;

// A text for a quoted DOT string, from the data file's Latin-1.
std::string citat(std::string_view tekst) {
  std::string ud = "\"";
  for (const char c : konsol::tegnsaet::latin1TilUtf8(tekst)) {
    if (c == '"' || c == '\\') ud += '\\';
    ud += c;
  }
  return ud + "\"";
}

std::string knude(std::size_t i) {
  return "r" + std::to_string(i);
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

// "ork, 2 x rotte": the monsters by kind, in the order they stand.
std::string monsterListe(const Felt& felt) {
  std::vector<std::string> arter;
  std::map<std::string, int> antal;
  for (const auto& v : felt.vaesner()) {
    if (antal[v->hentArt()]++ == 0) arter.push_back(v->hentArt());
  }
  std::string liste;
  for (const std::string& art : arter) {
    if (!liste.empty()) liste += ", ";
    if (antal[art] > 1) liste += std::to_string(antal[art]) + " x ";
    liste += art;
  }
  return liste;
}

std::string personListe(const Felt& felt) {
  std::string liste;
  for (const auto& n : felt.npcer()) liste += (liste.empty() ? "" : ", ") + n->hentNavn();
  return liste;
}

void skrivRum(std::ostringstream& ud, const Verden& verden, std::size_t i) {
  const Felt* felt = verden.rum()[i];
  std::string maerker;
  auto maerk = [&maerker](const char* m) {
    maerker += (maerker.empty() ? "[" : ", ") + std::string(m);
  };
  if (felt == verden.startFelt()) maerk("start");
  if (felt == verden.himlen()) maerk("himmel");
  if (felt->sikker()) maerk("sikkert");
  if (!maerker.empty()) maerker += "]";

  std::string label = std::to_string(verden.rum().id(i)) + ": " + felt->hentOversigt();
  if (!maerker.empty()) label += "\n" + maerker;
  if (const std::string p = personListe(*felt); !p.empty()) label += "\nPersoner: " + p;
  if (const std::string m = monsterListe(*felt); !m.empty()) label += "\nMonstre: " + m;

  std::string udseende;
  if (felt == verden.himlen()) {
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
  ud << "  " << knude(i) << " [label=" << escapet << udseende << "];\n";
}

// Drawn from the room the passage leads south or down from, so that north stays up the page.
bool vendes(int retning) {
  return retning == kNord || retning == kOp;
}

void skrivUdgange(std::ostringstream& ud, const std::vector<Udgang>& alle, std::size_t antalRum) {
  // Where each room's exit in each direction stands in `alle`.
  std::vector<std::array<int, Felt::kRetninger>> plads(antalRum);
  for (auto& p : plads) p.fill(-1);
  for (std::size_t k = 0; k < alle.size(); ++k)
    plads[alle[k].fra][alle[k].retning] = static_cast<int>(k);

  std::vector<bool> tegnet(alle.size(), false);
  // The way back from `u`: its opposite direction first, then any other that leads back.
  auto vejTilbage = [&](const Udgang& u) {
    std::array<int, Felt::kRetninger + 1> orden{kModsat[u.retning], 0, 1, 2, 3, 4, 5};
    for (const int d : orden) {
      const int k = plads[u.til][d];
      if (k >= 0 && !tegnet[k] && alle[k].til == u.fra) return k;
    }
    return -1;
  };

  for (std::size_t k = 0; k < alle.size(); ++k) {
    if (tegnet[k]) continue;
    tegnet[k] = true;
    const Udgang& u = alle[k];
    const int tilbage = vejTilbage(u);
    if (tilbage < 0) {
      // A way with no way back stands out, dashed.
      ud << "  " << knude(u.fra) << " -> " << knude(u.til) << " [label=\""
         << Felt::kRetningsOrd[u.retning] << "\", style=dashed];\n";
      continue;
    }
    tegnet[tilbage] = true;
    const Udgang& hale = vendes(u.retning) ? alle[tilbage] : u;
    const Udgang& hoved = vendes(u.retning) ? u : alle[tilbage];
    ud << "  " << knude(hale.fra) << " -> " << knude(hale.til) << " [dir=both, taillabel=\""
       << Felt::kRetningsOrd[hale.retning] << "\", headlabel=\""
       << Felt::kRetningsOrd[hoved.retning] << "\"];\n";
  }
}

}  // namespace

std::string somDot(const Verden& verden) {
  std::ostringstream ud;
  ud << "digraph verden {\n"
     << "  graph [fontname=\"Helvetica\", nodesep=0.4, ranksep=0.5];\n"
     << "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=10];\n"
     << "  edge [fontname=\"Helvetica\", fontsize=8, labelfontsize=8, arrowsize=0.6];\n";
  const std::size_t antal = verden.rum().stoerrelse();
  for (std::size_t i = 0; i < antal; ++i) skrivRum(ud, verden, i);
  skrivUdgange(ud, udgange(verden.rum()), antal);
  ud << "}\n";
  return ud.str();
}

}  // namespace verdenskort
