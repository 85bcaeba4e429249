#include "KonsolPlatform.h"

// Where the console's own calls leave the terminal's modes as they found them and the platform
// catches no signal (Windows, the browser), a console holds nothing of the terminal.
namespace konsol::platform {

struct Terminalvagt::Minde {};

Terminalvagt::Terminalvagt(bool) {}

Terminalvagt::~Terminalvagt() = default;

}  // namespace konsol::platform
