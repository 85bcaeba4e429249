#include "Terminal.h"

#include <ostream>

#include "Konsol.h"

namespace fortaeller {

void Terminal::fortael(Tekstart art, std::string_view tekst) {
  if (konsol_.erTerminal()) {
    if (art == Tekstart::indlaesning) {
      // A dot a line: on a world of a million lines even a look at the row would add up.
      if (indlaesning_.viserIntet(tekst)) return;
      // Something else ended the loader's row (the checker's words on standard error).
      if (indlaesning_.aaben() && konsol_.raekkeErTom()) indlaesning_.afbrudt();
      // After a fault in the world's files the row begins anew below it.
      if (!indlaesning_.aaben()) konsol_.begyndRaekke();
      konsol_.ud() << indlaesning_.stykke(tekst) << std::flush;
      return;
    }
    // A fault in the world's files found while loading begins a row of its own.
    if (indlaesning_.aaben()) {
      konsol_.begyndRaekke();
      indlaesning_.afbrudt();
    }
  }
  // Straight into the stream's buffer and unflushed: the loader writes a dot for every line, and
  // on a world of a million lines each flush would add up.
  if (art == Tekstart::indlaesning && tekst.size() == 1) {
    konsol_.ud().put(tekst.front());
    return;
  }
  konsol_.ud() << tekst << std::flush;
}

void Terminal::ryd() {
  konsol_.ryd();
}

void Terminal::begyndRaekke() {
  konsol_.begyndRaekke();
  indlaesning_.afbrudt();
}

void Terminal::holdSammen(int raekker) {
  konsol_.holdSammen(raekker);
}

void Terminal::pause() {
  konsol_.pause();
}

std::string_view Terminal::vedPause() {
  return konsol::kTrykEnTast;
}

bool Terminal::harTilskuer() const {
  return konsol_.erTerminal();
}

void Terminal::meldFejl(std::string_view linje) {
  konsol_.skrivFejl(std::string(linje));
}

bool Terminal::kanLukkesUdenVarsel() const {
  return konsol_.kanLukkesUdenVarsel();
}

std::optional<std::string> Terminal::linjeFraSpilleren(konsol::Konsol& konsol, Linjeart art) {
  std::string linje;
  if (!konsol.laesLinje(linje, art)) return std::nullopt;
  return linje;
}

}  // namespace fortaeller
