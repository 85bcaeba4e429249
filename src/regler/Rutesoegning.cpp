#include "Rutesoegning.h"

#include <algorithm>
#include <utility>

#include "fortaeller/Fortaeller.h"

namespace {

constexpr int kMinutterPrLag = 20;
constexpr int kFareStart = 1;
constexpr int kFareEtSkridtVaek = 10;
constexpr int kFareToSkridtVaek = 5;

}  // namespace

// The layers grow to the widest a search meets and keep that room for the next.
Rutesoegning::Rutesoegning(Rumnet net) : net_(std::move(net)), tilstand_(net_.stoerrelse()) {}

void Rutesoegning::nulstil() {
  // A search has at most one layer per room besides the start room's, so the marks of the last
  // search all lie below the next base. When the bases run out, every mark starts over.
  const std::uint64_t lagPlads = net_.stoerrelse() + 2;
  if (grund_ + 2 * lagPlads > UINT32_MAX) {
    std::fill(tilstand_.begin(), tilstand_.end(), Rumtilstand{});
    grund_ = 1;
  }
  grund_ += static_cast<std::uint32_t>(lagPlads);
}

bool Rutesoegning::naesteLag(int nytLag) {
  // Local copies: the stores into the rooms' state could otherwise alias them, and this loop is
  // all the search does.
  Rumtilstand* const tilstand = tilstand_.data();
  const std::uint32_t grund = grund_;
  const std::uint32_t nytMaerke = grund + static_cast<std::uint32_t>(nytLag);
  nyFoerste_.clear();
  bool person = false;
  for (int r : foerste_) {
    for (int d = 0; d < Felt::kRetninger; ++d) {
      const int n = net_.udgang(r, d);
      Rumtilstand& ny = tilstand[n];
      if (ny.maerke >= grund) continue;
      ny.maerke = nytMaerke;
      ny.foersteVejFra = r;
      ny.sidsteVejFra = -1;
      person = person || ny.person == grund;
      nyFoerste_.push_back(n);
    }
  }
  // The later a room's last way in comes in its layer, the later its ways out come in the next:
  // walking the layer backwards, the first way met into a room is its last. The new layer holds
  // the same rooms in both orders, so this one fills from the back.
  nySidste_.resize(nyFoerste_.size());
  int* plads = nySidste_.data() + nySidste_.size();
  for (auto r = sidste_.rbegin(); r != sidste_.rend(); ++r) {
    for (int d = Felt::kRetninger - 1; d >= 0; --d) {
      Rumtilstand& ny = tilstand[net_.udgang(*r, d)];
      if (ny.maerke != nytMaerke || ny.sidsteVejFra >= 0) continue;
      ny.sidsteVejFra = *r;
      *--plads = net_.udgang(*r, d);
    }
  }
  foerste_.swap(nyFoerste_);
  sidste_.swap(nySidste_);
  return person;
}

const Rutesoegning::Rute& Rutesoegning::find(const Felt* start, const std::string& navn) {
  rute_.fundet = false;
  rute_.lag = 0;
  rute_.retninger.clear();
  const int s = net_.nummer(start);
  if (s >= 0) findFra(s, navn);
  return rute_;
}

void Rutesoegning::findFra(int start, const std::string& navn) {
  nulstil();
  for (int r : net_.rumMedPersoner()) {
    if (net_.rum(r)->findesNpc(navn)) tilstand_[r].person = grund_;
  }
  saetSet(start, 0);
  tilstand_[start].foersteVejFra = tilstand_[start].sidsteVejFra = start;
  foerste_.assign(1, start);
  sidste_.assign(1, start);
  bool personILaget = tilstand_[start].person == grund_;
  for (rute_.lag = 1; !personILaget && !foerste_.empty(); ++rute_.lag) {
    personILaget = naesteLag(rute_.lag);
  }
  if (!personILaget) return;
  // Of several rooms holding the person, the one whose last way in comes last wins.
  int maal = -1;
  for (int r : sidste_) {
    if (tilstand_[r].person == grund_) maal = r;
  }
  rute_.fundet = true;
  rekonstruer(start, maal);
}

int Rutesoegning::retning(int fra, int til) const {
  for (int d = 0; d < Felt::kRetninger; ++d) {
    if (net_.udgang(fra, d) == til) return d;
  }
  return -1;
}

void Rutesoegning::rekonstruer(int start, int maal) {
  if (maal == start) return;
  // The last step follows the last way in; every step before it the first.
  int fra = tilstand_[maal].sidsteVejFra;
  rute_.retninger.push_back(retning(fra, maal));
  while (fra != start) {
    const int forrige = tilstand_[fra].foersteVejFra;
    rute_.retninger.push_back(retning(forrige, fra));
    fra = forrige;
  }
  std::reverse(rute_.retninger.begin(), rute_.retninger.end());
}

template <typename Haandter>
void Rutesoegning::hverVejInd(const Felt* fra, int antalLag, Haandter haandter) {
  // Every way in is an entry of its own here; the game looks at most three layers deep.
  const int start = net_.nummer(fra);
  if (start < 0) return;
  nulstil();
  saetSet(start, 0);
  foerste_.assign(1, start);
  for (int lag = 1; lag <= antalLag && !foerste_.empty(); ++lag) {
    nyFoerste_.clear();
    for (int r : foerste_) {
      for (int d = 0; d < Felt::kRetninger; ++d) {
        const int n = net_.udgang(r, d);
        if (!set(n)) nyFoerste_.push_back(n);
      }
    }
    // Only rooms of earlier layers are shut out, so the marks follow the whole layer.
    for (int n : nyFoerste_) {
      saetSet(n, lag);
      haandter(lag, n);
    }
    foerste_.swap(nyFoerste_);
  }
}

int Rutesoegning::fare(const Felt* start) {
  int fare = kFareStart;
  hverVejInd(start, 2, [&](int lag, int rum) {
    if (net_.rum(rum)->erDerVaesner()) fare += lag == 1 ? kFareEtSkridtVaek : kFareToSkridtVaek;
  });
  return fare;
}

std::vector<Felt*> Rutesoegning::felterIndenForRadius(const Felt* start, int r) {
  std::vector<Felt*> felter;
  hverVejInd(start, r, [&](int, int rum) { felter.push_back(net_.rum(rum)); });
  return felter;
}

Felt* Rutesoegning::naermesteUdenMonstre(const Felt* start) {
  Felt* fundet = nullptr;
  hverVejInd(start, static_cast<int>(net_.stoerrelse()), [&](int, int rum) {
    if (fundet == nullptr && !net_.rum(rum)->erDerVaesner()) fundet = net_.rum(rum);
  });
  return fundet;
}

void skrivVejvisning(fortaeller::Fortaeller& f, const std::string& navn,
                     const Rutesoegning::Rute& rute) {
  using fortaeller::Tekstart;
  if (!rute.fundet) {
    f(Tekstart::prosa)
        << "hmm, er du sikker paa at der findes en person i spillet med det navn ? eller "
           "proever du at snyde ??";
    return;
  }
  int minutter = kMinutterPrLag * rute.lag;
  // Strict tests: 60 minutes stay 60 and 1440 minutes are 23 hours and 60 minutes.
  const int dage = (minutter - 1) / 1440;
  minutter -= dage * 1440;
  const int timer = (minutter - 1) / 60;
  minutter -= timer * 60;
  auto ud = f(Tekstart::prosa);
  ud << "for at komme til hurtigst til " << navn << ", skal du gaa foelgende vej:\n";
  ud << "det vil tage dig minimun ";
  if (dage != 0) ud << dage << " dage ";
  if (timer != 0) ud << timer << " timer og ";
  ud << minutter << "min at komme til din destination\n";
  // A route across a large world has thousands of steps: one write for all of them.
  std::string vej;
  for (int r : rute.retninger) {
    if (r >= 0 && r < Felt::kRetninger) {
      vej.append("-> ").append(Felt::kRetningsOrd[r]).append(" ");
    } else {
      vej.append(" ! faret vild ");
    }
  }
  ud << vej;
}
