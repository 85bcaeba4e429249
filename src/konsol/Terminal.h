#pragma once

#include "fortaeller/Fortaeller.h"
#include "fortaeller/Indlaesningsraekke.h"

namespace konsol {
class Konsol;
}

namespace fortaeller {

// The game as a terminal, a pipe or a file has always had it: every piece is written to standard
// output as it is, whatever its kind, and the console layer (konsol/) lays it out, pages, clears
// and reads. A player at a terminal sees the loader's progress as one row instead.
class Terminal : public Fortaeller {
 public:
  // Tells the game through `konsol`, which outlives this narrator.
  explicit Terminal(konsol::Konsol& konsol) : konsol_(konsol) {}
  void fortael(Tekstart art, std::string_view tekst) override;
  void ryd() override;
  void begyndRaekke() override;
  void holdSammen(int raekker) override;
  void pause() override;
  bool harTilskuer() const override;
  void meldFejl(std::string_view linje) override;
  bool kanLukkesUdenVarsel() const override;
  // The player's next line of the kind `art` at the terminal or from the pipe, for the front-end
  // to give the game.
  static std::optional<std::string> linjeFraSpilleren(konsol::Konsol& konsol, Linjeart art);
  // What pause() asks of the player.
  static std::string_view vedPause();

 private:
  konsol::Konsol& konsol_;
  // The loader's progress for a player at a terminal.
  Indlaesningsraekke indlaesning_;
};

}  // namespace fortaeller
