#pragma once

#include <string_view>

// Number rules shared by the data files and the game arithmetic.
namespace tal {

// Reads a number the way the C library's atoi does (leading white space, an optional sign, then
// decimal digits up to the first other character; no number gives 0), but a value beyond the
// range of int is clamped instead of being undefined.
int somHeltal(std::string_view tekst);

// a + b, a - b and a * b, clamped to the range of int. Values from the data files may be anything,
// and an overflowing hit point or experience sum must not wrap around.
int plus(int a, int b);
int minus(int a, int b);
int gange(int a, int b);

}  // namespace tal
