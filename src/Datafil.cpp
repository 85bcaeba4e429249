/*
 * Splits semicolon-separated text into lines and fields, and hands each line to a callback.
 * delLinjer reuses one Linje for the whole text: klip re-cuts it at each start offset and returns
 * where the line ends, and the next line begins one byte later. delDatafil adds the loading
 * progress (a label, then a dot per line) around the same walk.
 */
#include "Datafil.h"

#include <algorithm>
#include <iostream>

#include "Datakilde.h"
#include "Tal.h"

Linje::Linje(std::string_view tekst, int kapacitet, int nummer) : nummer_(nummer) {
  klip(tekst, 0, kapacitet);
}

// Separator offsets are relative to the line start, and any ';' past `plads` is not recorded, so
// the fields it would close count as missing. For "1;Torv;" the recorded offsets are 1 and 6, so
// antal_ is 2.
std::size_t Linje::klip(std::string_view tekst, std::size_t start, int kapacitet) {
  // One pass over the bytes finds both the separators and the end of the line.
  const int plads = std::clamp(kapacitet, 0, kMaksSeparatorer);
  antal_ = 0;
  std::size_t i = start;
  for (; i < tekst.size() && tekst[i] != '\n'; ++i) {
    if (tekst[i] == ';' && antal_ < plads) separatorer_[antal_++] = i - start;
  }
  linje_ = tekst.substr(start, i - start);
  return i;
}

bool Linje::harFelter(int antal) const {
  return antal <= antal_;
}

// Field k runs from just after separator k-1 (or from 0) up to separator k. Tracing "1;Torv;":
// felt(1) starts at 2 and takes 6 - 2 bytes, giving "Torv".
std::string_view Linje::felt(int k) const {
  if (k < 0 || !harFelter(k + 1)) return {};
  const std::size_t start = k == 0 ? 0 : separatorer_[k - 1] + 1;
  return linje_.substr(start, separatorer_[k] - start);
}

int Linje::tal(int k) const {
  return tal::somHeltal(felt(k));
}

void delLinjer(std::string_view tekst, int kapacitet, const Linjehaandterer& haandter) {
  Linje linje({}, 0);
  // A final '\n' moves start to the text's size, so no empty extra record follows it. A last line
  // without a break is still handed on.
  for (std::size_t start = 0; start < tekst.size();) {
    // The line number is advanced before each line is cut.
    ++linje.nummer_;
    start = linje.klip(tekst, start, kapacitet) + 1;
    haandter(linje);
  }
}

void laesLinjer(const std::string& sti, int kapacitet, const Linjehaandterer& haandter) {
  delLinjer(laesHeleFilen(sti), kapacitet, haandter);
}

void skrivPrik() {
  // Straight into the stream's buffer: one dot per line adds up on a world of a million lines.
  if (std::streambuf* ud = std::cout.rdbuf()) ud->sputc('.');
}

void delDatafil(std::string_view tekst, const std::string& label, int kapacitet,
                const Linjehaandterer& haandter) {
  std::cout << std::endl << label;
  delLinjer(tekst, kapacitet, [&](const Linje& linje) {
    skrivPrik();
    haandter(linje);
  });
}
