#include "Datafil.h"

#include <fstream>
#include <iostream>
#include <utility>

#include "Tal.h"

Linje::Linje(std::string tekst, int kapacitet) : linje_(std::move(tekst)) {
  for (std::size_t i = 0; i < linje_.size(); ++i) {
    if (linje_[i] != ';') continue;
    if (separatorer_.size() >= static_cast<std::size_t>(kapacitet)) break;
    separatorer_.push_back(i);
  }
}

bool Linje::harFelter(int antal) const {
  return antal <= 0 || separatorer_.size() >= static_cast<std::size_t>(antal);
}

std::string Linje::tekst(int k) const {
  if (k < 0 || !harFelter(k + 1)) return {};
  const std::size_t start = k == 0 ? 0 : separatorer_[k - 1] + 1;
  return linje_.substr(start, separatorer_[k] - start);
}

int Linje::tal(int k) const {
  return tal::somHeltal(tekst(k));
}

void laesLinjer(const std::string& sti, int kapacitet,
                const std::function<void(const Linje&)>& haandter) {
  std::ifstream fil(sti, std::ios::in | std::ios::binary);
  std::string linje;
  while (std::getline(fil, linje)) haandter(Linje(std::move(linje), kapacitet));
}

void laesDatafil(const std::string& sti, const std::string& label, int kapacitet,
                 const std::function<void(const Linje&)>& haandter) {
  std::cout << std::endl << label;
  laesLinjer(sti, kapacitet, [&](const Linje& linje) {
    std::cout << ".";
    haandter(linje);
  });
}
