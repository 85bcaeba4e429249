#include <gtest/gtest.h>

#include <stdexcept>

#include "fortaeller/Forloeb.h"

namespace {

// A line asked of a player who has not typed it yet: the stretch that awaits it waits.
struct IngenLinjeEndnu {
  bool await_ready() const noexcept { return false; }
  void await_suspend(forloeb::kor::coroutine_handle<>) const noexcept {}
  int await_resume() const noexcept { return 0; }
};

forloeb::Forloeb<int> venterPaaSpilleren() {
  co_return co_await IngenLinjeEndnu{} + 1;
}

forloeb::Forloeb<int> venterDybere() {
  co_return co_await venterPaaSpilleren() + 1;
}

forloeb::Forloeb<int> venterIkke() {
  co_return 7;
}

// A game run at once (a script, a test) has every line at hand: a stretch that would still wait
// for a player is its caller's fault and is refused, never handed back as a result it never gave,
// however deep in the stretch the wait is.
TEST(Forloeb, StraksAfviserEtForloebDerVenter) {
  EXPECT_EQ(forloeb::straks(venterIkke()), 7);
  EXPECT_THROW(forloeb::straks(venterPaaSpilleren()), std::logic_error);
  EXPECT_THROW(forloeb::straks(venterDybere()), std::logic_error);
  EXPECT_THROW(forloeb::straks(IngenLinjeEndnu{}), std::logic_error);
}

}  // namespace
