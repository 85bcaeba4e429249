// A rule that reaches past its narrator to the console, as a rest that paused the terminal itself
// would. Built with the rules alone it must not compile; built as a front-end it does.
#include "konsol/Konsol.h"

int main() {
  konsol::Konsol konsol;
  konsol.pause();
}
