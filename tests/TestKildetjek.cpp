// The source check finds each condition that awaits, on the line it begins, and nothing that only
// looks like one.
#include <gtest/gtest.h>

#include <vector>

#include "Vilkaar.h"

namespace {

TEST(Kildetjek, FinderVilkaarDerVenter) {
  const struct {
    const char* kilde;
    std::vector<int> linjer;
  } tilfaelde[] = {
      {"while (co_await tur()) {}", {1}},
      {"x;\n  if (!co_await svar()) return;", {2}},
      {"for (;\n co_await tur();) {}", {1}},
      {"do {\n} while (videre && (co_await tur()));", {2}},
      {"switch (co_await valg()) {}", {1}},
      {"if constexpr (co_await a) {}", {1}},
      // Awaited into a variable that the condition tests, as the sources do.
      {"bool v = true;\nwhile (v) v = co_await tur();", {}},
      {"if (spoerg) valgt = co_await spoergOm(f);", {}},
      {"for (int i = 0; i < n; ++i) co_await tur();", {}},
      {"// while (co_await tur()) {}\n/* if (co_await a) */", {}},
      {"f(\"while (co_await tur())\", 'x', 1'000);", {}},
      {"f(R\"(if (co_await a) \")\");", {}},
      {"whilex (co_await a); my_if (co_await b);", {}},
      {"if (co_awaited) {}", {}},
  };
  for (const auto& t : tilfaelde) {
    EXPECT_EQ(kildetjek::ventendeVilkaar(t.kilde), t.linjer) << t.kilde;
  }
}

}  // namespace
