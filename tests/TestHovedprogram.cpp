#include <gtest/gtest.h>

#include "Konsol.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A test run from a terminal must never clear it or wait for a key.
  konsol::antagIngenTerminal();
  return RUN_ALL_TESTS();
}
