#include "Terminal.h"

#include <iostream>

#include "Konsol.h"

namespace fortaeller {

void Terminal::fortael(Tekstart art, std::string_view tekst) {
  // Straight into the stream's buffer and unflushed: the loader writes a dot for every line, and
  // on a world of a million lines each flush would add up.
  if (art == Tekstart::indlaesning && tekst.size() == 1) {
    if (std::streambuf* ud = std::cout.rdbuf()) ud->sputc(tekst.front());
    return;
  }
  std::cout << tekst << std::flush;
}

void Terminal::ryd() {
  konsol::ryd();
}

void Terminal::begyndRaekke() {
  konsol::begyndRaekke();
}

void Terminal::holdSammen(int raekker) {
  konsol::holdSammen(raekker);
}

void Terminal::pause() {
  konsol::pause();
}

bool Terminal::harTilskuer() const {
  return konsol::erTerminal();
}

std::optional<std::string> Terminal::laesLinje(Linjeart art) {
  std::string linje;
  if (!konsol::laesLinje(linje, art)) return std::nullopt;
  return linje;
}

}  // namespace fortaeller
