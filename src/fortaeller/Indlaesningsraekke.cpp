#include "Indlaesningsraekke.h"

#include <utility>

namespace fortaeller {

std::string Indlaesningsraekke::stykke(std::string_view tekst) {
  // The closing words stand on a row of their own below the dots.
  if (!tekst.starts_with('\n') && tekst != ".") {
    const bool varAaben = std::exchange(aaben_, false);
    return (varAaben ? "\n" : "") + std::string(tekst);
  }
  std::string ud;
  if (!aaben_) {
    ud = "Indl\xe6ser verden ";
    aaben_ = true;
  }
  // A line's dot and a bare line end show nothing; a file's label, on a row of its own, is a dot.
  if (tekst == "." || tekst == "\n") return ud;
  return ud + ".";
}

}  // namespace fortaeller
