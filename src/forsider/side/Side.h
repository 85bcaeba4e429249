#pragma once

#include <string_view>

#include "Terminal.h"
#include "fortaeller/Indlaesningsraekke.h"

namespace fortaeller {

// The game in the browser's page: the terminal view is a terminal, given the very bytes the
// terminal narrator writes; beside them the page is handed each piece with its kind, whole and
// unbroken by any width, so that its reading view lays the text out itself and tells a screen
// reader what it is without guessing from the bytes. The page hears the layout too: a new screen
// ("ryd") and a new row ("raekke"); the request for a key at a pause ("pause") is a row of its own.
class Side final : public Terminal {
 public:
  using Terminal::Terminal;
  void fortael(Tekstart art, std::string_view tekst) override;
  void ryd() override;
  void begyndRaekke() override;
  void pause() override;

 private:
  // The page shows the loader's progress as a watching player's terminal does, one dot a file.
  Indlaesningsraekke indlaesning_;
};

}  // namespace fortaeller
