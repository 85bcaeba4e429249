// The saves against a model of what a player was promised: long random sequences of what players
// do, played by the real game on a real save folder, one or two games at a time. After every step
// the folder is looked at; every save a game wrote is something a player was told is kept, and
// must stay in a file, byte for byte, until a later state of the same game line takes its place.
// Each sequence is replayed from its seed alone:
//
//   ruvovud-gemmodel SPIL VERDEN FROE ANTAL
//
// runs the sequences FROE, FROE+1, ... FROE+ANTAL-1 and names the first that fails with all it did.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../Hjaelp.h"
#include "Proces.h"

namespace {

namespace fs = std::filesystem;

using Mappe = std::map<std::string, std::string>;  // save file name -> its bytes

Mappe laesMappe(const fs::path& mappe) {
  Mappe m;
  for (const auto& fil : fs::directory_iterator(mappe)) {
    const std::string navn = fil.path().filename().string();
    if (!navn.ends_with(".gem") || navn.starts_with(".")) continue;
    std::ifstream ind(fil.path(), std::ios::binary);
    m[navn] = {std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
  }
  return m;
}

// What a save holds of the game itself: without the lines that say which write it was.
std::string stand(const std::string& indhold) {
  std::istringstream ind(indhold);
  std::string ud;
  for (std::string linje; std::getline(ind, linje);) {
    static const char* const skrivning[] = {"spil ", "revision ", "foelger ", "kontrol ",
                                            "version "};
    if (std::none_of(std::begin(skrivning), std::end(skrivning),
                     [&](const char* f) { return linje.starts_with(f); })) {
      ud += linje + "\n";
    }
  }
  return ud;
}

// A state some game wrote: the state it followed in the same game line, and the game line, the
// character's creation it comes from.
struct Tilsagn {
  std::optional<std::size_t> forrige;
  int spil = 0;
};

// What the model knows: every state written, and which follows which.
class Model {
 public:
  // The promise of `indhold`, made when first seen.
  std::size_t tilsagn(const std::string& indhold, std::optional<std::size_t> forrige, int spil) {
    const auto [it, ny] = kendte_.try_emplace(indhold, liste_.size());
    if (ny) liste_.push_back({forrige, spil});
    return it->second;
  }
  std::optional<std::size_t> find(const std::string& indhold) const {
    const auto it = kendte_.find(indhold);
    if (it == kendte_.end()) return std::nullopt;
    return it->second;
  }
  const Tilsagn& operator[](std::size_t i) const { return liste_[i]; }

  // True when `senere` is `tidligere` or follows it in its game line.
  bool foelger(std::size_t senere, std::size_t tidligere) const {
    for (std::optional<std::size_t> i = senere; i; i = liste_[*i].forrige) {
      if (*i == tidligere) return true;
    }
    return false;
  }

  // The first promise no file holds, its state or a later state of its game line; nothing when
  // every one is kept. Two promises of one state (kept twice, under two names) are one: a game
  // that went on from either went on from both.
  std::optional<std::string> tabt(const Mappe& mappe) const {
    std::vector<std::size_t> iFiler;
    std::set<std::string> stande;
    for (const auto& [navn, indhold] : mappe) {
      if (const auto i = find(indhold)) iFiler.push_back(*i);
      stande.insert(stand(indhold));
    }
    const auto videreFra = [&](const std::string& s) {
      return std::any_of(kendte_.begin(), kendte_.end(), [&](const auto& kendt) {
        return stand(kendt.first) == s &&
               std::any_of(iFiler.begin(), iFiler.end(),
                           [&](std::size_t fil) { return foelger(fil, kendt.second); });
      });
    };
    for (const auto& [indhold, i] : kendte_) {
      const bool holdt = stande.contains(stand(indhold)) || videreFra(stand(indhold));
      if (!holdt)
        return "state #" + std::to_string(i) + " (game " + std::to_string(liste_[i].spil) +
               ") is in no file, nor any later state of its game";
    }
    return std::nullopt;
  }

 private:
  std::map<std::string, std::size_t> kendte_;
  std::vector<Tilsagn> liste_;
};

const std::regex kPrompt(R"(\n-?[0-9]+/-?[0-9]+>)");
const std::regex kHentet(R"x(Spillet "([^"]+)" er hentet\.)x");

std::size_t antalPrompter(const std::string& ud) {
  return static_cast<std::size_t>(
      std::distance(std::sregex_iterator(ud.begin(), ud.end(), kPrompt), std::sregex_iterator()));
}

// One game being played: its process, what it has written so far, and where in the model it is.
struct Spil {
  std::unique_ptr<test::Proces> proces;
  std::size_t prompter = 0;
  std::optional<std::size_t> stand;  // the promise its game follows, if any
  int spil = 0;                      // its game line
  std::string navn;
  std::string ud;
};

class Sekvens {
 public:
  Sekvens(std::string spil, std::string verden, unsigned froe)
      : program_(std::move(spil)), verden_(std::move(verden)), tal_(froe) {}

  // Plays the sequence; the first fault, or nothing.
  std::optional<std::string> koer() {
    const int trin = std::uniform_int_distribution<int>(8, 30)(tal_);
    for (int i = 0; i < trin; ++i) {
      if (auto fejl = etTrin()) return fejl;
    }
    for (std::size_t s = 0; s < kPladser; ++s) {
      if (spil_[s].proces) {
        afslut(s, "slut");
        if (auto fejl = tjek()) return fejl;
      }
    }
    return tjekOversigt();
  }

  const std::string& log() const { return log_; }

 private:
  static constexpr std::size_t kPladser = 2;

  int tal(int fra, int til) { return std::uniform_int_distribution<int>(fra, til)(tal_); }
  template <typename T>
  const T& et(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(tal(0, static_cast<int>(v.size()) - 1))];
  }

  std::optional<std::string> etTrin() {
    const std::size_t s = static_cast<std::size_t>(tal(0, kPladser - 1));
    if (!spil_[s].proces) {
      if (!start(s)) return "game " + std::to_string(s) + " did not start: " + spil_[s].ud;
      return tjek();
    }
    const int valg = tal(0, 99);
    if (valg < 10) {
      static const std::vector<std::string> ud = {"slut",   "eof",     "SIGHUP",        "SIGTERM",
                                                  "SIGINT", "SIGKILL", "SIGKILL midt i"};
      afslut(s, et(ud));
      return tjek();
    }
    std::vector<std::string> autogemte;
    for (const auto& [navn, indhold] : laesMappe(mappe_.sti())) {
      if (navn.starts_with("autogem")) autogemte.push_back(navn.substr(0, navn.size() - 4));
    }
    autogemte.push_back("autogem-Karl");
    static const std::vector<std::string> ture = {"g nord", "g syd",  "g ost", "g vest",
                                                  "b sten", "b kniv", "g op",  "g ned"};
    static const std::vector<std::string> gem = {"gem", "gem a", "gem b"};
    static const std::vector<std::string> hent = {"hent", "hent a", "hent b", "hent autogem"};
    std::string kommando;
    if (valg < 45) {
      kommando = et(ture);
    } else if (valg < 65) {
      kommando = et(gem);
    } else if (valg < 85) {
      kommando = et(hent);
    } else {
      kommando = "hent " + et(autogemte);
    }
    return kommandoTil(s, kommando);
  }

  bool start(std::size_t s) {
    Spil& sp = spil_[s];
    static const std::vector<std::string> navne = {"Karl", "Karl", "Astrid"};
    const bool fortsaet = tal(0, 3) == 0;
    std::vector<std::string> argv = {program_, "--verden", verden_};
    if (fortsaet) argv.push_back("--fortsaet");
    const test::Miljoe miljoe = {{"RUVOVUD_SEED", std::to_string(tal(1, 3))},
                                 {"RUVOVUD_GEMMER", mappe_.sti().string()}};
    // The game --fortsaet goes on with: the newest autosave, by time and then by name.
    std::optional<std::string> fortsat;
    if (fortsaet) fortsat = nyesteAutogem();
    sp = Spil{};
    sp.proces = std::make_unique<test::Proces>(argv, miljoe);
    sp.navn = fortsat ? "" : et(navne);
    log_ += "start " + std::to_string(s) + (fortsaet ? " --fortsaet" : " " + sp.navn) + "\n";
    if (!fortsat) sp.proces->skriv(sp.navn + "\n");
    sp.prompter = 1;
    const bool klar = venter(sp);
    const Mappe m = laesMappe(mappe_.sti());
    if (fortsat && m.count(*fortsat) != 0) {
      sp.stand = model_.tilsagn(m.at(*fortsat), std::nullopt, ++spilNr_);
      sp.spil = model_[*sp.stand].spil;
    } else {
      sp.spil = ++spilNr_;
    }
    foer_ = m;
    return klar;
  }

  std::optional<std::string> nyesteAutogem() const {
    std::optional<std::string> nyeste;
    fs::file_time_type tid;
    for (const auto& fil : fs::directory_iterator(mappe_.sti())) {
      const std::string navn = fil.path().filename().string();
      if (!navn.starts_with("autogem") || !navn.ends_with(".gem")) continue;
      const auto t = fil.last_write_time();
      if (!nyeste || t > tid || (t == tid && navn < *nyeste)) {
        nyeste = navn;
        tid = t;
      }
    }
    return nyeste;
  }

  bool venter(Spil& sp) {
    return sp.proces->laesTil([&sp](const std::string& ud) {
      sp.ud = ud;
      return antalPrompter(ud) >= sp.prompter;
    });
  }

  std::optional<std::string> kommandoTil(std::size_t s, const std::string& kommando) {
    Spil& sp = spil_[s];
    log_ += std::to_string(s) + "> " + kommando + "\n";
    std::string ud;
    sp.proces->skriv(kommando + "\n");
    ++sp.prompter;
    std::string alt;
    const bool svarede = sp.proces->laesTil([&](const std::string& u) {
      alt = u;
      return antalPrompter(u) >= sp.prompter;
    });
    if (!svarede)
      return "no prompt after \"" + kommando +
             "\": " + alt.substr(alt.size() - std::min<std::size_t>(alt.size(), 600));
    const std::string svar = alt.substr(std::min(alt.size(), sp.ud.size()));
    sp.ud = alt;
    log_ += svar.substr(0, svar.find("\n>---")) + "\n";
    skrevet(s);
    std::smatch m;
    if (kommando.starts_with("hent") && std::regex_search(svar, m, kHentet)) {
      return hentet(s, m[1].str() + ".gem", kommando == "hent autogem", svar);
    }
    return tjek();
  }

  std::optional<std::string> hentet(std::size_t s, const std::string& fil, bool egen,
                                    const std::string& svar) {
    Spil& sp = spil_[s];
    const Mappe m = laesMappe(mappe_.sti());
    if (m.count(fil) == 0) return "\"" + fil + "\" was loaded but is no file";
    const std::size_t hentes = model_.tilsagn(m.at(fil), std::nullopt, ++spilNr_);
    if (egen && model_[hentes].spil != sp.spil) {
      // "hent autogem" is the game's own newest state while one is kept, and says whose
      // another game is.
      for (const auto& [navn, indhold] : m) {
        const auto i = model_.find(indhold);
        if (navn.starts_with("autogem") && i && model_[*i].spil == sp.spil) {
          return "\"hent autogem\" loaded " + fil + " of another game while " + navn +
                 " holds this game's own";
        }
      }
      if (svar.find("et andet spil") == std::string::npos) {
        return "\"hent autogem\" loaded " + fil + " of another game without a word";
      }
    }
    sp.stand = hentes;
    sp.spil = model_[hentes].spil;
    return tjek();
  }

  // What the game in `s` wrote since the folder was last looked at is a state of its game.
  void skrevet(std::size_t s) {
    Spil& sp = spil_[s];
    const Mappe nu = laesMappe(mappe_.sti());
    for (const auto& [navn, indhold] : nu) {
      const auto foer = foer_.find(navn);
      if (foer != foer_.end() && foer->second == indhold) continue;
      if (model_.find(indhold)) continue;
      sp.stand = model_.tilsagn(indhold, sp.stand, sp.spil);
      log_ += "  wrote " + navn + " as state #" + std::to_string(*sp.stand) + "\n";
    }
  }

  void afslut(std::size_t s, const std::string& hvordan) {
    Spil& sp = spil_[s];
    log_ += std::to_string(s) + " ends: " + hvordan + "\n";
    if (hvordan == "slut") {
      sp.proces->skriv("slut\n");
      sp.proces->vent();
    } else if (hvordan == "eof") {
      sp.proces->lukInd();
      sp.proces->vent();
    } else if (hvordan == "SIGKILL midt i") {
      // Killed with a save under way, or about to be.
      sp.proces->skriv(tal(0, 1) == 0 ? "gem\n" : "hent autogem\n");
      sp.proces->afslut(SIGKILL);
    } else {
      const int signal = hvordan == "SIGHUP"    ? SIGHUP
                         : hvordan == "SIGTERM" ? SIGTERM
                         : hvordan == "SIGINT"  ? SIGINT
                                                : SIGKILL;
      sp.proces->afslut(signal);
    }
    skrevet(s);
    sp.proces.reset();
  }

  std::optional<std::string> tjek() {
    foer_ = laesMappe(mappe_.sti());
    return model_.tabt(foer_);
  }

  // Every save that keeps a promise is listed by "gemte", so the player can reach it.
  std::optional<std::string> tjekOversigt() {
    const test::Miljoe miljoe = {{"RUVOVUD_GEMMER", mappe_.sti().string()}};
    const test::Afslutning a =
        test::koer({program_, "--verden", verden_}, "Zed\ngemte\nslut\n", miljoe);
    for (const auto& [navn, indhold] : laesMappe(mappe_.sti())) {
      const std::string gemNavn = navn.substr(0, navn.size() - 4);
      if (model_.find(indhold) && a.ud.find("  " + gemNavn + ": ") == std::string::npos) {
        return "\"" + gemNavn + "\" is not listed by gemte";
      }
    }
    return std::nullopt;
  }

  std::string program_;
  std::string verden_;
  std::mt19937 tal_;
  test::TempMappe mappe_;
  Spil spil_[kPladser];
  Mappe foer_;
  Model model_;
  int spilNr_ = 0;
  std::string log_;
};

// Runs every `skridt`th sequence from `froe`; false at the first that fails, which it names.
bool koerHver(const std::string& spil, const std::string& verden, unsigned froe, unsigned antal,
              unsigned skridt) {
  for (unsigned i = 0; i < antal; i += skridt) {
    Sekvens sekvens(spil, verden, froe + i);
    if (const std::optional<std::string> fejl = sekvens.koer()) {
      std::cout << sekvens.log() << "\nseed " << froe + i << ": " << *fejl
                << "\nreplay: ruvovud-gemmodel SPIL VERDEN " << froe + i << " 1\n";
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::cerr << "Brug: ruvovud-gemmodel SPIL VERDEN FROE ANTAL [SAMTIDIGE]\n";
    return 2;
  }
  const unsigned froe = static_cast<unsigned>(std::stoul(argv[3]));
  const unsigned antal = static_cast<unsigned>(std::stoul(argv[4]));
  // The games mostly wait for one another: several sequences at once, each in a process of its own.
  const unsigned samtidige = argc == 6 ? static_cast<unsigned>(std::stoul(argv[5])) : 1;
  std::vector<pid_t> boern;
  for (unsigned j = 0; j < samtidige && j < antal; ++j) {
    std::cout.flush();
    const pid_t pid = fork();
    if (pid == 0) {
      const bool holdt = koerHver(argv[1], argv[2], froe + j, antal - j, samtidige);
      // _exit leaves the streams unwritten: what failed must reach the reader first.
      std::cout.flush();
      _exit(holdt ? 0 : 1);
    }
    boern.push_back(pid);
  }
  bool ok = true;
  for (const pid_t pid : boern) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status)) {
      std::cout << "a process of sequences ended by signal " << WTERMSIG(status) << "\n";
    }
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  if (ok) std::cout << antal << " sequences from seed " << froe << " kept every save\n";
  return ok ? 0 : 1;
}
