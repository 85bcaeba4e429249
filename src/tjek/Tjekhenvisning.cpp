/*
 * Builds the message the game writes to standard error when the world it found has problems.
 * henvisTilTjek checks the folder that holds the found dat/ folder with tjekMappe, asks
 * tjekKommando how the author should call the checker, lets henvisning turn the result into lines,
 * and puts "ruvovud: " before each line. tjekKommando looks for the checker beside the running
 * program, in three places, and compares the first one it finds with what the PATH would find.
 */
#include "Tjekhenvisning.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Verdenstjek.h"
#include "forsider/Udskrift.h"

namespace tjek {

namespace {

namespace fs = std::filesystem;

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool erFil(const fs::path& fil) {
  std::error_code fejl;
  return fs::is_regular_file(fil, fejl);
}

// The file a shell finds for the bare name `navn` on the PATH `sti`.
fs::path paaSti(std::string_view sti, const std::string& navn) {
#ifdef _WIN32
  constexpr char kSkille = ';';
#else
  constexpr char kSkille = ':';
#endif
  while (!sti.empty()) {
    // A missing separator gives npos, and min turns it into the size, so the last entry of the
    // PATH is taken whole.
    const std::size_t slut = std::min(sti.find(kSkille), sti.size());
    const std::string_view mappe = sti.substr(0, slut);
    // Empty entries, as in "/a::/b", are skipped rather than being read as the current folder.
    if (!mappe.empty() && erFil(fs::path(mappe) / navn)) return fs::path(mappe) / navn;
    // Capping at the size lets the last entry empty `sti` and end the loop, where slut + 1 would
    // run past the end.
    sti.remove_prefix(std::min(slut + 1, sti.size()));
  }
  return {};
}

bool sammeFil(const fs::path& a, const fs::path& b) {
  std::error_code fejl;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, fejl);
}

}  // namespace

std::string tjekKommando(const fs::path& spil, std::string_view sti) {
  // The checker's name takes the game's own extension, so a game file "spil.exe" looks for
  // "ruvovud-tjek.exe".
  const std::string navn = "ruvovud-tjek" + spil.extension().string();
  const fs::path mappe = spil.parent_path();
  // Only the first candidate that exists counts; the later places are never looked at once one is
  // found.
  for (const fs::path& med : {mappe / navn, mappe / "tools" / navn, mappe / ".." / "bin" / navn}) {
    if (!erFil(med)) continue;
    // If the PATH leads to that same file, the bare name is enough and stays short.
    if (sammeFil(paaSti(sti, navn), med)) return "ruvovud-tjek";
    const std::string hel = med.lexically_normal().string();
    // The path is quoted only when it holds a space, so "/opt/my game/ruvovud-tjek" is written
    // with quotes and "/usr/bin/ruvovud-tjek" is written without.
    return hel.find(' ') == std::string::npos ? hel : "\"" + hel + "\"";
  }
  return "ruvovud-tjek";
}

void henvisTilTjek(const verdensmappe::Fund& fund) {
  const std::filesystem::path mappe = fund.datMappe.parent_path();
  // A datMappe of just "dat" has an empty parent, so the check runs on ".".
  const Resultat resultat = tjekMappe(mappe.empty() ? "." : mappe);
  const char* sti = std::getenv("PATH");
  const std::string kommando =
      tjekKommando(verdensmappe::programFil(), sti != nullptr ? sti : "") +
      (mappe.empty() ? std::string() : " --verden \"" + mappe.string() + "\"");
  const std::vector<std::string> linjer =
      henvisning(resultat, fund.datMappe.string() + "/", kommando);
  std::string tekst;
  for (const std::string& linje : linjer) tekst += "ruvovud: " + linje + "\n";
  udskrift::fejlIRaekker(tekst, {fund.datMappe.string(), kommando});
}

}  // namespace tjek
