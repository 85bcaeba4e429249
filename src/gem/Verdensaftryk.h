#pragma once

#include <string>
#include <string_view>

#include "Sha256.h"

namespace gem {

// The digest that names the world a save belongs to, made of the world's files as they are read:
// each file under its name and its length, so that no bytes can move from one file to the next
// unnoticed. The order counts: the loader's, the level table last.
class Verdensaftryk {
 public:
  void tilfoej(std::string_view navn, std::string_view tekst);
  // The digest as 64 hex digits. Ends the feeding.
  std::string hex() { return sha_.hex(); }

 private:
  Sha256 sha_;
};

}  // namespace gem
