#include "Tal.h"

#include <algorithm>
#include <climits>

namespace tal {

namespace {

bool erBlanktegn(char c) {
  // Tab, line feed, vertical tab, form feed and carriage return lie next to each other.
  return c == ' ' || (c >= '\t' && c <= '\r');
}

int klip(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

}  // namespace

int somHeltal(std::string_view tekst) {
  std::size_t i = 0;
  while (i < tekst.size() && erBlanktegn(tekst[i])) ++i;
  bool negativ = false;
  if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
    negativ = tekst[i] == '-';
    ++i;
  }
  long long vaerdi = 0;
  for (; i < tekst.size(); ++i) {
    // One unsigned comparison tells a digit: every other byte lands above 9.
    const unsigned ciffer = static_cast<unsigned char>(tekst[i]) - unsigned{'0'};
    if (ciffer > 9) break;
    // Past the range of int the value is clamped anyway; stop growing before long long overflows.
    if (vaerdi <= INT_MAX) vaerdi = vaerdi * 10 + ciffer;
  }
  return klip(negativ ? -vaerdi : vaerdi);
}

int plus(int a, int b) {
  return klip(static_cast<long long>(a) + b);
}

int minus(int a, int b) {
  return klip(static_cast<long long>(a) - b);
}

int gange(int a, int b) {
  return klip(static_cast<long long>(a) * b);
}

}  // namespace tal
