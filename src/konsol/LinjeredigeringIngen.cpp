#include "Linjeredigering.h"

// Built without a line editor: the console layer reads lines plainly.
namespace konsol::redigering {

bool findes() {
  return false;
}

bool laes(const std::string&, Linjeart, const std::string&, std::string&) {
  return false;
}

}  // namespace konsol::redigering
