#pragma once

#include <string>
#include <vector>

namespace test {

// A game of `antal` lines for the shipped world: walking, fighting, using and examining the
// world's items, talking to its persons and asking the way to them, resting and answering the
// rest question, now and then a gift of experience so that the world's clock runs. The answer to
// the rest question is a line of its own.
std::vector<std::string> spilskript(unsigned froe, int antal);

}  // namespace test
