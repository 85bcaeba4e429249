#pragma once

#include "KunForsider.h"

// What the POSIX console offers beyond the common platform calls, for the line editor.
namespace konsol::posix {

// Waits until standard input has something to read: true. False when a signal came first, a
// change of the window's size and the end of a stop included; `platform::modtagetSignal` tells
// whether it was one that ends the game. No signal slips in between the look at the signals and the
// wait.
bool ventPaaInddata();

// True once after the game went on from a stop (Ctrl-Z, then "fg").
bool fortsatEfterStop();

}  // namespace konsol::posix
