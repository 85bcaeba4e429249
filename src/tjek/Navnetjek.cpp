#include "Navnetjek.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "Tjektekst.h"

namespace tjek {

namespace {

// Where one thing or monster comes into a room: the line that puts it there, and the record it is.
struct Placering {
  std::string fil;
  int linje = 0;
  std::string navn;
  // The record: its catalogue's file and its ID there.
  std::pair<std::string, int> post;
  // The name stands on the placing line itself (a plain item), not in a catalogue.
  bool navnPaaLinjen = false;
};

// The lines of `fil` that the game builds from, whole as its layout asks.
template <typename Goer>
void heleLinjer(const std::map<std::string, std::string>& tekster, const std::string& fil,
                Goer goer) {
  const auto tekst = tekster.find(fil);
  if (tekst == tekster.end()) return;
  const auto& formater = filformater();
  const auto format = std::find_if(formater.begin(), formater.end(),
                                   [&](const Filformat& f) { return fil == f.navn; });
  const int antal = static_cast<int>(format->felter.size());
  delLinjer(tekst->second, Linje::kMaksSeparatorer, [&](const Linje& l) {
    if (l.harFelter(antal)) goer(l);
  });
}

// A catalogue's names by ID, as the player types them; the game finds the first line of an ID.
std::map<int, std::string> navneI(const std::map<std::string, std::string>& tekster,
                                  const std::string& fil) {
  std::map<int, std::string> navne;
  heleLinjer(tekster, fil, [&](const Linje& l) {
    navne.try_emplace(l.tal(0), std::string(udenBlanktegn(l.felt(1))));
  });
  return navne;
}

// The names met in each room, the first placing of each remembered.
class Rumnavne {
 public:
  Rumnavne(const char* hvad, Samler& s) : hvad_(hvad), s_(s) {}

  void noter(int rum, const Placering& p) {
    const auto [foerste, ny] = foerste_.try_emplace({rum, p.navn}, p);
    if (ny || foerste->second.post == p.post) return;
    const Placering& f = foerste->second;
    const std::string sted =
        (f.fil == p.fil ? "" : f.fil + " ") + "linje " + talTekst(f.linje) + " i samme rum";
    const std::string hvilken =
        p.navnPaaLinjen ? "" : " (ID " + talTekst(p.post.second) + " i " + p.post.first + ")";
    s_.tilfoej(p.fil, p.linje, Alvor::advarsel, somEnsNavn(p.navn, sted, hvad_, hvilken));
  }

  // The placings of catalogue `katalogfil`'s records that `fil` makes: the record's ID and the
  // room in fields `idFelt` and `rumFelt`.
  void placeringer(const std::map<std::string, std::string>& tekster, const std::string& fil,
                   const std::string& katalogfil, int idFelt, int rumFelt) {
    const std::map<int, std::string> navne = navneI(tekster, katalogfil);
    heleLinjer(tekster, fil, [&](const Linje& l) {
      const auto navn = navne.find(l.tal(idFelt));
      if (navn == navne.end()) return;
      noter(l.tal(rumFelt),
            Placering{fil, l.nummer(), navn->second, {katalogfil, navn->first}, false});
    });
  }

 private:
  const char* hvad_;
  Samler& s_;
  std::map<std::pair<int, std::string>, Placering> foerste_;
};

}  // namespace

void tjekNavnefelter(const Filformat& f, const Linje& l, int har, const Melder& meld) {
  for (int k = 0; k < har; ++k) {
    const std::string navn = f.felter[k].navn;
    if (navn != "navn" && navn != "art") continue;
    const std::string_view felt = l.felt(k);
    const std::string_view kerne = udenBlanktegn(felt);
    if (kerne.size() != felt.size() && !kerne.empty()) {
      meld(Alvor::advarsel, "navnet " + citat(felt) +
                                " har blanktegn foran eller bagved; spilleren skriver " +
                                citat(kerne) + " og finder det ikke");
    }
  }
}

std::string somEnsNavn(const std::string& navn, const std::string& foerste, const char* hvad,
                       const std::string& hvilken) {
  return "navnet " + citat(navn) + hvilken + " st\xe5r ogs\xe5 i " + foerste + "; " + hvad;
}

void tjekNavneIRum(const std::map<std::string, std::string>& tekster, Samler& s) {
  // Things of every kind lie in one list in a room, plain items first, as the game puts them.
  Rumnavne ting("b og u n\xe5r kun den ene", s);
  heleLinjer(tekster, "ting.csv", [&](const Linje& l) {
    const std::string navn(udenBlanktegn(l.felt(1)));
    ting.noter(l.tal(3), Placering{"ting.csv", l.nummer(), navn, {"ting.csv", l.tal(0)}, true});
  });
  ting.placeringer(tekster, "vLink.csv", "ting-vaaben.csv", 0, 1);
  ting.placeringer(tekster, "rLink.csv", "ting-armor.csv", 0, 1);
  ting.placeringer(tekster, "sLink.csv", "ting-skjold.csv", 0, 1);
  // The persons' monsters stand before those mlink.csv puts in the rooms.
  Rumnavne monstre("se og a n\xe5r kun det f\xf8rste", s);
  monstre.placeringer(tekster, "npc.csv", "monster.csv", 2, 3);
  monstre.placeringer(tekster, "mlink.csv", "monster.csv", 0, 1);
}

int navnefeltI(const Filformat& f) {
  const auto felt = std::find_if(f.felter.begin(), f.felter.end(), [](const Kolonne& k) {
    return std::string_view(k.navn) == "navn" || std::string_view(k.navn) == "art";
  });
  return static_cast<int>(felt - f.felter.begin());
}

}  // namespace tjek
