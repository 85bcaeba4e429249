#include "Datafil.h"

#include <algorithm>

#include "Datakilde.h"

Linje::Linje(std::string_view tekst, int kapacitet, int nummer) : nummer_(nummer) {
  klip(tekst, 0, kapacitet);
}

std::size_t Linje::klip(std::string_view tekst, std::size_t start, int kapacitet) {
  // The line end and the separators are found with find(), which the library scans many bytes
  // at a time: on a large world this loop is most of the cost of cutting the files.
  const std::size_t slut = std::min(tekst.find('\n', start), tekst.size());
  linje_ = tekst.substr(start, slut - start);
  const int plads = std::clamp(kapacitet, 0, kMaksSeparatorer);
  antal_ = 0;
  for (std::size_t i = linje_.find(';'); i != std::string_view::npos && antal_ < plads;
       i = linje_.find(';', i + 1)) {
    separatorer_[antal_++] = i;
  }
  return slut;
}

void delLinjer(std::string_view tekst, int kapacitet, const Linjehaandterer& haandter) {
  Linje linje({}, 0);
  for (std::size_t start = 0; start < tekst.size();) {
    ++linje.nummer_;
    start = linje.klip(tekst, start, kapacitet) + 1;
    haandter(linje);
  }
}

void laesLinjer(const std::string& sti, int kapacitet, const Linjehaandterer& haandter) {
  delLinjer(Datakilde::fraMappe({}).tekst(sti), kapacitet, haandter);
}

void skrivPrik(fortaeller::Fortaeller& f) {
  f.fortael(fortaeller::Tekstart::indlaesning, ".");
}

void delDatafil(fortaeller::Fortaeller& f, std::string_view tekst, const std::string& label,
                int kapacitet, const Linjehaandterer& haandter) {
  f(fortaeller::Tekstart::indlaesning) << "\n" << label;
  delLinjer(tekst, kapacitet, [&](const Linje& linje) {
    skrivPrik(f);
    haandter(linje);
  });
}
