/*
 * Small text helpers for the checker's messages: numbers as text, a quoted excerpt capped at 40
 * characters, bytes in hex, and trimming of a CR, spaces and tabs, plus a test for a signed whole
 * number.
 */
#include "Tjektekst.h"

#include <algorithm>
#include <cstdio>

namespace tjek {

std::string talTekst(long long i) {
  return std::to_string(i);
}

std::string citat(std::string_view tekst) {
  constexpr std::size_t kHoejst = 40;
  const bool lang = tekst.size() > kHoejst;
  // A 45-character field comes out as its first 40 characters followed by "...\"", and a
  // 40-character field comes out whole.
  return "\"" + std::string(tekst.substr(0, kHoejst)) + (lang ? "...\"" : "\"");
}

std::string hex(unsigned char b) {
  // Eight bytes hold the longest result, "0xFF", together with its terminating zero.
  char tekst[8];
  std::snprintf(tekst, sizeof tekst, "0x%02X", b);
  return tekst;
}

std::string_view udenCr(std::string_view linje) {
  if (!linje.empty() && linje.back() == '\r') linje.remove_suffix(1);
  return linje;
}

std::string_view udenBlanktegn(std::string_view tekst) {
  const std::size_t fra = tekst.find_first_not_of(" \t");
  if (fra == std::string_view::npos) return {};
  // Only spaces and tabs are trimmed; a field that is all blanks becomes empty.
  return tekst.substr(fra, tekst.find_last_not_of(" \t") - fra + 1);
}

bool erHeltal(std::string_view tekst) {
  // The bool picks the offset, 1 past a leading sign and 0 otherwise. "-" alone therefore leaves
  // no digits and is not a number, while "+5" is one.
  const std::string_view cifre =
      tekst.substr(!tekst.empty() && (tekst[0] == '-' || tekst[0] == '+'));
  return !cifre.empty() &&
         std::all_of(cifre.begin(), cifre.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace tjek
