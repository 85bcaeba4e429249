#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The programs' command lines, read by one reader. Each program lists its options in a table;
// the reader finds them in the arguments, in order, with their values, and the usage text is laid
// out from the same table. What an option means, and what becomes of a word that is no option,
// stays the program's: the game passes over what it does not know, the author's tools refuse it.
namespace tilvalg {

// Found for an argument that is no option: a word, or the row of the usage text that tells what
// the words are.
inline constexpr int kOrd = -1;
// Found for an argument that begins with '-' and is no option of the table.
inline constexpr int kUkendt = -2;
// The options every program has, numbered apart from each program's own. The game keeps its own
// rows and answers them in its main: its page is built from that main and stays as small as it
// was.
inline constexpr int kVersion = -3;
inline constexpr int kHjaelp = -4;

struct Tilvalg {
  // What the program calls the option: its own number, 0 and up; kOrd for the words' row.
  int hvad;
  // Every spelling the option is known by, the one the messages name first; none for the words'
  // row.
  std::vector<std::string_view> navne = {};
  // What must follow the option, as the message for its absence names it ("en mappe"); empty
  // for an option that takes nothing.
  std::string_view vaerdi = {};
  // The value may also follow in the same argument, as "--navn=VAERDI".
  bool medLighedstegn = false;
  // Given a second time is an error, found before the second's value is looked for.
  bool kunEnGang = false;
  // The option's row in the usage text, in Latin-1: what stands in the left column, and what it
  // does, each line after the first set under the first; no row when `hjaelp` is empty.
  std::string_view vist = {};
  std::string_view hjaelp = {};
};

struct Fund {
  // The option's `hvad`, kOrd or kUkendt.
  int hvad;
  // The option's value, or the argument itself for a word or an unknown option; empty for an
  // option that takes nothing.
  std::string tekst;
  // The option's row of the table; null for a word or an unknown option.
  const Tilvalg* tilvalg = nullptr;
};

struct Laest {
  enum class Fejl { ingen, manglerVaerdi, givetIgen };
  // What was found, in the order given, up to what could not be read.
  std::vector<Fund> fund;
  // Why the arguments after `fund` could not be read.
  Fejl fejl = Fejl::ingen;
  // The option that could not be read; null when all could.
  const Tilvalg* tilvalg = nullptr;
  bool ok() const { return fejl == Fejl::ingen; }
  // The option that could not be read, by its first name.
  std::string_view navn() const { return tilvalg->navne.front(); }
};

// The rows of the options every program has. Their names are the same in every program; what
// the usage text says of them is each program's own.
inline Tilvalg versionsraekke(std::string_view hjaelp) {
  return {.hvad = kVersion, .navne = {"--version"}, .vist = "--version", .hjaelp = hjaelp};
}
inline Tilvalg hjaelperaekke(std::string_view vist, std::string_view hjaelp) {
  return {.hvad = kHjaelp, .navne = {"-h", "--hjaelp", "--help"}, .vist = vist, .hjaelp = hjaelp};
}

// What the options every program has asked for.
struct Faelles {
  bool hjaelp = false;
  bool version = false;
  // Takes in `fund` when it is one of them; false when it is the program's own.
  bool tag(const Fund& fund) {
    if (fund.hvad == kVersion) version = true;
    if (fund.hvad == kHjaelp) hjaelp = true;
    return fund.hvad == kVersion || fund.hvad == kHjaelp;
  }
};

// The start a program's main makes once its command line is read. A command line that cannot
// be used (`fejl`) is said on standard error as "<program>: <fejl>" with the usage text after it;
// else each of `noter` is said there as "<program>: <note>", as given; then help is the usage text
// on standard output, and the version its line there. `fejl` and `brug` are in UTF-8, as
// udskrift writes them. The exit status when that ends the program; nothing when its own work
// begins.
std::optional<int> start(std::string_view program, const std::string& fejl, Faelles faelles,
                         const std::string& brug, std::span<const std::string> noter = {});

// Reads the arguments that follow the program's name.
Laest laes(std::span<const Tilvalg> tabel, const std::vector<std::string>& argumenter);

// The usage text in Latin-1: `hoved`, then a row for each option that has one, in the table's
// order, its left column `bredde` wide with two blanks on either side, then `hale`.
std::string brug(std::string_view hoved, std::span<const Tilvalg> tabel, std::size_t bredde,
                 std::string_view hale = {});

// The author's tools read their command lines alike: the world's folder is a word or follows the
// option `verden`, given once (so their tables mark no option `kunEnGang`); an option the table
// lacks cannot be used. Their messages are the
// tools' own words, in UTF-8 (forsider/Udskrift.h), the arguments in them as given.
struct Vaerktoejslinje {
  // The folder that holds the world's dat/; empty when none was chosen.
  std::string mappe;
  // The tool's other options, in the order given.
  std::vector<Fund> tilvalg;
  // Why the command line cannot be used; empty when it can.
  std::string fejl;
};
Vaerktoejslinje laesVaerktoejslinje(std::span<const Tilvalg> tabel, int verden,
                                    const std::vector<std::string>& argumenter);

}  // namespace tilvalg
