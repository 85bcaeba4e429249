// Plays the game automatically through its standard input and output, to measure the balance of
// a world: it follows the persons' tasks in the order of the person file, walks with "find" and
// the map, fights what each task asks, rests in safe rooms when hurt and takes up better weapons
// when it finds them. Prints one table row per seed, and on standard error why each task it did
// not complete failed; a failed task does not stop it trying the next.
//
//   ruvovud-autospil [--verden MAPPE] <ruvovud executable> <first seed> <last seed> [max commands]
//
// The world is found as the game finds it, and the game is started on that world; a game named
// without a folder is looked for on PATH, as a shell would. The exit status
// is 0 when every seed completed every task; 1 when one did not, or the world has no start room,
// or the game cannot be run; 2 when the command line cannot be used or no world is found. So a
// test can require that the world plays through. No seed gets more than the given number of
// commands.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Datafil.h"
#include "Felt.h"
#include "Tegnsaet.h"
#include "Verden.h"
#include "Verdensmappe.h"
#include "Version.h"
#include "forsider/Udskrift.h"
#include "fortaeller/Manuskript.h"
#include "gem/Fejlaarsag.h"
#include "tjek/Udgangsstatus.h"

namespace {

// --- The game as a child process ---

class Spil {
 public:
  // Starts `program` on the world in the folder `verden`, saving its games in `gemmer`.
  Spil(const std::string& program, const std::string& verden, const std::string& gemmer,
       unsigned seed) {
    int ind[2];
    int ud[2];
    // Closed by a successful exec; a failed one sends its errno through it instead.
    int execFejl[2];
    if (pipe(ind) != 0 || pipe(ud) != 0 || pipe2(execFejl, O_CLOEXEC) != 0) {
      throw std::runtime_error(
          udskrift::ord("kan ikke \xe5"
                        "bne r\xf8r til spillet"));
    }
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("kan ikke starte spillet som ny proces");
    if (pid_ == 0) {
      dup2(ind[0], STDIN_FILENO);
      dup2(ud[1], STDOUT_FILENO);
      close(ind[1]);
      close(ud[0]);
      close(execFejl[0]);
      const std::string froe = std::to_string(seed);
      setenv("RUVOVUD_SEED", froe.c_str(), 1);
      setenv("RUVOVUD_GEMMER", gemmer.c_str(), 1);
      execlp(program.c_str(), program.c_str(), "--verden", verden.c_str(),
             static_cast<char*>(nullptr));
      const int fejl = errno;
      [[maybe_unused]] const ssize_t skrevet = write(execFejl[1], &fejl, sizeof fejl);
      _exit(127);
    }
    close(ind[0]);
    close(ud[1]);
    close(execFejl[1]);
    til_ = ind[1];
    fra_ = ud[0];
    int fejl = 0;
    const ssize_t n = read(execFejl[0], &fejl, sizeof fejl);
    close(execFejl[0]);
    if (n == static_cast<ssize_t>(sizeof fejl)) {
      lukOgVent();
      throw KanIkkeKoere(udskrift::ord("kan ikke k\xf8re ") + program + ": " +
                         gem::fejlaarsag(std::error_code(fejl, std::generic_category())));
    }
  }
  Spil(const Spil&) = delete;
  Spil& operator=(const Spil&) = delete;
  ~Spil() { lukOgVent(); }

  // The program could not be started at all: no seed can do better.
  struct KanIkkeKoere : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Sends one line and returns everything the game writes until it waits for input again.
  std::string send(const std::string& linje) {
    const std::string data = linje + "\n";
    if (write(til_, data.data(), data.size()) != static_cast<ssize_t>(data.size())) {
      throw std::runtime_error(udskrift::ord("spillet holdt op med at l\xe6se"));
    }
    return laesTilVenter();
  }

  std::string laesTilVenter() {
    std::string svar;
    char blok[4096];
    while (!venter(svar)) {
      pollfd p{fra_, POLLIN, 0};
      if (poll(&p, 1, 10000) <= 0) throw std::runtime_error("spillet svarer ikke");
      const ssize_t n = read(fra_, blok, sizeof blok);
      if (n <= 0) throw std::runtime_error("spillet sluttede");
      svar.append(blok, static_cast<std::size_t>(n));
    }
    return svar;
  }

 private:
  // The game waits after its prompt "liv/max>", the rest question, or the name question.
  static bool venter(const std::string& t) {
    if (t.ends_with("(Ja/Nej)? ") || t.ends_with("vaere: ")) return true;
    if (!t.ends_with(">")) return false;
    const std::size_t start = t.find_last_of('\n') + 1;
    const std::string sidste = t.substr(start, t.size() - 1 - start);
    const std::size_t skraa = sidste.find('/');
    if (skraa == std::string::npos) return false;
    return sidste.find_first_not_of("-0123456789/") == std::string::npos;
  }

  // At the end of its input the game saves and quits as it does for a player; a game that does
  // not end is stopped.
  void lukOgVent() {
    close(til_);
    if (!slutter()) kill(pid_, SIGKILL);
    close(fra_);
    waitpid(pid_, nullptr, 0);
  }

  // Reads what the game still writes, until it closes its output.
  bool slutter() {
    char blok[4096];
    for (;;) {
      pollfd p{fra_, POLLIN, 0};
      if (poll(&p, 1, 10000) <= 0) return false;
      const ssize_t n = read(fra_, blok, sizeof blok);
      if (n <= 0) return n == 0;
    }
  }

  pid_t pid_;
  int til_;
  int fra_;
};

// The robot's games save as any game does, and a game stopped in the middle of its autosave
// leaves a temporary file behind: they save in a folder of the robot's own, removed at the end,
// never among the player's saves.
class EgenGemmemappe {
 public:
  EgenGemmemappe() {
    std::string skabelon =
        (std::filesystem::temp_directory_path() / "ruvovud-autospil-XXXXXX").string();
    if (mkdtemp(skabelon.data()) == nullptr) {
      throw std::runtime_error("kan ikke oprette en mappe til robottens gemte spil");
    }
    sti_ = skabelon;
  }
  EgenGemmemappe(const EgenGemmemappe&) = delete;
  EgenGemmemappe& operator=(const EgenGemmemappe&) = delete;
  ~EgenGemmemappe() {
    std::error_code fejl;
    std::filesystem::remove_all(sti_, fejl);
  }
  const std::string& sti() const { return sti_; }

 private:
  std::string sti_;
};

// --- What the player knows of the world: the data files ---

struct Opgave {
  std::string person;
  int personRum;
  std::string monster;
  int monsterRum;
  std::string besked1;
};

struct Kort {
  // Only to read the world: its monsters' first rolls are never used.
  std::unique_ptr<Terningmotor> terninger = std::make_unique<Terningmotor>();
  std::unique_ptr<Verden> verden;
  std::map<const Felt*, int> idAf;
  std::vector<Opgave> opgaver;
};

Kort laesKort(const std::filesystem::path& datMappe) {
  Kort kort;
  fortaeller::Stille stille;
  kort.verden = Verden::fraMappe(stille, *kort.terninger, datMappe.string());
  const Katalog<Felt>& rum = kort.verden->rum();
  for (std::size_t i = rum.stoerrelse(); i-- > 0;) kort.idAf[rum[i]] = rum.id(i);
  laesLinjer((datMappe / "npc.csv").string(), 9, [&](const Linje& l) {
    if (!l.harFelter(9)) return;
    // A task only where the game places the person: its monster, the monster's room and its own
    // room must all exist.
    const Vaesen* m = kort.verden->monstre().find(l.tal(2));
    if (m == nullptr || rum.find(l.tal(3)) == nullptr || rum.find(l.tal(1)) == nullptr) return;
    kort.opgaver.push_back({l.tekst(0), l.tal(1), m->hentArt(), l.tal(3), l.tekst(4)});
  });
  return kort;
}

// A name as a person types it: without the blanks a data file may hold around it.
std::string somSkrevet(const std::string& navn) {
  const std::size_t fra = navn.find_first_not_of(" \t");
  if (fra == std::string::npos) return {};
  return navn.substr(fra, navn.find_last_not_of(" \t") - fra + 1);
}

// The directions of a shortest way from `fra` to the first room that `maal` accepts.
template <typename Maal>
std::optional<std::vector<int>> vej(Felt* fra, Maal maal) {
  std::map<Felt*, std::pair<Felt*, int>> forrige{{fra, {nullptr, -1}}};
  std::deque<Felt*> koe{fra};
  while (!koe.empty()) {
    Felt* f = koe.front();
    koe.pop_front();
    if (maal(f)) {
      std::vector<int> retninger;
      for (Felt* r = f; r != fra; r = forrige[r].first) retninger.push_back(forrige[r].second);
      std::reverse(retninger.begin(), retninger.end());
      return retninger;
    }
    for (int d = 0; d < Felt::kRetninger; ++d) {
      Felt* n = f->udgang(d);
      if (n != f && forrige.emplace(n, std::make_pair(f, d)).second) koe.push_back(n);
    }
  }
  return std::nullopt;
}

// --- The player ---

// A task not completed, and why.
struct Mislykket {
  const Opgave* opgave;
  std::string grund;
};

struct Resultat {
  int kommandoer = 0;
  int niveau = 1;
  int doedsfald = 0;
  int opgaver = 0;
  // The command count at which levels 2, 5 and 10 were reached; none when never.
  std::map<int, int> niveauEfter;
  std::vector<Mislykket> mislykkede;
};

class Robot {
 public:
  Robot(Kort& kort, Spil& spil, int maxKommandoer)
      : kort_(kort), spil_(spil), maxKommandoer_(maxKommandoer) {
    const Katalog<Vaesen>& monstre = kort_.verden->monstre();
    for (std::size_t i = 0; i < monstre.stoerrelse(); ++i) {
      niveauAf_.try_emplace(monstre[i]->hentArt(), monstre[i]->hentNiveau());
    }
  }

  Resultat spil() {
    spil_.laesTilVenter();
    laes(spil_.send("Robot"));
    her_ = kort_.verden->startFelt();
    for (const Opgave& o : kort_.opgaver) {
      if (!tid()) {
        resultat_.mislykkede.push_back({&o,
                                        "ikke fors\xf8gt: gr\xe6nsen for kommandoer var n\xe5"
                                        "et"});
        continue;
      }
      const int doedsfald = resultat_.doedsfald;
      std::optional<std::string> grund;
      try {
        grund = loesOpgave(o);
      } catch (const TidenErGaaet&) {
        grund = graensenNaaet();
      }
      if (!grund) {
        ++resultat_.opgaver;
        continue;
      }
      const int doede = resultat_.doedsfald - doedsfald;
      if (doede > 0) {
        *grund +=
            "; spilleren d\xf8"
            "de " +
            std::to_string(doede) + (doede == 1 ? " gang" : " gange");
      }
      resultat_.mislykkede.push_back({&o, *grund});
    }
    return resultat_;
  }

 private:
  static constexpr int kForsoeg = 40;

  // Nothing when the task was completed, else why not.
  std::optional<std::string> loesOpgave(const Opgave& o) {
    Felt* monsterRum = kort_.verden->rum().find(o.monsterRum);
    Felt* personRum = kort_.verden->rum().find(o.personRum);
    if (!kanNaas(monsterRum)) {
      return o.monster + " i rum " + std::to_string(o.monsterRum) +
             " kan ikke n\xe5s fra startrummet eller himlen";
    }
    if (!kanNaas(personRum)) {
      return o.person + " i rum " + std::to_string(o.personRum) +
             " kan ikke n\xe5s fra startrummet eller himlen";
    }
    bool monsteretSaas = false;
    for (int forsoeg = 0; forsoeg < kForsoeg && tid(); ++forsoeg) {
      if (!gaaTil(monsterRum)) return vejenTil(o.monsterRum);
      while (her_ == monsterRum && monstre_.count(o.monster) != 0 && tid()) {
        monsteretSaas = true;
        if (saaret(40)) {
          hvilISikkerhed();
          break;
        }
        kommando("a " + somSkrevet(o.monster));
      }
      if (her_ != monsterRum || monstre_.count(o.monster) != 0) continue;
      if (!gaaTilPerson(o.person, personRum)) return vejenTil(o.personRum);
      const std::string skrevet = somSkrevet(o.person);
      const std::string svar = kommando("tal " + skrevet);
      // A person who does not answer was not reached: a player types the name without the blanks
      // the data file may hold around it.
      if (svar.find("\n" + o.person + ": ") == std::string::npos) {
        return "\"tal " + skrevet + "\" fik intet svar fra \"" + o.person + "\"" +
               (skrevet != o.person ? ", hvis navn har blanktegn foran eller bagved i npc.csv"
                                    : "");
      }
      if (svar.find(o.person + ": " + o.besked1) == std::string::npos) return std::nullopt;
      if (!monsteretSaas) {
        return o.monster + " stod ikke i rum " + std::to_string(o.monsterRum) + ", og " + o.person +
               " takkede ikke";
      }
    }
    return tid() ? "gav op efter " + std::to_string(kForsoeg) + " fors\xf8g" : graensenNaaet();
  }

  std::string graensenNaaet() const {
    return "gr\xe6nsen p\xe5 " + std::to_string(maxKommandoer_) +
           " kommandoer n\xe5"
           "edes midt i den";
  }

  // Whether a player can walk to `rum` from where a game begins or the dead wake.
  bool kanNaas(Felt* rum) const {
    auto erMaal = [rum](Felt* f) { return f == rum; };
    Felt* himlen = kort_.verden->himlen();
    return vej(kort_.verden->startFelt(), erMaal) || (himlen != nullptr && vej(himlen, erMaal));
  }

  // Why the way to a room was lost halfway.
  std::string vejenTil(int rumId) const {
    if (!tid()) return graensenNaaet();
    if (saaret(30)) return "s\xe5ret og uden vej til et sikkert rum at hvile i";
    return "fandt ingen vej til rum " + std::to_string(rumId);
  }

  bool tid() const { return resultat_.kommandoer < maxKommandoer_; }
  bool saaret(int procent) const {
    return static_cast<long long>(liv_) * 100 < static_cast<long long>(maxLiv_) * procent;
  }

  bool gaaTilPerson(const std::string& navn, Felt* rum) {
    // Ask the way as a player would, then walk it; the map takes over when the way is lost.
    const std::string svar = kommando("find " + somSkrevet(navn));
    std::size_t pil = 0;
    while ((pil = svar.find("-> ", pil)) != std::string::npos && her_ != rum) {
      pil += 3;
      const std::string ord = svar.substr(pil, svar.find(' ', pil) - pil);
      if (!gaa(ord) || doede_) break;
    }
    return gaaTil(rum);
  }

  bool gaaTil(Felt* maal) {
    while (her_ != maal && tid()) {
      if (saaret(30)) {
        if (!hvilISikkerhed()) return false;
        continue;
      }
      const auto retninger = vej(her_, [maal](Felt* f) { return f == maal; });
      if (!retninger || retninger->empty()) return false;
      gaa(Felt::kRetningsOrd[retninger->front()]);
    }
    return her_ == maal;
  }

  bool gaa(const std::string& retning) {
    Felt* maal = nullptr;
    for (int d = 0; d < Felt::kRetninger; ++d) {
      if (retning == Felt::kRetningsOrd[d]) maal = her_->udgang(d);
    }
    if (maal == nullptr) return false;
    her_ = maal;
    kommando("g " + retning);
    jagLetBytte();
    return true;
  }

  // Monsters below the player's level are worth their experience and courage on the way.
  void jagLetBytte() {
    while (tid() && !doede_ && !saaret(50)) {
      const auto bytte = std::find_if(monstre_.begin(), monstre_.end(), [this](const auto& m) {
        const auto niveau = niveauAf_.find(m.first);
        return niveau != niveauAf_.end() && niveau->second < resultat_.niveau;
      });
      if (bytte == monstre_.end()) return;
      kommando("a " + bytte->first);
    }
  }

  // Walks to the nearest safe room and rests there; false when there is no way to one.
  bool hvilISikkerhed() {
    const auto retninger = vej(her_, [](Felt* f) { return f->sikker(); });
    if (!retninger) return false;
    doede_ = false;
    for (int d : *retninger) {
      if (!tid()) return true;
      gaa(Felt::kRetningsOrd[d]);
      if (doede_) return true;
    }
    // A monster may have wandered into the safe room; it must go before anyone can rest.
    while (!monstre_.empty() && tid() && !doede_) kommando("a");
    if (!doede_ && her_->sikker()) kommando("hvil");
    return true;
  }

  struct TidenErGaaet {};

  // Every command passes here, so the limit holds exactly wherever the robot is in its plan.
  std::string kommando(const std::string& linje) {
    if (!tid()) throw TidenErGaaet{};
    ++resultat_.kommandoer;
    if (logbog_) std::clog << linje << "\n";
    std::string svar = spil_.send(linje);
    while (svar.ends_with("(Ja/Nej)? ")) svar += spil_.send("Nej");
    laes(svar);
    return svar;
  }

  // Follows the game's output: deaths, levels, life, what stands and lies in the room.
  void laes(const std::string& svar) {
    doede_ = false;
    if (svar.find("Du er doed!") != std::string::npos ||
        svar.find("oohh jamer og klage") != std::string::npos) {
      ++resultat_.doedsfald;
      doede_ = true;
      her_ = kort_.verden->himlen() != nullptr ? kort_.verden->himlen() : kort_.verden->startFelt();
    }
    const std::string niveau = "du er nu niveau ";
    for (std::size_t p = svar.find(niveau); p != std::string::npos; p = svar.find(niveau, p + 1)) {
      resultat_.niveau = std::atoi(svar.c_str() + p + niveau.size());
      resultat_.niveauEfter.try_emplace(resultat_.niveau, resultat_.kommandoer);
    }
    const std::size_t prompt = svar.find_last_of('\n') + 1;
    std::sscanf(svar.c_str() + prompt, "%d/%d", &liv_, &maxLiv_);
    const std::size_t liste = svar.rfind(">---");
    monstre_ = navne(svar, "Monstre  :", liste);
    brugBedreVaaben(navne(svar, "Ting     :", liste));
  }

  static std::map<std::string, int> navne(const std::string& svar, const std::string& overskrift,
                                          std::size_t fra) {
    std::map<std::string, int> antal;
    if (fra == std::string::npos) return antal;
    const std::size_t start = svar.find(overskrift, fra);
    if (start == std::string::npos) return antal;
    std::string linje = svar.substr(start + overskrift.size());
    linje = linje.substr(0, linje.find('\n'));
    std::size_t p = 0;
    while ((p = linje.find(" | ", p)) != std::string::npos) {
      p += 3;
      const std::size_t slut = linje.find(" | ", p);
      std::string navn = linje.substr(p, slut == std::string::npos ? std::string::npos : slut - p);
      int n = 1;
      if (navn.starts_with("(x")) {
        n = std::atoi(navn.c_str() + 2);
        navn = navn.substr(navn.find(") ") + 2);
      }
      antal[navn] += n;
    }
    return antal;
  }

  void brugBedreVaaben(const std::map<std::string, int>& ting) {
    const Katalog<Vaaben>& katalog = kort_.verden->vaaben();
    for (std::size_t i = 0; i < katalog.stoerrelse(); ++i) {
      const Vaaben* v = katalog[i];
      const int styrke = v->hentMinSkade() + v->hentMaxSkade();
      if (ting.count(v->hentNavn()) != 0 && styrke > vaabenStyrke_) {
        vaabenStyrke_ = styrke;
        kommando("b " + somSkrevet(v->hentNavn()));
        return;
      }
    }
  }

  Kort& kort_;
  Spil& spil_;
  int maxKommandoer_;
  Resultat resultat_;
  Felt* her_ = nullptr;
  bool doede_ = false;
  int liv_ = 10;
  int maxLiv_ = 10;
  int vaabenStyrke_ = 3;
  // RUVOVUD_AUTOSPIL_LOG set: every command is written to standard error.
  bool logbog_ = std::getenv("RUVOVUD_AUTOSPIL_LOG") != nullptr;
  std::map<std::string, int> monstre_;
  std::map<std::string, int> niveauAf_;
};

// A failed task as the author reads it, in UTF-8 like every tool's messages: "Oles opgave
// (rotte i rum 9): ...", a name ending in s taking an apostrophe.
std::string somTekst(const Mislykket& m) {
  const std::string person = somSkrevet(m.opgave->person);
  const bool s =
      !person.empty() && (person.back() == 's' || person.back() == 'x' || person.back() == 'z');
  return tegnsaet::latin1TilUtf8(person + (s ? "'" : "s") + " opgave (" + m.opgave->monster +
                                 " i rum " + std::to_string(m.opgave->monsterRum) +
                                 "): " + m.grund) +
         "\n";
}

// When a level was reached, in commands; a dash when never (an em dash where the output takes one).
std::string niveauEfter(const Resultat& r, int niveau) {
  const auto naaet = r.niveauEfter.find(niveau);
  if (naaet != r.niveauEfter.end()) return std::to_string(naaet->second);
  return udskrift::udTagerUtf8() ? "\xe2\x80\x94" : "-";
}

// One seed's row of the table, in UTF-8.
std::string somRaekke(long long seed, const Resultat& r, std::size_t opgaver) {
  return "| " + std::to_string(seed) + " | " + std::to_string(r.kommandoer) + " | " +
         std::to_string(r.niveau) + " | " + std::to_string(r.doedsfald) + " | " +
         std::to_string(r.opgaver) + "/" + std::to_string(opgaver) + " | " + niveauEfter(r, 2) +
         " / " + niveauEfter(r, 5) + " / " + niveauEfter(r, 10) + " |\n";
}

// A whole decimal number, or nothing when the text is anything else.
std::optional<int> heltal(const char* tekst) {
  int tal = 0;
  const char* slut = tekst + std::strlen(tekst);
  const auto [p, fejl] = std::from_chars(tekst, slut, tal);
  if (fejl != std::errc() || p != slut || p == tekst) return std::nullopt;
  return tal;
}

const char* const kBrug =
    "Brug: ruvovud-autospil [--verden MAPPE] <ruvovud> <f\xf8rste seed> <sidste seed> "
    "[max kommandoer]\n"
    "  <ruvovud>        spillet; et navn uden mappe findes p\xe5 PATH\n"
    "  --verden MAPPE   mappen med verdenens dat/ (ellers arbejdsmappen, s\xe5 den installerede "
    "verden)\n"
    "  --version        vis versionen\n"
    "  -h, --hjaelp     vis denne hj\xe6lp\n"
    "Udgangsstatus: 0 n\xe5r hver seed l\xf8ste hver opgave, 1 n\xe5r en ikke gjorde, verdenen "
    "intet\n"
    "startrum har eller spillet ikke kan k\xf8res, 2 n\xe5r kommandolinjen ikke kan bruges eller\n"
    "ingen verden findes.\n";

struct Valg {
  std::string verden;
  std::vector<std::string> resten;
  std::string fejl;
};

Valg tolk(const std::vector<std::string>& argumenter) {
  Valg valg;
  for (std::size_t i = 0; i < argumenter.size() && valg.fejl.empty(); ++i) {
    if (argumenter[i] != "--verden") {
      valg.resten.push_back(argumenter[i]);
    } else if (i + 1 == argumenter.size()) {
      valg.fejl = udskrift::ord("--verden skal efterf\xf8lges af en mappe");
    } else if (!valg.verden.empty()) {
      valg.fejl =
          udskrift::ord("kun \xe9n mappe ad gangen, men fik ogs\xe5 \"") + argumenter[i + 1] + "\"";
    } else {
      valg.verden = argumenter[++i];
    }
  }
  if (valg.fejl.empty() && (valg.resten.size() < 3 || valg.resten.size() > 4)) {
    valg.fejl = udskrift::ord("der skal v\xe6re et spil, en f\xf8rste og en sidste seed");
  }
  return valg;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << version::linje("ruvovud-autospil");
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--hjaelp") == 0 ||
                    std::strcmp(argv[1], "-h") == 0)) {
    udskrift::ud(udskrift::ord(kBrug));
    return 0;
  }
  const Valg valg = tolk(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!valg.fejl.empty()) {
    udskrift::fejl("ruvovud-autospil: " + valg.fejl + "\n" + udskrift::ord(kBrug));
    return udgangsstatus::kIngenVerden;
  }
  const std::string& program = valg.resten[0];
  const auto foerste = heltal(valg.resten[1].c_str());
  const auto sidste = heltal(valg.resten[2].c_str());
  const auto maxKommandoer =
      valg.resten.size() > 3 ? heltal(valg.resten[3].c_str()) : std::optional<int>(20000);
  if (!foerste || !sidste || *foerste < 0 || *sidste < *foerste) {
    udskrift::fejl(
        udskrift::ord("ruvovud-autospil: seeds skal v\xe6re tal fra 0 og op, den f\xf8rste "
                      "ikke st\xf8rre end den sidste (fik ") +
        valg.resten[1] + " til " + valg.resten[2] + ")\n");
    return udgangsstatus::kIngenVerden;
  }
  if (!maxKommandoer || *maxKommandoer < 0) {
    udskrift::fejl(
        udskrift::ord("ruvovud-autospil: gr\xe6nsen for kommandoer skal v\xe6re et tal fra 0 "
                      "og op (fik ") +
        valg.resten[3] + ")\n");
    return udgangsstatus::kIngenVerden;
  }
  const verdensmappe::Fund fund = verdensmappe::findSomSpillet(valg.verden, argv[0]);
  if (!fund.fejl.empty()) {
    udskrift::fejl("ruvovud-autospil: " + fund.fejl + "\n");
    return udgangsstatus::kIngenVerden;
  }
  // The game is told the same world, wherever it was found.
  const std::string verden =
      fund.datMappe.has_parent_path() ? fund.datMappe.parent_path().string() : ".";
  signal(SIGPIPE, SIG_IGN);

  Kort kort;
  try {
    kort = laesKort(fund.datMappe);
  } catch (const std::exception& fejl) {
    udskrift::fejl("ruvovud-autospil: verdenen i " + fund.datMappe.string() +
                   udskrift::ord(" kan ikke indl\xe6ses: ") + fejl.what() + "\n");
    return udgangsstatus::kVerdenFejler;
  }
  if (kort.verden->startFelt() == nullptr) {
    udskrift::fejl("ruvovud-autospil: verdenen i " + fund.datMappe.string() +
                   " har intet startrum; den skal have mindst to rum\n");
    return udgangsstatus::kVerdenFejler;
  }
  bool alleGennemfoert = true;
  const EgenGemmemappe gemmer;
  udskrift::ud(
      udskrift::ord("| seed | kommandoer | niveau | d\xf8"
                    "dsfald | opgaver | "
                    "niveau 2 / 5 / 10 efter |\n|---:|---:|---:|---:|---:|---:|\n"));
  for (long long seed = *foerste; seed <= *sidste; ++seed) {
    Resultat r;
    try {
      Spil spil(program, verden, gemmer.sti(), static_cast<unsigned>(seed));
      r = Robot(kort, spil, *maxKommandoer).spil();
    } catch (const Spil::KanIkkeKoere& fejl) {
      udskrift::fejl("ruvovud-autospil: " + std::string(fejl.what()) + "\n");
      return udgangsstatus::kVerdenFejler;
    } catch (const std::exception& fejl) {
      udskrift::fejl("seed " + std::to_string(seed) + ": " + fejl.what() + "\n");
      alleGennemfoert = false;
    }
    if (static_cast<std::size_t>(r.opgaver) != kort.opgaver.size()) alleGennemfoert = false;
    for (const Mislykket& m : r.mislykkede) {
      udskrift::fejl("seed " + std::to_string(seed) + ": " + somTekst(m));
    }
    udskrift::ud(somRaekke(seed, r, kort.opgaver.size()));
    std::cout << std::flush;
  }
  return alleGennemfoert ? udgangsstatus::kOk : udgangsstatus::kVerdenFejler;
}
