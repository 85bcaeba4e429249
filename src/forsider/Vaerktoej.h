#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Verdensmappe.h"
#include "forsider/Tilvalg.h"

// What every author's tool shares of its command line: the world's folder, as a word or after
// --verden, version and help, the usage text around the tool's own options, and the start of its
// main up to the world it is to work on. Each tool lists only its own options.
namespace tilvalg {

class Vaerktoej {
 public:
  // The usage text: `hoved` first, then a row for the folder, the tool's own options, version and
  // help, the left column `bredde` wide, then `hale`. With `hoejst`, the folder's row is broken at
  // blanks to stay within that many columns.
  struct Brug {
    std::string_view hoved;
    std::size_t bredde;
    std::size_t hoejst = 0;
    std::string_view hale = {};
  };

  // `egne` are numbered from 0 and have no value the tools share.
  Vaerktoej(std::string_view navn, std::vector<Tilvalg> egne, Brug brug);
  // The rows point into the object.
  Vaerktoej(const Vaerktoej&) = delete;
  Vaerktoej& operator=(const Vaerktoej&) = delete;

  // The usage text, in UTF-8.
  std::string brug() const;

  struct Start {
    // The exit status when the command line or the world's folder ends the tool.
    std::optional<int> slut;
    // Where the world was found.
    verdensmappe::Fund verden;
    // The tool's own options, in the order given.
    std::vector<Fund> tilvalg;
  };
  // Reads the command line, answers help and version, and finds the world as the game does; what
  // cannot be used is said on standard error, beginning with the tool's name.
  Start start(int argc, char** argv) const;

 private:
  std::string navn_;
  Brug brug_;
  std::string mappeHjaelp_;
  std::vector<Tilvalg> tabel_;
};

}  // namespace tilvalg
