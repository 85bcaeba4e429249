#pragma once

#include <string>
#include <system_error>

namespace gem {

// Why a file could not be read or written, in Danish words the player understands: the missing
// folder, the lacking permission, the full disk. The system's own text is in its language, not
// the game's; a reason without words of its own is named by its number.
std::string fejlaarsag(const std::error_code& fejl);

}  // namespace gem
