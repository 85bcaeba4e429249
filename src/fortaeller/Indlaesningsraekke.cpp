#include "Indlaesningsraekke.h"

namespace fortaeller {

std::string Indlaesningsraekke::stykke(std::string_view tekst) {
  std::string ud;
  if (!aaben_) {
    ud = "Indl\xe6ser verden ";
    aaben_ = true;
  }
  // A line's dot and a bare line end show nothing; a file's label, on a row of its own, is a dot.
  if (tekst == "." || tekst == "\n") return ud;
  if (tekst.starts_with('\n')) return ud + ".";
  // The closing words end the row.
  ud += " ";
  ud += tekst;
  if (tekst.ends_with('\n')) aaben_ = false;
  return ud;
}

}  // namespace fortaeller
