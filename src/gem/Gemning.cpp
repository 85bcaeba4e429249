#include "Gemning.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <system_error>
#include <utility>

#include "Dataformater.h"
#include "Datakilde.h"
#include "Fejlaarsag.h"
#include "GemPlatform.h"
#include "Sha256.h"
#include "Spiller.h"
#include "Verden.h"
#include "Verdensaftryk.h"

namespace gem {

namespace {

constexpr std::size_t kMaxNavn = 40;
// Far above the save of any world that fits in memory, and a bound on what a stray file can cost.
constexpr std::uintmax_t kMaxStoerrelse = 256u << 20;
const char* const kEndelse = ".gem";

// Windows gives these names to devices, with or without an ending; a save may not be called so
// on any system, so that a save folder can move between systems.
bool erEnhedsnavn(const std::string& navn) {
  std::string stort;
  for (const char c : navn) stort += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  if (stort == "CON" || stort == "PRN" || stort == "AUX" || stort == "NUL") return true;
  return stort.size() == 4 && (stort.starts_with("COM") || stort.starts_with("LPT")) &&
         stort[3] >= '1' && stort[3] <= '9';
}

// The name of a save as the file system sees it: the game's Latin-1 letters in UTF-8.
std::filesystem::path filnavn(const std::string& navn) {
  std::u8string utf8;
  for (const char c : navn + kEndelse) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      utf8 += static_cast<char8_t>(b);
    } else {
      utf8 += static_cast<char8_t>(0xc0 | (b >> 6));
      utf8 += static_cast<char8_t>(0x80 | (b & 0x3f));
    }
  }
  return std::filesystem::path(utf8);
}

// A message may quote what a file holds; nothing of that may steer the terminal.
std::string rens(std::string tekst) {
  for (char& c : tekst) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return tekst;
}

std::string aarsag(const std::system_error& e) {
  return fejlaarsag(e.code());
}

// A game's identity comes from the system's randomness and the clock, never from the game's die:
// two games started with one seed are still two games, and the die is left as it was.
std::string nyIdentitet() {
  std::random_device kilde;
  std::string froe =
      std::to_string(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  for (int i = 0; i < 8; ++i) froe += "-" + std::to_string(kilde());
  return sha256(froe).substr(0, 32);
}

// The save `navn` with a number after it, cut so that it is still a save's name.
std::string nummereret(const std::string& navn, int nummer) {
  const std::string endelse = "-" + std::to_string(nummer);
  return navn.substr(0, kMaxNavn - endelse.size()) + endelse;
}

}  // namespace

std::string verdensDigest(const std::filesystem::path& verdensMappe) {
  const Datakilde kilde = Datakilde::fraMappe(verdensMappe);
  // The level table too: a game played on another would not go on as it would have.
  Verdensaftryk aftryk;
  for (const datafiler::Filformat& fil : datafiler::filformater()) {
    aftryk.tilfoej(fil.navn, kilde.tekst(fil.navn));
  }
  return aftryk.hex();
}

bool kanStaaINavn(char c) {
  const auto b = static_cast<unsigned char>(c);
  const bool asciiBogstav = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // The Latin-1 letters: from À to ÿ, without the signs for times and divided by.
  const bool latin1Bogstav = b >= 0xc0 && b != 0xd7 && b != 0xf7;
  return asciiBogstav || latin1Bogstav || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == ' ';
}

std::string navnetsFejl(const std::string& navn) {
  if (navn.empty()) return "Navnet er tomt.";
  if (navn.size() > kMaxNavn) {
    return "Navnet er for langt; det maa hoejst have " + std::to_string(kMaxNavn) + " tegn.";
  }
  for (const char c : navn) {
    if (!kanStaaINavn(c)) {
      return "Et navn maa kun have bogstaver, tal, '-', '_' og mellemrum.";
    }
  }
  if (navn.front() == ' ' || navn.back() == ' ') {
    return "Et navn maa ikke begynde eller slutte med mellemrum.";
  }
  if (erEnhedsnavn(navn)) return "Det navn er forbeholdt styresystemet.";
  return "";
}

Gemmer::Gemmer(Verden& verden, Verdensdigest digest, std::optional<std::filesystem::path> mappe)
    : verden_(verden), digest_(std::move(digest.hex)), mappe_(std::move(mappe)) {
  identitet_.spil = nyIdentitet();
}

Gemmer::Gemmer(Verden& verden, Verdensdigest digest)
    : Gemmer(verden, std::move(digest), platform::gemmeMappe()) {}

Gemmer::Gemmer(Verden& verden, const std::filesystem::path& verdensMappe,
               std::optional<std::filesystem::path> mappe)
    : Gemmer(verden, Verdensdigest{verdensDigest(verdensMappe)}, std::move(mappe)) {}

std::string Gemmer::gem(const std::string& navn, const Spiller& spiller, bool levende) {
  const std::string n = navn.empty() ? kStandardNavn : navn;
  if (const std::string fejl = navnetsFejl(n); !fejl.empty()) return fejl;
  if (autogemte::erAutogem(n)) {
    return "Navnet \"autogem\" og navne, der begynder med \"autogem-\", er forbeholdt de "
           "automatisk gemte spil; vaelg et andet.";
  }
  if (!mappe_) {
    return "Spillet kan ikke gemmes: der er ingen mappe til gemte spil; saet RUVOVUD_GEMMER.";
  }
  std::string gemtSom;
  try {
    gemtSom = skrivHvorDetFoelger(n, tekst(spiller, levende));
  } catch (const std::system_error& e) {
    return "Spillet kunne ikke gemmes i " + n + kEndelse + ": " + aarsag(e) + ".";
  }
  if (gemtSom != n) {
    return "Spillet er gemt som \"" + gemtSom + "\", for \"" + n + "\" holder et andet spil.";
  }
  return "Spillet er gemt som \"" + n + "\".";
}

std::string Gemmer::skrivHvorDetFoelger(const std::string& navn, const std::string& indhold) {
  std::filesystem::create_directories(*mappe_);
  // Held from the look to the write, so that no other game writes the name in between.
  platform::Hold vagt;
  std::string n = navn;
  for (int nummer = 2;; n = nummereret(navn, nummer++)) {
    if (!vagt.tag(fil(n))) continue;
    const Plads p = plads(n);
    if (p == Plads::foelger) {
      platform::skrivAtomisk(fil(n), indhold);
      break;
    }
    if (p == Plads::fri && platform::skrivAtomiskSomNy(fil(n), indhold)) break;
  }
  skrevet(indhold);
  return n;
}

Gemmer::Plads Gemmer::plads(const std::string& navn) const {
  std::error_code ec;
  if (!std::filesystem::exists(fil(navn), ec) && !ec) return Plads::fri;
  return linje_.contains(sha256(raaTekst(navn))) ? Plads::foelger : Plads::optaget;
}

void Gemmer::skrevet(const std::string& indhold) {
  const std::string aftryk = sha256(indhold);
  forrige_[aftryk] = identitet_.foelger;
  identitet_.foelger = aftryk;
  ++identitet_.revision;
  linje_.insert(aftryk);
}

void Gemmer::overtag(const Laesning& l) {
  const Identitet& id = l.stand->identitet;
  identitet_.spil = id.spil.empty() ? nyIdentitet() : id.spil;
  identitet_.revision = id.revision;
  identitet_.foelger = l.aftryk;
  forrige_[l.aftryk] = id.foelger;
  // The game goes on from the save it came from and from every save that one follows, as far as
  // this game has seen them: nothing newer that was played from them.
  linje_.clear();
  for (std::string t = l.aftryk; linje_.insert(t).second;) {
    const auto foer = forrige_.find(t);
    if (foer == forrige_.end() || foer->second == "-") break;
    t = foer->second;
  }
}

std::string Gemmer::hent(const std::string& navn, Spiller& spiller, bool& levende) {
  std::string n = navn.empty() ? kStandardNavn : navn;
  if (const std::string fejl = navnetsFejl(n); !fejl.empty()) return fejl;
  std::string beholdtFoer;
  std::string hvis;
  if (n == autogemte::kFaellesNavn) {
    // The game being played is kept first, so that the newest autosave is never older than it:
    // "hent autogem" never goes back in time.
    const Beholdt beholdt = beholdFoerHent(spiller, levende, "");
    if (!beholdt.fejl.empty()) return beholdt.fejl;
    beholdtFoer = beholdt.besked;
    std::string fejl;
    const std::optional<autogemte::Kendt> valgt = egetAutogem(spiller.hentNavn(), fejl);
    if (!valgt) return beholdtFoer + (fejl.empty() ? "Der er intet automatisk gemt spil." : fejl);
    n = valgt->gemNavn;
    if (valgt->spilId != identitet_.spil) {
      hvis = "\n\"" + n + "\" er et andet spil end dit: " +
             (valgt->spiller.empty() ? "(uden navn)" : valgt->spiller) + " p\xe5 niveau " +
             std::to_string(valgt->niveau) + ", " + std::to_string(valgt->erfaring) + " EP, " +
             valgt->rum + ", " +
             autogemte::sidenDa(valgt->tid, std::filesystem::file_time_type::clock::now()) + ".";
    }
  }
  const Laesning l = laesFil(n);
  if (!l.stand) return beholdtFoer + l.fejl;
  Beholdt beholdt = beholdFoerHent(spiller, levende, n);
  if (!beholdt.fejl.empty()) return beholdt.fejl;
  beholdt.besked = beholdtFoer + beholdt.besked;
  saetStand(*l.stand, verden_, spiller, levende);
  // The game now stands as that file holds it: only what happens from here on needs keeping, and
  // whether an autosave already holds it is not known.
  begyndt_ = maerke(spiller, levende);
  sidstAutogemt_.reset();
  overtag(l);
  std::string andetSted;
  if (const std::optional<std::string> autogem =
          autogemMedSammeSpil(n, spiller.hentNavn(), l.stand->identitet.spil)) {
    if (hold(*autogem)) {
      brugAutogem(*autogem, spiller.hentNavn());
    } else {
      // The copy is kept in a new autosave, never in the one this game was kept in before.
      autogem_.reset();
      andetSted = "\n\"" + *autogem +
                  "\" spilles lige nu et andet sted; her spilles en kopi, som gemmes for sig.";
    }
  }
  return beholdt.besked + "Spillet \"" + n + "\" er hentet." + hvis + andetSted;
}

std::optional<autogemte::Kendt> Gemmer::egetAutogem(const std::string& spillerNavn,
                                                    std::string& fejl) const {
  const Autogemte a = kendteAutogem();
  fejl = a.fejl;
  const autogemte::Kendt* valgt = nullptr;
  for (const autogemte::Kendt& k : a.kendte) {
    if (k.spilId == identitet_.spil && (valgt == nullptr || k.revision > valgt->revision)) {
      valgt = &k;
    }
  }
  if (valgt == nullptr) valgt = autogemte::nyesteFor(a.kendte, spillerNavn);
  if (valgt == nullptr) return std::nullopt;
  return *valgt;
}

Gemmer::Beholdt Gemmer::beholdFoerHent(const Spiller& spiller, bool levende,
                                       const std::string& hentes) {
  if (!begyndtSpil_ || !aendretSidenGemt(spiller, levende)) return {};
  // Going back to the game's own autosave: what was played since goes to a new one, not over
  // the save the player asked for.
  if (autogem_ == hentes) autogem_.reset();
  const std::string indhold = tekst(spiller, levende);
  if (const std::optional<std::string> fejl = skrivAutogem(spiller, indhold)) {
    return {"", "Intet er hentet, for dit spil kunne ikke gemmes foerst: " + *fejl};
  }
  // The line below names where it went.
  flyttet_.clear();
  sidstAutogemt_ = maerke(spiller, levende);
  return {"Dit spil er gemt i \"" + *autogem_ + "\", foer et andet hentes.\n", ""};
}

std::optional<std::string> Gemmer::autogemMedSammeSpil(const std::string& navn,
                                                       const std::string& spillerNavn,
                                                       const std::string& spilId) {
  if (autogemte::erAutogem(navn)) return navn;
  const std::string stand = udenIdentitet(raaTekst(navn));
  for (const autogemte::Kendt& k : kendteAutogem().kendte) {
    if (k.spiller != spillerNavn || k.spilId != spilId) continue;
    const std::string indhold = raaTekst(k.gemNavn);
    if (udenIdentitet(indhold) != stand) continue;
    // It holds the very state this game goes on from.
    linje_.insert(sha256(indhold));
    return k.gemNavn;
  }
  return std::nullopt;
}

std::string Gemmer::raaTekst(const std::string& navn) const {
  std::ifstream ind(fil(navn), std::ios::binary);
  return {std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
}

Aendringsmaerke Gemmer::maerke(const Spiller& spiller, bool levende) const {
  return gem::maerke(verden_, spiller, levende);
}

bool Gemmer::aendretSidenGemt(const Spiller& spiller, bool levende) const {
  const Aendringsmaerke nu = maerke(spiller, levende);
  return nu != begyndt_ && nu != sidstAutogemt_;
}

forloeb::Forloeb<std::optional<std::string>> Gemmer::tilbydFortsaettelse(fortaeller::Fortaeller& f,
                                                                         bool udenAtSpoerge) {
  using fortaeller::Tekstart;
  const bool spoerg = !udenAtSpoerge && f.harTilskuer();
  if (!spoerg && !udenAtSpoerge) co_return std::nullopt;
  const Autogemte a = kendteAutogem();
  if (a.kendte.empty()) {
    if (!a.fejl.empty()) {
      f(Tekstart::prosa) << "\n" << a.fejl << " Et nyt spil begynder.\n";
    } else if (udenAtSpoerge) {
      f(Tekstart::prosa) << "\nDer er intet gemt spil at fortsaette; et nyt spil begynder.\n";
    }
    co_return std::nullopt;
  }
  const autogemte::Kendt* valgt = nullptr;
  bool kopi = false;
  // A game played elsewhere is not taken from there: a copy of it, or another choice.
  while (!kopi) {
    valgt = &a.kendte.front();
    if (spoerg) valgt = co_await spoergOmFortsaettelse(f, a.kendte);
    if (valgt == nullptr || hold(valgt->gemNavn)) break;
    kopi = co_await spilKopi(f, *valgt, spoerg);
    if (!kopi && a.kendte.size() == 1) co_return std::nullopt;
  }
  if (valgt == nullptr) co_return std::nullopt;
  Laesning l = laesFil(valgt->gemNavn);
  if (!l.stand) {
    f(Tekstart::prosa) << "\n" << l.fejl << " Et nyt spil begynder.\n";
    co_return std::nullopt;
  }
  std::string navn = l.stand->spiller.navn;
  overtag(l);
  fortsaettelse_ = std::move(l.stand);
  if (kopi) {
    autogem_.reset();
    f(Tekstart::prosa) << "Kopien gemmes som \"" << autogemNavn(navn) << "\".\n";
  } else {
    brugAutogem(valgt->gemNavn, navn);
  }
  co_return navn;
}

forloeb::Forloeb<bool> Gemmer::spilKopi(fortaeller::Fortaeller& f, const autogemte::Kendt& kendt,
                                        bool spoerg) {
  const std::string hvem = kendt.spiller.empty() ? "Det spil" : kendt.spiller;
  f(fortaeller::Tekstart::prosa) << "\n"
                                 << hvem << " spilles lige nu et andet sted (\"" << kendt.gemNavn
                                 << "\"); det spil r\xf8res ikke herfra.\n";
  if (!spoerg) co_return true;
  std::optional<std::string> svar =
      co_await f.spoerg("Vil du spille en kopi af det (K) eller v\xe6lge en anden person (A)? ",
                        fortaeller::Linjeart::svar);
  const auto er = [&svar](char bogstav) {
    return svar && svar->size() == 1 && ((*svar)[0] | 0x20) == bogstav;
  };
  while (svar && !er('k') && !er('a')) {
    svar = co_await f.spoerg("Svar K eller A: ", fortaeller::Linjeart::svar);
  }
  co_return er('k');
}

bool Gemmer::hold(const std::string& gemNavn) {
  if (!mappe_ || (hold_ && holdtNavn_ == gemNavn)) return true;
  std::error_code ec;
  std::filesystem::create_directories(*mappe_, ec);
  platform::Hold ny;
  if (!ny.tag(fil(gemNavn))) return false;
  hold_ = std::move(ny);
  holdtNavn_ = gemNavn;
  return true;
}

forloeb::Forloeb<const autogemte::Kendt*> Gemmer::spoergOmFortsaettelse(
    fortaeller::Fortaeller& f, const std::vector<autogemte::Kendt>& kendte) const {
  const std::string tilbud =
      autogemte::tilbud(kendte, std::filesystem::file_time_type::clock::now());
  f.fortael(fortaeller::Tekstart::prosa, "\n");
  // The question below its list, and a row for a question that wraps in a narrow window.
  f.holdSammen(static_cast<int>(std::count(tilbud.begin(), tilbud.end(), '\n')) + 2);
  std::optional<std::string> svar = co_await f.spoerg(tilbud, fortaeller::Linjeart::jaNej);
  // A slip must not start a new game: whatever is neither a choice nor a no is asked again.
  while (svar && !autogemte::valg(*svar, kendte) && !autogemte::erNej(*svar)) {
    svar = co_await f.spoerg(
        kendte.size() == 1 ? "Svar Ja eller Nej: " : "Svar med et tal fra listen, Ja eller Nej: ",
        fortaeller::Linjeart::jaNej);
  }
  if (!svar || autogemte::erNej(*svar)) co_return nullptr;
  co_return &kendte[*autogemte::valg(*svar, kendte)];
}

void Gemmer::begynd(Spiller& spiller, bool& levende) {
  if (fortsaettelse_) {
    saetStand(*fortsaettelse_, verden_, spiller, levende);
    fortsaettelse_.reset();
  }
  begyndt_ = maerke(spiller, levende);
  sidstAutogemt_.reset();
  begyndtSpil_ = true;
}

void Gemmer::autogem(fortaeller::Fortaeller& f, const Spiller& spiller, bool levende) {
  // A game in which nothing happened must not replace the autosave of one in which much did.
  const Aendringsmaerke nu = maerke(spiller, levende);
  if (nu == begyndt_) return;
  if (const std::optional<std::string> fejl = skrivAutogem(spiller, tekst(spiller, levende))) {
    f.meldFejl("ruvovud: " + *fejl);
    return;
  }
  sidstAutogemt_ = nu;
  if (!flyttet_.empty()) {
    // Said wherever the game is played: the game went where the player would not look for it.
    if (f.harTilskuer()) {
      f.begyndRaekke();
    } else {
      f(fortaeller::Tekstart::prosa) << "\n";
    }
    f(fortaeller::Tekstart::prosa) << flyttet_;
    flyttet_.clear();
  } else if (f.harTilskuer()) {
    // Ctrl-C leaves the game's last row (the clock) without its line end.
    f.begyndRaekke();
    f(fortaeller::Tekstart::prosa) << "Dit spil er gemt og kan fortsaettes naeste gang.\n";
  }
}

void Gemmer::turBegynder(fortaeller::Fortaeller& f, const Spiller& spiller, bool levende) {
  if (f.kanLukkesUdenVarsel()) autogemStille(f, spiller, levende);
}

void Gemmer::autogemStille(fortaeller::Fortaeller& f, const Spiller& spiller, bool levende) {
  const Aendringsmaerke nu = maerke(spiller, levende);
  if (nu == begyndt_ || nu == sidstAutogemt_) return;
  if (const std::optional<std::string> fejl = skrivAutogem(spiller, tekst(spiller, levende))) {
    if (!autogemFejlVist_) f.meldFejl("ruvovud: " + *fejl);
    autogemFejlVist_ = true;
    return;
  }
  sidstAutogemt_ = nu;
  if (!flyttet_.empty()) f.meldFejl(flyttet_.substr(0, flyttet_.size() - 1));
  flyttet_.clear();
}

std::optional<std::string> Gemmer::skrivAutogem(const Spiller& spiller,
                                                const std::string& indhold) {
  if (!mappe_) {
    return "spillet kunne ikke gemmes: der er ingen mappe til gemte spil; saet RUVOVUD_GEMMER.";
  }
  try {
    skrivAutogemFil(spiller.hentNavn(), indhold);
    skrevet(indhold);
  } catch (const std::system_error& e) {
    const std::string& navn = autogemNavn(spiller.hentNavn());
    return "spillet kunne ikke gemmes i " + rens(fil(navn).string()) + ": " + aarsag(e) + ".";
  }
  return std::nullopt;
}

void Gemmer::skrivAutogemFil(const std::string& spillerNavn, const std::string& indhold) {
  autogemNavn(spillerNavn);
  std::filesystem::create_directories(*mappe_);
  // The autosave the game went on in holds what this game may not replace: a new one.
  if (!autogemErNyt_ && plads(*autogem_) == Plads::optaget) {
    const std::string optaget = *autogem_;
    autogem_.reset();
    flyttet_ = "Dit spil er gemt i \"" + autogemNavn(spillerNavn) + "\", for \"" + optaget +
               "\" holder et andet spil.\n";
  }
  // A name chosen as free is taken only while it still is: a game of the same character started
  // at the same moment may have taken it since, and its file stays as it wrote it.
  while (autogemErNyt_) {
    if (platform::skrivAtomiskSomNy(fil(*autogem_), indhold)) {
      autogemErNyt_ = false;
      return;
    }
    autogem_.reset();
    autogemNavn(spillerNavn);
  }
  platform::skrivAtomisk(fil(*autogem_), indhold);
}

const std::string& Gemmer::autogemNavn(const std::string& spillerNavn) {
  if (!autogem_ || autogemFor_ != spillerNavn) {
    // A name no file has yet. A name that cannot be looked up counts as free: writing takes it
    // only while no file has it, and fails with the reason where the folder cannot be reached.
    // A name held by a game that has not yet written it is taken too; the first free name is
    // held at once, so that no other game takes it before this one writes it.
    autogem_ = autogemte::ledigtNavn(spillerNavn, [this](const std::string& navn) {
      std::error_code ec;
      return std::filesystem::exists(fil(navn), ec) || !hold(navn);
    });
    autogemFor_ = spillerNavn;
    autogemErNyt_ = true;
  }
  return *autogem_;
}

void Gemmer::brugAutogem(const std::string& gemNavn, const std::string& spillerNavn) {
  autogem_ = gemNavn;
  autogemFor_ = spillerNavn;
  autogemErNyt_ = false;
}

Gemmer::Autogemte Gemmer::kendteAutogem() const {
  return kendte([](const std::string& navn) { return autogemte::erAutogem(navn); });
}

Gemmer::Autogemte Gemmer::kendte(const std::function<bool(const std::string&)>& medtag) const {
  Autogemte a;
  if (!mappe_) return a;
  std::filesystem::file_time_type fejlTid;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(*mappe_, ec), slut; !ec && it != slut;
       it.increment(ec)) {
    const std::optional<std::string> navn = autogemte::gemNavn(it->path());
    if (!navn || !medtag(*navn) || !navnetsFejl(*navn).empty()) continue;
    std::error_code tidFejl;
    const std::filesystem::file_time_type tid = it->last_write_time(tidFejl);
    const Laesning l = laesFil(*navn);
    if (l.stand) {
      const Spilstand& stand = *l.stand;
      a.kendte.push_back({*navn, stand.spiller.navn, stand.spiller.niveau, tid,
                          stand.spiller.erfaring,
                          verden_.rum()[stand.verden.aktueltRum]->hentOversigt(),
                          stand.identitet.spil, stand.identitet.revision});
    } else if (a.fejl.empty() || tid > fejlTid) {
      a.fejl = l.fejl;
      fejlTid = tid;
    }
  }
  autogemte::nyesteFoerst(a.kendte);
  return a;
}

std::string Gemmer::oversigt() const {
  const Autogemte a = kendte([](const std::string&) { return true; });
  if (a.kendte.empty()) return "Der er ingen gemte spil af denne verden.\n";
  const auto nu = std::filesystem::file_time_type::clock::now();
  std::string tekst = "Gemte spil af denne verden, det nyeste f\xf8rst (hent <navn>):\n";
  for (const autogemte::Kendt& k : a.kendte) {
    tekst += "  " + k.gemNavn + ": " + (k.spiller.empty() ? "(uden navn)" : k.spiller) +
             " p\xe5 niveau " + std::to_string(k.niveau) + ", " + std::to_string(k.erfaring) +
             " EP, " + k.rum + ", " + autogemte::sidenDa(k.tid, nu) + "\n";
  }
  return tekst;
}

std::string Gemmer::navnUansetStoerrelse(const std::string& navn) const {
  const auto smaat = [](std::string t) {
    // Latin-1: A-Z and the capitals from 0xC0 to 0xDE (but the sign at 0xD7) lie 0x20 below
    // their small letters.
    for (char& c : t) {
      const auto b = static_cast<unsigned char>(c);
      if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        c = static_cast<char>(b + 0x20);
      }
    }
    return t;
  };
  std::error_code ec;
  if (!mappe_ || !navnetsFejl(navn).empty() || std::filesystem::exists(fil(navn), ec)) {
    return navn;
  }
  std::vector<std::string> ens;
  for (std::filesystem::directory_iterator it(*mappe_, ec), slut; !ec && it != slut;
       it.increment(ec)) {
    const std::optional<std::string> n = autogemte::gemNavn(it->path());
    if (n && smaat(*n) == smaat(navn)) ens.push_back(*n);
  }
  return ens.size() == 1 ? ens.front() : navn;
}

std::string Gemmer::tekst(const Spiller& spiller, bool levende) const {
  const Identitet naeste{identitet_.spil, identitet_.revision + 1, identitet_.foelger};
  return gem::skriv(verden_, spiller, levende, digest_, &naeste);
}

std::filesystem::path Gemmer::fil(const std::string& navn) const {
  return *mappe_ / filnavn(navn);
}

Laesning Gemmer::laesFil(const std::string& navn) const {
  if (!mappe_) return {std::nullopt, "Der er ingen mappe med gemte spil; saet RUVOVUD_GEMMER."};
  const std::filesystem::path sti = fil(navn);
  const std::string kanIkke = navn + kEndelse + " kan ikke hentes: ";
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(sti, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    return {std::nullopt, "Der er intet gemt spil ved navn \"" + navn + "\"."};
  }
  if (ec) return {std::nullopt, kanIkke + fejlaarsag(ec) + "."};
  if (!std::filesystem::is_regular_file(status)) {
    return {std::nullopt, kanIkke + "det er ikke en almindelig fil."};
  }
  const std::uintmax_t stoerrelse = std::filesystem::file_size(sti, ec);
  if (ec || stoerrelse > kMaxStoerrelse) return {std::nullopt, kanIkke + "filen er for stor."};
  std::ifstream ind(sti, std::ios::binary);
  if (!ind) return {std::nullopt, kanIkke + "filen kan ikke aabnes."};
  const std::string indhold{std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
  Laesning l = laes(indhold, verden_, digest_);
  l.aftryk = sha256(indhold);
  if (!l.stand) l.fejl = kanIkke + rens(l.fejl) + ". Intet er aendret.";
  return l;
}

}  // namespace gem
