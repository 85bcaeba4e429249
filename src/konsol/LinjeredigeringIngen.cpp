#include "Linjeredigering.h"

// Built without a line editor: the console layer reads lines plainly.
namespace konsol::redigering {

bool findes() {
  return false;
}

struct Redigering::Editor {};

Redigering::Redigering(bool, std::function<std::optional<std::string>()>) {}

Redigering::~Redigering() = default;

bool Redigering::laes(const std::string&, Linjeart, const std::string&, bool, std::string&) {
  return false;
}

}  // namespace konsol::redigering
