#include "Manuskript.h"

#include <iostream>
#include <utility>

namespace fortaeller {

std::optional<std::string> Manuskript::naesteLinje(Linjeart) {
  std::string linje;
  if (ind_ == nullptr || !std::getline(*ind_, linje)) return std::nullopt;
  // A script written on Windows reads the same.
  if (!linje.empty() && linje.back() == '\r') linje.pop_back();
  return linje;
}

void Manuskript::meldFejl(std::string_view linje) {
  // What the game wrote so far comes first, as it does at a terminal.
  std::cout.flush();
  std::cerr << linje << std::endl;
}

void Optager::fortael(Tekstart art, std::string_view tekst) {
  // The loader's dots join the piece before them, so a world of many lines is not many pieces.
  if (!stykker_.empty() && art == stykker_.back().art && art == Tekstart::indlaesning) {
    stykker_.back().tekst += tekst;
    return;
  }
  stykker_.push_back({art, std::string(tekst)});
}

void Optager::pause() {
  stykker_.push_back({Tekstart::pause, {}});
}

std::string Optager::tekst() const {
  std::string alt;
  for (const Stykke& s : stykker_) alt += s.tekst;
  return alt;
}

std::string Optager::tag() {
  std::string alt = tekst();
  stykker_.clear();
  return alt;
}

}  // namespace fortaeller
