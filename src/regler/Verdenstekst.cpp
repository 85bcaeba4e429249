/*
 * Reads a world's optional story file from its dat folder and prints a text to the narrator, one
 * prose line per line.
 */
#include "Verdenstekst.h"

#include <system_error>

#include "Datakilde.h"

namespace verdenstekst {

std::optional<std::string> laes(const std::filesystem::path& datMappe, const std::string& filnavn) {
  std::error_code fejl;
  // A missing file or a filesystem error gives nothing.
  if (!std::filesystem::is_regular_file(datMappe / filnavn, fejl)) return std::nullopt;
  return Datakilde::fraMappe(datMappe).tekst(filnavn);
}

void skriv(fortaeller::Fortaeller& f, std::string_view tekst) {
  while (!tekst.empty()) {
    const std::size_t slut = tekst.find('\n');
    std::string_view linje = tekst.substr(0, slut);
    // Drops a trailing carriage return, so CRLF and LF files print alike.
    if (linje.ends_with('\r')) linje.remove_suffix(1);
    f(fortaeller::Tekstart::prosa) << linje << "\n";
    // Text ending in a newline prints no empty last line.
    tekst.remove_prefix(slut == std::string_view::npos ? tekst.size() : slut + 1);
  }
}

}  // namespace verdenstekst
