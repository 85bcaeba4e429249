/*
 * Reports the lines where the condition of an if, while, for or switch holds `co_await`. The
 * source is first copied with every comment and literal turned to spaces but its newlines kept, so
 * offsets and line counts still match the original and nothing quoted is read as code. The scan
 * then steps word by word, counting newlines as it goes. After each of the four words it takes the
 * parenthesised condition that follows and searches it for `co_await` as a whole word.
 */
#include "Vilkaar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

namespace kildetjek {

namespace {

bool erOrdtegn(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Where the comment, string or character literal beginning at `i` ends; `i` if none begins there.
std::size_t efterKommentarEllerLiteral(const std::string& kode, std::size_t i) {
  // Clamps a `find` that failed (npos) to the end, so a `//` comment on the last line, with no
  // newline after it, ends at the end of the text.
  const auto ellerSlut = [&kode](std::size_t p) { return std::min(p, kode.size()); };
  if (kode.compare(i, 2, "//") == 0) return ellerSlut(kode.find('\n', i));
  if (kode.compare(i, 2, "/*") == 0) {
    const std::size_t slut = kode.find("*/", i + 2);
    return slut == std::string::npos ? kode.size() : slut + 2;
  }
  const bool ordFoer = i > 0 && erOrdtegn(kode[i - 1]);
  // The text between `R"` and `(` is the delimiter, so `R"x(a)"b)x"` ends only at `)x"`. The check
  // for a word character before `R` keeps a name like `FOOR"` from being read as a raw string.
  if (kode.compare(i, 2, "R\"") == 0 && !ordFoer) {
    const std::size_t parentes = kode.find('(', i + 2);
    if (parentes == std::string::npos) return kode.size();
    const std::string slutmaerke = ")" + kode.substr(i + 2, parentes - i - 2) + "\"";
    const std::size_t slut = kode.find(slutmaerke, parentes);
    return slut == std::string::npos ? kode.size() : slut + slutmaerke.size();
  }
  // A quote between digits separates them (1'000) rather than beginning a literal.
  const bool skilleTegn = kode[i] == '\'' && ordFoer && i + 1 < kode.size() &&
                          std::isxdigit(static_cast<unsigned char>(kode[i + 1])) != 0;
  if ((kode[i] != '"' && kode[i] != '\'') || skilleTegn) return i;
  std::size_t j = i + 1;
  while (j < kode.size() && kode[j] != kode[i] && kode[j] != '\n') j += kode[j] == '\\' ? 2 : 1;
  return ellerSlut(j + 1);
}

// `kilde` with its comments and literals blanked and its line ends kept: code alone, where every
// line is where it was.
std::string kunKode(std::string_view kilde) {
  std::string kode(kilde);
  for (std::size_t i = 0; i < kode.size();) {
    const std::size_t slut = efterKommentarEllerLiteral(kode, i);
    if (slut == i) {
      ++i;
      continue;
    }
    // Newlines are spared so the line numbers counted later stay the same as in `kilde`.
    std::replace_if(
        kode.begin() + static_cast<std::ptrdiff_t>(i),
        kode.begin() + static_cast<std::ptrdiff_t>(slut), [](char c) { return c != '\n'; }, ' ');
    i = slut;
  }
  return kode;
}

std::size_t efterBlanke(const std::string& kode, std::size_t i) {
  while (i < kode.size() && std::isspace(static_cast<unsigned char>(kode[i])) != 0) ++i;
  return i;
}

// The condition in parentheses after a statement's word ending before `i`: nothing if none follows.
std::optional<std::string_view> vilkaaret(const std::string& kode, std::size_t i) {
  i = efterBlanke(kode, i);
  // Skips `constexpr`, so `if constexpr (...)` is read like a plain `if`.
  if (kode.compare(i, 9, "constexpr") == 0) i = efterBlanke(kode, i + 9);
  if (i >= kode.size() || kode[i] != '(') return std::nullopt;
  int dybde = 0;
  // Tracks nesting depth to find the parenthesis that matches, so `if ((a) && co_await b)` yields
  // `(a) && co_await b`. Unbalanced parentheses yield everything after the opening one.
  for (std::size_t j = i; j < kode.size(); ++j) {
    dybde += kode[j] == '(' ? 1 : kode[j] == ')' ? -1 : 0;
    if (dybde == 0) return std::string_view(kode).substr(i + 1, j - i - 1);
  }
  return std::string_view(kode).substr(i + 1);
}

bool harOrdet(std::string_view tekst, std::string_view ord) {
  for (std::size_t i = tekst.find(ord); i != std::string_view::npos; i = tekst.find(ord, i + 1)) {
    const std::size_t slut = i + ord.size();
    // Needs a non-word character, or the edge of the text, on both sides, so `co_awaited` or
    // `my_co_await` does not count.
    if ((i == 0 || !erOrdtegn(tekst[i - 1])) && (slut == tekst.size() || !erOrdtegn(tekst[slut]))) {
      return true;
    }
  }
  return false;
}

bool erVilkaarsord(std::string_view ord) {
  constexpr std::array<std::string_view, 4> kOrd = {"if", "while", "for", "switch"};
  return std::find(kOrd.begin(), kOrd.end(), ord) != kOrd.end();
}

}  // namespace

std::vector<int> ventendeVilkaar(std::string_view kilde) {
  const std::string kode = kunKode(kilde);
  std::vector<int> linjer;
  int linje = 1;
  for (std::size_t i = 0; i < kode.size();) {
    if (!erOrdtegn(kode[i])) {
      linje += kode[i++] == '\n' ? 1 : 0;
      continue;
    }
    std::size_t slut = i;
    while (slut < kode.size() && erOrdtegn(kode[slut])) ++slut;
    // Because the scan moves a whole word at a time, words such as `elif` or `format` never match
    // `if` or `for`.
    if (erVilkaarsord(std::string_view(kode).substr(i, slut - i))) {
      const std::optional<std::string_view> vilkaar = vilkaaret(kode, slut);
      if (vilkaar && harOrdet(*vilkaar, "co_await")) linjer.push_back(linje);
    }
    i = slut;
  }
  return linjer;
}

}  // namespace kildetjek
