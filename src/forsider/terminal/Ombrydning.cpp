/*
 * Breaks UTF-8 text into rows for the terminal. ombrudt splits the text at its line ends and hands
 * each line to ombrydLinje, which walks it one word at a time. For each word it asks ordSlut where
 * the word ends and tegn how many characters it spans. A running column then decides whether the
 * blanks before the word are kept or give way to a row break.
 */
#include "Ombrydning.h"

#include <algorithm>

namespace udskrift {

namespace {

// Characters, not bytes: a UTF-8 continuation byte adds none.
int tegn(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    // A byte of the form 10xxxxxx continues a character, so "ø", two bytes, counts as one.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Where the word that begins at `start` ends: at a blank outside quotes and outside each of `hele`.
std::size_t ordSlut(std::string_view linje, std::size_t start,
                    const std::vector<std::string>& hele) {
  std::size_t i = start;
  while (i < linje.size() && linje[i] != ' ') {
    const auto del = std::find_if(hele.begin(), hele.end(), [&](const std::string& h) {
      // The first entry of `hele` that starts here wins; an empty one would never move `i`, so it
      // is passed over.
      return !h.empty() && linje.substr(i).starts_with(h);
    });
    if (del != hele.end()) {
      i += del->size();
    } else if (linje[i] == '"') {
      const std::size_t lukket = linje.find('"', i + 1);
      // A quote that is never closed runs to the end of the line.
      i = lukket == std::string_view::npos ? linje.size() : lukket + 1;
    } else {
      ++i;
    }
  }
  return i;
}

void ombrydLinje(std::string_view linje, int bredde, const std::vector<std::string>& hele,
                 std::string& ud) {
  int kolonne = 0;
  std::size_t i = 0;
  while (i < linje.size()) {
    const std::size_t ordStart = linje.find_first_not_of(' ', i);
    if (ordStart == std::string_view::npos) break;
    const std::string_view blanke = linje.substr(i, ordStart - i);
    const std::size_t slut = ordSlut(linje, ordStart, hele);
    const std::string_view ord = linje.substr(ordStart, slut - ordStart);
    const int laengde = tegn(ord);
    // The first word on a row is never moved, so a word wider than `bredde` stands alone; with
    // bredde 10, kolonne 7, one blank and a word of 4, 7+1+4=12 breaks the row and drops the
    // blank.
    if (kolonne > 0 && kolonne + tegn(blanke) + laengde > bredde) {
      ud += '\n';
      kolonne = 0;
    } else {
      ud.append(blanke);
      kolonne += tegn(blanke);
    }
    ud.append(ord);
    kolonne += laengde;
    i = slut;
  }
}

}  // namespace

std::string ombrudt(std::string_view tekst, int bredde, const std::vector<std::string>& hele) {
  std::string ud;
  while (!tekst.empty()) {
    const std::size_t slut = std::min(tekst.find('\n'), tekst.size());
    ombrydLinje(tekst.substr(0, slut), bredde, hele, ud);
    if (slut < tekst.size()) ud += '\n';
    // Skips the line end as well; at the text's end min keeps remove_prefix inside the view, so a
    // trailing "\n" gives one line end and no empty row.
    tekst.remove_prefix(std::min(slut + 1, tekst.size()));
  }
  return ud;
}

}  // namespace udskrift
