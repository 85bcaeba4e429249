#pragma once

#include <string>
#include <string_view>

namespace fortaeller {

// The loader's progress as one row that fills while the world loads, for a player at a terminal:
// the loader tells a label on a row of its own for each file and a dot for each line, which on a
// 24-row screen filled it before anything was asked. Here each file is one dot after
// "Indlaeser verden ", and the closing words stand on the row below.
class Indlaesningsraekke {
 public:
  // What to write for the loader's piece `tekst`.
  std::string stykke(std::string_view tekst);
  // True when the piece `tekst` changes nothing on the begun row: a line's dot, a bare line end.
  bool viserIntet(std::string_view tekst) const {
    return aaben_ && (tekst == "." || tekst == "\n");
  }
  // True while the row is begun and not ended.
  bool aaben() const { return aaben_; }
  // Something else was told on the row: what the loader tells next begins a row of its own.
  void afbrudt() { aaben_ = false; }

 private:
  bool aaben_ = false;
};

}  // namespace fortaeller
