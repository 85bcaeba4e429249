#include "Spilloekke.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Afslutning.h"
#include "Besked.h"
#include "Felt.h"
#include "Kommandoer.h"
#include "Spiller.h"
#include "Terning.h"
#include "Ting.h"
#include "Vaesen.h"
#include "Verden.h"
#include "gem/Gemning.h"

using fortaeller::Tekstart;

namespace {

const char* const kSeparator =
    ">------------------------------------------------------------------------------<";
// An empty word slot, and the argument of a command that was given none.
const std::string kTomtOrd = " ";
const std::string kIntetArgument = "<";

// One equipment line of the information screen; an empty slot reads "Ingen ting".
void udsUdstyr(fortaeller::Fortaeller::Stykke& boks, const char* label,
               Ting* (Vaesen::*slot)() const, const Vaesen* v) {
  boks << label;
  try {
    boks << (v->*slot)()->hentNavn() << "\n";
  } catch (const Besked& b) {
    boks << b.tekst << "\n";
  }
}

}  // namespace

Spilloekke::Spilloekke(fortaeller::Fortaeller& f, Verden* v, Spiller* sP, gem::Gemmer* gemmer,
                       std::optional<std::string> afslutning)
    : f_(f),
      v_(v),
      sP_(sP),
      gemmer_(gemmer),
      raad_(f),
      afslutning_(std::move(afslutning)),
      komando(antalTegn, '#') {}

forloeb::Forloeb<> Spilloekke::spil() {
  begynd();
  // Not awaited in the loop's condition, which GCC's coroutines do not resume into soundly.
  bool videre = true;
  while (videre) videre = co_await tur();
}

void Spilloekke::begynd() {
  if (gemmer_ != nullptr) gemmer_->begynd(*sP_, LEVENDE);
  f_.ryd();
  v_->aktuelleFelt()->udsBeskrivelse(f_);
}

forloeb::Forloeb<bool> Spilloekke::tur() {
  if (!LEVENDE) genfoedsel();
  f_(Tekstart::separator) << "\n" << kSeparator;
  visRummetsIndhold();
  if (gemmer_ != nullptr) gemmer_->turBegynder(f_, *sP_, LEVENDE);
  co_await indLaes(ord_);
  f_.ryd();
  const bool videre = co_await fortolk(ord_, v_);
  if (videre) co_return true;
  if (gemmer_ != nullptr) gemmer_->autogem(f_, *sP_, LEVENDE);
  co_return false;
}

void Spilloekke::visRummetsIndhold() const {
  const Felt& felt = *v_->aktuelleFelt();
  felt.udsUdgange(f_);
  f_.fortael(Tekstart::udgange, "\n");
  felt.udsNpc(f_);
  felt.udsVaesen(f_);
  felt.udsTing(f_);
}

void Spilloekke::genfoedsel() {
  // A world without a heaven room sends the dead back to where the game began.
  v_->aFelt = v_->himlen() != nullptr ? v_->himlen() : v_->startFelt();
  f_.ryd();
  v_->aktuelleFelt()->udsBeskrivelse(f_);
  sP_->setLiv(1);
  sP_->setMod(75);
  if (sP_->hentNiveau() > 1) {
    const double siden =
        static_cast<double>(sP_->hentErfaring()) - sP_->hentErfaringTilSidsteNiveau();
    const int ep = static_cast<int>(siden / 100.0 * 50.0);
    // The description does not end its line; at a terminal the loss reads apart from it.
    f_.begyndRaekke();
    f_(Tekstart::prosa) << "Du har mistet: " << ep << " EP";
    sP_->fradelErf(ep);
  }
  if (v_->aktuelleFelt() == v_->himlen()) raad_.genfoedtIHimlen();
  LEVENDE = true;
}

// --- Game time ---

void Spilloekke::tik() {
  v_->tik(sP_->hentNiveau());
  sP_->tik();
  if (!v_->aktuelleFelt()->tik(f_, sP_)) {
    f_(Tekstart::prosa) << "\nDu er doed! for at komme op til gud skal du trykke paa <enter>\n";
    f_.pause();
    LEVENDE = false;
  }
}

void Spilloekke::flytTik() {
  for (int i = 0; i < 20; ++i) v_->tik(sP_->hentNiveau());
  sP_->flytTik();
}

// --- The command line ---

forloeb::Forloeb<> Spilloekke::indLaes(Ord& ord) {
  std::fill(komando.begin(), komando.end(), '#');
  for (int k = 0; k < antalOrd; ++k) ord[k] = kTomtOrd;
  f_(Tekstart::prompt) << "\n" << sP_->hentLiv() << "/" << sP_->hentMaxLiv() << ">";
  const bool laest = co_await laesKomando();
  if (!laest) {
    // The end of input ends the game as the quit command does.
    ord[0] = kommandoer::ordFor(&Spilloekke::slut);
    ord[1] = kIntetArgument;
    co_return;
  }
  const Positioner d_ = findPositioner();
  const int slut = delIOrd(d_, ord);
  ord[1] = kIntetArgument;
  for (int j = d_[0] + 1; j < slut; ++j) tilfoej(ord[1], kIntetArgument, komando[j]);
}

forloeb::Forloeb<bool> Spilloekke::laesKomando() {
  const std::optional<std::string> linje = co_await f_.laesLinje(fortaeller::Linjeart::kommando);
  if (!linje) co_return false;
  // The rest of a line too long for the buffer is dropped.
  laengde_ = std::min(linje->size(), komando.size() - 1);
  std::copy_n(linje->begin(), laengde_, komando.begin());
  komando[laengde_] = '\0';
  co_return true;
}

Spilloekke::Positioner Spilloekke::findPositioner() const {
  // The positions of the blanks, then of the line's end. A typed '#' is taken for the end of the
  // line, one position early, so the character before it is lost too.
  Positioner d_{};
  std::size_t antal = 0;
  for (int i = 0; i < antalTegn; ++i) {
    if (komando[i] == ' ' && antal < d_.size()) d_[antal++] = i;
    if (komando[i] == '#') {
      if (antal < d_.size()) d_[antal++] = i - 1;
      return d_;
    }
  }
  // A line that fills the buffer leaves no '#' behind its end; its end is still its end.
  if (antal < d_.size()) d_[antal] = static_cast<int>(laengde_);
  return d_;
}

int Spilloekke::delIOrd(const Positioner& d_, Ord& ord) const {
  // Slot k receives the text up to position d_[k]; a position of 0 marks an unused slot.
  int i = 0;
  for (int k = 0; k < kAntalOrd; ++k) {
    if (d_[k] == 0) continue;
    if (i < antalTegn && komando[i] == ' ') ++i;
    for (; i < d_[k]; ++i) {
      if (i == 0) {
        ord[k] = std::string(1, komando[0]);
      } else {
        tilfoej(ord[k], kTomtOrd, komando[i]);
      }
    }
  }
  return i;
}

void Spilloekke::tilfoej(std::string& ord, const std::string& tomt, char tegn) {
  if (ord == tomt) {
    ord = std::string(1, tegn);
  } else {
    ord += tegn;
  }
}

forloeb::Forloeb<bool> Spilloekke::fortolk(Ord& ord, Verden*) {
  const std::string& c = ord[0];
  const std::string& arg = ord[1];
  const kommandoer::Kommando* kommando = kommandoer::find(c, gemmer_ != nullptr);
  try {
    if (kommando != nullptr && kommando->handling.venter()) {
      co_return co_await kommando->handling.vent(*this, arg);
    }
    if (kommando != nullptr) co_return kommando->handling.straks(*this, arg);
    if (c != kTomtOrd) raad_.ukendtOrd(c, arg, *v_->aktuelleFelt(), v_->npcer());
  } catch (const Besked& b) {
    f_.fortael(Tekstart::prosa, b.tekst);
    // Only the item lookups of "b" and "u" fail with a message of their own.
    raad_.tingIkkeFundet(c, arg, *v_->aktuelleFelt());
  }
  co_return true;
}

// --- The commands ---

bool Spilloekke::slut(const std::string&) {
  f_(Tekstart::prosa) << "Tak for denne gang haaber du vil spille igen!\n\n";
  sP_->slutUdsTik(f_);
  f_.fortael(Tekstart::prosa, "\n");
  sP_->udsTik(f_);
  f_.pause();
  return false;
}

bool Spilloekke::hjaelp(const std::string&) {
  {
    auto boks = f_(Tekstart::boks);
    for (const std::string& linje : kommandoer::hjaelpeboks()) boks << linje << "\n";
  }
  raad_.hjaelpVist();
  return true;
}

bool Spilloekke::klokken(const std::string&) {
  sP_->udsTik(f_);
  return true;
}

bool Spilloekke::erfaringsgave(const std::string&) {
  sP_->tildelErf(f_, 500);
  return true;
}

bool Spilloekke::livsgave(const std::string&) {
  sP_->plusmaxLiv(10);
  sP_->plusLiv(10);
  return true;
}

bool Spilloekke::stat(const std::string&) {
  udskrivStats(sP_);
  return true;
}

bool Spilloekke::gem(const std::string& navn) {
  f_.fortael(Tekstart::prosa, gemmer_->gem(navn == kIntetArgument ? "" : navn, *sP_, LEVENDE));
  return true;
}

bool Spilloekke::hent(const std::string& argument) {
  const std::string navn = argument == kIntetArgument ? "" : argument;
  // A player who watches need not remember how a save's name was spelt; a script gets exactly
  // what it names.
  const std::string gemt = f_.harTilskuer() ? gemmer_->navnUansetStoerrelse(navn) : navn;
  f_.fortael(Tekstart::prosa, gemmer_->hent(gemt, *sP_, LEVENDE));
  raad_.stedVist(*v_->aktuelleFelt());
  return true;
}

bool Spilloekke::gemte(const std::string&) {
  f_.fortael(Tekstart::liste, gemmer_->oversigt());
  return true;
}

bool Spilloekke::alleKommandoer(const std::string&) {
  raad_.alleKommandoer();
  return true;
}

bool Spilloekke::terningTest(const std::string&) {
  std::array<int, 21> ar{};
  for (int i = 0; i < 2000; ++i) {
    const Terning te(v_->terninger());
    ++ar[te.slaa(20)];
  }
  auto liste = f_(Tekstart::liste);
  for (int nt = 0; nt <= 20; ++nt) {
    liste << nt << " : " << ar[nt] << " | % " << ar[nt] / 2000.0 * 100.0 << "\n";
  }
  return true;
}

void Spilloekke::intetHer() const {
  // A command that finds nothing of its kind in the room shows the room instead.
  v_->aktuelleFelt()->udsBeskrivelse(f_);
}

bool Spilloekke::flyt(const std::string& retning) {
  Felt* foer = v_->aktuelleFelt();
  tik();
  v_->flyt(f_, retning);
  v_->aktuelleFelt()->udsBeskrivelse(f_);
  if (v_->aktuelleFelt() != foer) {
    flytTik();
  } else {
    raad_.udgangIkkeFundet(retning, *foer);
  }
  if (sP_->hentMod() <= 0) {
    f_(Tekstart::prosa) << "oohh jamer og klage, jeg kan ikke klare mere\n";
    LEVENDE = false;
    f_.pause();
  }
  return true;
}

// The reborn have one life point, and the world clock may have filled the rooms at heaven's door
// while they lay there: a prayer carries them past those rooms, in no time, so that no monster the
// clock placed meanwhile gets a blow at them on the way to a place to rest.
bool Spilloekke::bed(const std::string&) {
  if (v_->aktuelleFelt() != v_->himlen()) {
    f_(Tekstart::prosa) << "Du kan kun bede dig ud af himlen.\n";
  } else if (!v_->tilNaermesteUdenMonstre()) {
    f_(Tekstart::prosa) << "Alle veje fra himlen er fulde af monstre; hvil dig her.\n";
  } else {
    f_(Tekstart::prosa) << "Du beder, og et lys f\xf8rer dig uden om monstrene.\n";
    v_->aktuelleFelt()->udsBeskrivelse(f_);
  }
  return true;
}

bool Spilloekke::se(const std::string& art) {
  if (art == " ") {
    v_->aktuelleFelt()->udsBeskrivelse(f_);
  } else {
    Vaesen* v = v_->aktuelleFelt()->findVaesen(art);
    if (v == nullptr) {
      intetHer();
      raad_.monsterIkkeFundet(kommandoer::ordFor(&Spilloekke::se), art, *v_->aktuelleFelt());
      return true;
    }
    udskrivStats(v);
  }
  return true;
}

bool Spilloekke::brug(const std::string& navn) {
  tik();
  Felt* felt = v_->aktuelleFelt();
  const Ting* fundet = felt->findTing(navn);
  if (fundet == nullptr) {
    intetHer();
    raad_.tingIkkeFundet(kommandoer::ordFor(&Spilloekke::brug), navn, *felt);
    return true;
  }
  const int type = fundet->hentType();
  Ting* lagtFra = nullptr;
  switch (type) {
    case Ting::kAlmindelig:
      sP_->brugTing(f_, felt->findTing(navn));
      return true;
    case Ting::kVaaben:
      if (sP_->vaaben_) lagtFra = sP_->hentHoejre();
      break;
    case Ting::kRustning:
      if (sP_->rustning_) lagtFra = sP_->hentKrop();
      break;
    case Ting::kSkjold:
      if (sP_->skjold_) lagtFra = sP_->hentVenstre();
      break;
    default:
      return true;
  }
  if (lagtFra != nullptr) felt->indsaetTing(lagtFra);
  Ting* taget = felt->findTing(navn);
  sP_->brugTing(f_, taget);
  felt->fjernTing(felt->findTing(navn));
  raad_.tingTagetOp(*taget, lagtFra);
  return true;
}

bool Spilloekke::angrib(const std::string& art) {
  Felt* felt = v_->aktuelleFelt();
  Vaesen* maal = felt->findVaesen(art);
  if (maal == nullptr) {
    intetHer();
    raad_.monsterIkkeFundet(kommandoer::ordFor(&Spilloekke::angrib), art, *felt);
    return true;
  }
  if (!sP_->angrib(f_, maal)) felt->draebMon(f_, felt->findVaesen(art));
  tik();
  return true;
}

bool Spilloekke::undersoeg(const std::string& navn) {
  tik();
  const Ting* ting = v_->aktuelleFelt()->findTing(navn);
  if (ting == nullptr) {
    intetHer();
    raad_.tingIkkeFundet(kommandoer::ordFor(&Spilloekke::undersoeg), navn, *v_->aktuelleFelt());
    return true;
  }
  f_.fortael(Tekstart::prosa, ting->hentBeskrivelse());
  return true;
}

bool Spilloekke::tal(const std::string& navn) {
  f_(Tekstart::prosa) << "hej " << navn << ".";
  Felt* felt = v_->aktuelleFelt();
  const int loesteFoer = v_->opgaver().loeste;
  felt->tal(f_, navn, sP_);
  if (!felt->findesNpc(navn))
    raad_.personIkkeFundet(kommandoer::ordFor(&Spilloekke::tal), navn, felt->npcer());
  tik();
  const Verden::Opgaver efter = v_->opgaver();
  // Told after the turn's time has passed, so the time it names is never none.
  if (LEVENDE && efter.loeste > loesteFoer && efter.loeste == efter.alle)
    afslutning::skriv(f_, afslutning_, *sP_, efter.alle);
  return true;
}

bool Spilloekke::find(const std::string& navn) {
  if (!v_->find(f_, navn))
    raad_.personIkkeFundet(kommandoer::ordFor(&Spilloekke::find), navn, v_->npcer());
  return true;
}

forloeb::Forloeb<bool> Spilloekke::hvil(std::string) {
  const int foer = sP_->hentTik();
  if (v_->aktuelleFelt()->erDerVaesner()) {
    f_(Tekstart::prosa) << "Du kan ikke hvile naa der er monstre i naerheden!\n";
  } else {
    const bool monsterKom = co_await v_->hvil(f_, sP_);
    const int minutter = sP_->hentTik() - foer;
    const std::optional<std::string>& svar = v_->aktuelleFelt()->hvileSvar();
    if (svar && minutter == 0) raad_.hvileAfslaaet(*svar);
    // The newcomer strikes at once.
    if (monsterKom) tik();
    if (LEVENDE) raad_.hvilSlut(minutter, monsterKom, sP_->hentLiv(), sP_->hentMaxLiv());
  }
  for (int t = foer; t < sP_->hentTik(); ++t) v_->tik(sP_->hentNiveau());
  co_return true;
}

void Spilloekke::udskrivStats(Vaesen* v) const {
  const bool spiller = v == sP_;
  auto boks = f_(Tekstart::boks);
  boks << "******************* info *******************\n";
  if (spiller) boks << "Navn       : " << sP_->hentNavn() << "\n";
  boks << "Art        : " << v->hentArt() << "\n";
  if (spiller) {
    boks << "Niveau     : " << sP_->hentNiveau() << "\n"
         << "Erfaring   : " << sP_->hentErfaring() << "/" << sP_->hentErfaringTilNaeste() << "\n"
         << "Liv        : " << sP_->hentLiv() << "/" << sP_->hentMaxLiv() << "\n"
         << "Mod        : " << sP_->hentMod() << "/" << sP_->hentMaxMod() << "\n"
         << "THAC0      : " << sP_->hentThaco() << "\n"
         << "Ac-base    : " << sP_->hentAc() << " AC-MOD: " << sP_->hentAcMod() << "\n"
         << "Skade      : " << sP_->hentMinSkade() << "-" << sP_->hentMaxSkade() << "\n";
  } else {
    boks << "Tilstand   : " << v->tilstand() << " " << v->hentLiv() << "/" << v->hentMaxLiv()
         << "\n";
    boks << "Sandsynlig : ";
    if (v->hentNiveau() < sP_->hentNiveau()) {
      boks << "Stor mulighed for at vinde! ";
    } else if (v->hentNiveau() > sP_->hentNiveau()) {
      boks << " Der er stor mulighed for at doe!";
    } else {
      boks << "Du kunne muligvis vinde!";
    }
    boks << "\n";
  }
  boks << "****************** udstyr ******************\n";
  udsUdstyr(boks, "h\xf8jre h\xe5nd     : ", &Vaesen::hentHoejre, v);
  udsUdstyr(boks, "rustning       : ", &Vaesen::hentKrop, v);
  udsUdstyr(boks, "venstre h\xe5nd   : ", &Vaesen::hentVenstre, v);
  boks << "*******************************************\n";
}
