// Plays a long stretch of random input in one process, to show that the game neither crashes,
// hangs nor grows over time: every command word, every direction, names that are in the world
// and names that are not, answers, empty lines, blank lines and over-long lines, drawn at random
// from a fixed seed. When a drawn "slut" ends a game, the next line names a new player and a new
// game begins in the same world. Games are saved and restored into a folder of the run's own,
// removed at the end.
//
//   ruvovud-udholdenhed <dat folder> <lines> [seed]
//
// After every tenth of the lines it notes the peak memory of the process so far (the maximum
// resident set size) and what the game holds on the heap, so a growth shows as a rising column.
// The exit status is 1 when the heap at the end is more than twice that after the first tenth
// plus 1 MiB: monsters that are never killed may add up, but nothing may grow with each line.
// Run it under AddressSanitizer to catch memory faults and leaks as well (the test command does,
// with 100000 lines).

#include <sys/resource.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "Kommandoer.h"
#include "Spil.h"
#include "Spilloekke.h"
#include "Verden.h"
#include "fortaeller/Manuskript.h"
#include "gem/Gemning.h"

// The game's output is not read, only counted.
class Afloeb : public fortaeller::Manuskript {
 public:
  using Manuskript::Manuskript;
  void fortael(fortaeller::Tekstart, std::string_view tekst) override { bytes_ += tekst.size(); }
  std::uint64_t bytes() const { return bytes_; }

 private:
  std::uint64_t bytes_ = 0;
};

#if defined(__SANITIZE_ADDRESS__)
#define RUVOVUD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUVOVUD_ASAN 1
#endif
#endif
#ifdef RUVOVUD_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The peak memory of the process so far. Under AddressSanitizer it includes the freed memory the
// sanitizer holds back to catch late uses, up to its quarantine's limit.
long topHukommelseKiB() {
  rusage brug{};
  getrusage(RUSAGE_SELF, &brug);
  return brug.ru_maxrss;
}

// What the program holds on the heap right now, without the sanitizer's quarantine; -1 unknown.
long levendeHeapKiB() {
#if defined(RUVOVUD_ASAN)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
  return static_cast<long>(mallinfo2().uordblks / 1024);
#else
  return -1;
#endif
}

// What the player might type: every command word of the game but those drawn apart, each also as
// the line reader must not take it (in capitals, cut short, one letter too long), and the answers
// to the game's question. The quit word is drawn apart, rarely, so that games grow long, and so
// are saving and restoring, which write and read whole files.
std::vector<std::string> kommandoord() {
  std::vector<std::string> ord = {"Ja", "Nej", "x"};
  for (const kommandoer::Kommando& k : kommandoer::tabel()) {
    const std::string o(k.ord);
    std::string store = o;
    for (char& c : store) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ord.insert(ord.end(), {store, o.substr(0, o.size() - 1), o + o.back()});
    if (!k.kraeverGemmer && k.handling != &Spilloekke::slut) ord.push_back(o);
  }
  return ord;
}
const std::vector<std::string> kKommandoord = kommandoord();
const std::string kSlut = kommandoer::ordFor(&Spilloekke::slut);
const std::string kGem = kommandoer::ordFor(&Spilloekke::gem);
const std::string kHent = kommandoer::ordFor(&Spilloekke::hent);
const std::string kG = kommandoer::ordFor(&Spilloekke::flyt);

// The second field of every line of the plain item file: the items' names.
void tilfoejTingensNavne(const std::string& mappe, std::vector<std::string>& navne) {
  std::ifstream fil(mappe + "/ting.csv", std::ios::binary);
  std::string linje;
  while (std::getline(fil, linje)) {
    const std::size_t start = linje.find(';') + 1;
    if (start != 0) navne.push_back(linje.substr(start, linje.find(';', start) - start));
  }
}

// Names in the world (monsters, items, persons) and directions, plus names that are nowhere.
std::vector<std::string> navneAf(const Verden& verden, const std::string& mappe) {
  std::vector<std::string> navne(Felt::kRetningsOrd.begin(), Felt::kRetningsOrd.end());
  tilfoejTingensNavne(mappe, navne);
  for (std::size_t i = 0; i < verden.monstre().stoerrelse(); ++i) {
    navne.push_back(verden.monstre()[i]->hentArt());
  }
  for (std::size_t i = 0; i < verden.vaaben().stoerrelse(); ++i) {
    navne.push_back(verden.vaaben()[i]->hentNavn());
  }
  for (std::size_t i = 0; i < verden.rustninger().stoerrelse(); ++i) {
    navne.push_back(verden.rustninger()[i]->hentNavn());
  }
  for (std::size_t i = 0; i < verden.skjolde().stoerrelse(); ++i) {
    navne.push_back(verden.skjolde()[i]->hentNavn());
  }
  for (const auto& npc : verden.npcer()) navne.push_back(npc->hentNavn());
  for (const char* ukendt : {"ingen", "Nord", "op", "ned", "Prinsesse", "\xe6\xf8\xe5", "<"}) {
    navne.push_back(ukendt);
  }
  return navne;
}

struct Maaling {
  long linjer;
  long topKiB;
  long heapKiB;
};

// Standard input for the game: the drawn lines, one at a time, then the end of input.
class Tilfaeldigt : public std::streambuf {
 public:
  Tilfaeldigt(long antal, unsigned froe) : antal_(antal), tilfaeldig_(froe) {}

  // The names drawn from, known once the world is loaded; given before the first line is read.
  void brugNavne(std::vector<std::string> navne) { navne_ = std::move(navne); }
  long givet() const { return givet_; }
  const std::vector<Maaling>& maalinger() const { return maalinger_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (givet_ == antal_) return traits_type::eof();
    ++givet_;
    if (givet_ % std::max(1L, antal_ / 10) == 0) maal();
    linje_ = naesteLinje() + "\n";
    setg(linje_.data(), linje_.data(), linje_.data() + linje_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  int tal(int fra, int til) { return std::uniform_int_distribution<int>(fra, til)(tilfaeldig_); }

  template <typename T>
  const T& et(const std::vector<T>& fra) {
    return fra[static_cast<std::size_t>(tal(0, static_cast<int>(fra.size()) - 1))];
  }

  // Any byte but the line end, Latin-1 letters, blanks and "#" included.
  std::string skrammel(int laengde) {
    std::string s;
    for (int i = 0; i < laengde; ++i) {
      char c = static_cast<char>(tal(0, 255));
      s += c == '\n' ? ' ' : c;
    }
    return s;
  }

  // Noted and shown at once, so that a long run shows how it goes.
  void maal() {
    maalinger_.push_back({givet_, topHukommelseKiB(), levendeHeapKiB()});
    std::cerr << givet_ << " linjer: top " << maalinger_.back().topKiB << " KiB, heap "
              << maalinger_.back().heapKiB << " KiB\n";
  }

  std::string mangeOrd(int antal) {
    std::string s = et(kKommandoord);
    for (int i = 0; i < antal; ++i) s += " " + et(navne_);
    return s;
  }

  std::string naesteLinje() {
    if (tal(0, 4999) == 0) return kSlut;
    if (tal(0, 499) == 0) return (tal(0, 1) == 0 ? kGem : kHent) + " " + et(navne_);
    if (tal(0, 999) == 0) return tal(0, 1) == 0 ? kGem : kHent;
    const int slag = tal(0, 99);
    if (slag < 3) return "";
    if (slag < 5) return std::string(static_cast<std::size_t>(tal(1, 120)), ' ');
    if (slag < 8) return et(kKommandoord) + " " + skrammel(tal(60, 400));
    if (slag < 10) return skrammel(tal(1, 80));
    if (slag < 12) return " " + et(kKommandoord);
    if (slag < 14) return et(kKommandoord) + "  " + et(navne_) + "#" + et(navne_);
    if (slag < 16) return mangeOrd(tal(9, 14));
    if (slag < 30) return kG + " " + Felt::kRetningsOrd[tal(0, Felt::kRetninger - 1)];
    if (slag < 45) return et(kKommandoord);
    return et(kKommandoord) + " " + et(navne_);
  }

  std::vector<std::string> navne_;
  long antal_;
  long givet_ = 0;
  std::mt19937 tilfaeldig_;
  std::string linje_;
  std::vector<Maaling> maalinger_;
};

bool heapenErFlad(const std::vector<Maaling>& maalinger) {
  if (maalinger.empty() || maalinger.front().heapKiB < 0) return true;
  return maalinger.back().heapKiB <= 2 * maalinger.front().heapKiB + 1024;
}

// A folder for the run's saves, removed with everything in it when the run ends.
class Gemmemappe {
 public:
  Gemmemappe()
      : sti_(std::filesystem::temp_directory_path() /
             ("ruvovud-udholdenhed-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(sti_);
  }
  Gemmemappe(const Gemmemappe&) = delete;
  Gemmemappe& operator=(const Gemmemappe&) = delete;
  ~Gemmemappe() {
    std::error_code ignoreret;
    std::filesystem::remove_all(sti_, ignoreret);
  }
  const std::filesystem::path& sti() const { return sti_; }

 private:
  std::filesystem::path sti_;
};

std::optional<long> heltal(const char* tekst) {
  long tal = 0;
  const char* slut = tekst + std::strlen(tekst);
  const auto [p, fejl] = std::from_chars(tekst, slut, tal);
  if (fejl != std::errc() || p != slut || p == tekst || tal < 0) return std::nullopt;
  return tal;
}

}  // namespace

int main(int argc, char** argv) {
  const auto antal = argc >= 3 ? heltal(argv[2]) : std::nullopt;
  const auto froe = argc == 4 ? heltal(argv[3]) : std::optional<long>(1);
  if (argc < 3 || argc > 4 || !antal || !froe) {
    std::cerr << "brug: " << argv[0] << " <dat-mappe> <linjer> [seed]\n";
    return 2;
  }
  const std::string mappe = argv[1];

  Tilfaeldigt ind(*antal, static_cast<unsigned>(*froe));
  std::istream linjer(&ind);
  Afloeb afloeb(&linjer);
  Spil spil(afloeb, Datakilde::fraMappe(mappe), static_cast<unsigned>(*froe));
  const Verden& verden = spil.verden();
  if (verden.startFelt() == nullptr) {
    std::cerr << argv[0] << ": the world in " << mappe << " cannot be loaded\n";
    return 1;
  }
  ind.brugNavne(navneAf(verden, mappe));
  // What the games write, not the loading.
  const std::uint64_t indlaest = afloeb.bytes();

  const Gemmemappe gemmemappe;
  spil.gemMed(mappe, gemmemappe.sti());
  const Filtekst levelTabel = Datakilde::fraMappe(mappe).hent("level.csv");
  long spillede = 0;
  while (const std::optional<std::string> navn = afloeb.naesteLinje(fortaeller::Linjeart::navn)) {
    ++spillede;
    spil.begynd(*navn, levelTabel);
    forloeb::straks(spil.spilTilEnde());
  }

  std::cout << ind.givet() << " linjer, " << spillede << " spil, " << afloeb.bytes() - indlaest
            << " bytes skrevet, top " << topHukommelseKiB() << " KiB\n";
  if (!heapenErFlad(ind.maalinger())) {
    std::cerr << argv[0] << ": the heap grew from " << ind.maalinger().front().heapKiB << " KiB to "
              << ind.maalinger().back().heapKiB << " KiB\n";
    return 1;
  }
  return 0;
}
