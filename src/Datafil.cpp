#include "Datafil.h"

#include <algorithm>
#include <iostream>

#include "Datakilde.h"
#include "Tal.h"

Linje::Linje(std::string_view tekst, int kapacitet, int nummer) : linje_(tekst), nummer_(nummer) {
  const int plads = std::clamp(kapacitet, 0, kMaksSeparatorer);
  for (std::size_t i = linje_.find(';'); i != std::string_view::npos && antal_ < plads;
       i = linje_.find(';', i + 1)) {
    separatorer_[antal_++] = i;
  }
}

bool Linje::harFelter(int antal) const {
  return antal <= antal_;
}

std::string_view Linje::felt(int k) const {
  if (k < 0 || !harFelter(k + 1)) return {};
  const std::size_t start = k == 0 ? 0 : separatorer_[k - 1] + 1;
  return linje_.substr(start, separatorer_[k] - start);
}

int Linje::tal(int k) const {
  return tal::somHeltal(felt(k));
}

void delLinjer(std::string_view tekst, int kapacitet, const Linjehaandterer& haandter) {
  int nummer = 0;
  while (!tekst.empty()) {
    const std::size_t slut = std::min(tekst.find('\n'), tekst.size());
    haandter(Linje(tekst.substr(0, slut), kapacitet, ++nummer));
    tekst.remove_prefix(std::min(slut + 1, tekst.size()));
  }
}

void laesLinjer(const std::string& sti, int kapacitet, const Linjehaandterer& haandter) {
  delLinjer(laesHeleFilen(sti), kapacitet, haandter);
}

void delDatafil(std::string_view tekst, const std::string& label, int kapacitet,
                const Linjehaandterer& haandter) {
  std::cout << std::endl << label;
  delLinjer(tekst, kapacitet, [&](const Linje& linje) {
    std::cout << ".";
    haandter(linje);
  });
}
