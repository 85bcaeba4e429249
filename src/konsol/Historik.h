#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "KunForsider.h"

namespace konsol {

// The commands the player typed, kept between games in a file of their own: one command a line,
// in UTF-8 so the player can read it. A file that cannot be read or written is passed over
// silently; the game goes on without it.
class Historik {
 public:
  static constexpr std::size_t kMaksLinjer = 1000;

  // $XDG_DATA_HOME/ruvovud/historik, else $HOME/.local/share/ruvovud/historik (a relative
  // XDG_DATA_HOME counts as none); empty when neither folder is known.
  static std::filesystem::path standardSti(const char* xdgDataHome, const char* home);

  // Reads the file when there is one; an empty path keeps the history in memory only.
  explicit Historik(std::filesystem::path fil);

  // The lines from the oldest to the newest, in Latin-1.
  const std::vector<std::string>& linjer() const { return linjer_; }
  // Adds a line and writes the file. An empty line, or the newest line again, is not kept.
  void tilfoej(const std::string& linje);

 private:
  void gem() const;

  std::filesystem::path fil_;
  std::vector<std::string> linjer_;
};

}  // namespace konsol
