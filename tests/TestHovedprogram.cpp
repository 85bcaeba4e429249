#include <gtest/gtest.h>

#include "Konsol.h"
#include "Terning.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A test run from a terminal must never clear it or wait for a key.
  konsol::antagIngenTerminal();
  Terning::saa(1);
  return RUN_ALL_TESTS();
}
