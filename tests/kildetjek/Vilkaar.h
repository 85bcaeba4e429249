#pragma once

#include <string_view>
#include <vector>

// g++ 12.2 builds a coroutine wrongly when the condition of an if, while, for or switch awaits:
// `while (co_await tur()) {}` as a coroutine's body never runs its await, and in a larger course
// it crashes. The sources await into a variable and test that instead.
namespace kildetjek {

// The lines, counted from 1, of the C++ source `kilde` where a condition awaits; comments and
// literals are not read.
std::vector<int> ventendeVilkaar(std::string_view kilde);

}  // namespace kildetjek
