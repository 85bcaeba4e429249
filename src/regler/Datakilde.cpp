/*
 * Gets each data file's text either from a folder or from an in-memory map. The text is passed
 * through filkodning::somLatin1 and shown to the listener, if one is set, before it is returned.
 */
#include "Datakilde.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "Filkodning.h"

Datakilde Datakilde::fraMappe(std::filesystem::path mappe) {
  Datakilde kilde;
  kilde.mappe_ = std::move(mappe);
  return kilde;
}

Datakilde Datakilde::fraTekster(std::map<std::string, std::string> tekster) {
  Datakilde kilde;
  kilde.tekster_ = std::move(tekster);
  return kilde;
}

// A folder, when set, takes precedence. A name absent from the map leaves the text empty. The
// listener sees every read, empty ones included.
std::string Datakilde::tekst(const std::string& navn) const {
  std::string tekst;
  if (mappe_) {
    tekst = filkodning::somLatin1(laesHeleFilen(*mappe_ / navn)).tekst;
  } else if (const auto fil = tekster_.find(navn); fil != tekster_.end()) {
    tekst = filkodning::somLatin1(fil->second).tekst;
  }
  if (lytter_) lytter_(navn, tekst);
  return tekst;
}

std::string laesHeleFilen(const std::filesystem::path& sti) {
  std::ifstream fil(sti, std::ios::in | std::ios::binary);
  std::string tekst;
  std::error_code fejl;
  // A failed size query only skips the reservation; the reading below does not depend on it.
  const auto stoerrelse = std::filesystem::file_size(sti, fejl);
  if (!fejl) tekst.reserve(stoerrelse);
  // Read in blocks rather than trusting the size: the file may be a pipe, or change meanwhile.
  char blok[1 << 16];
  // The last short read fails the stream but still sets gcount, so its bytes are kept. A file that
  // did not open reads as nothing.
  while (fil.read(blok, sizeof blok) || fil.gcount() > 0) {
    tekst.append(blok, static_cast<std::size_t>(fil.gcount()));
  }
  return tekst;
}
