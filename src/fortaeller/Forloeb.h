#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
namespace forloeb::kor {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace forloeb::kor
#else
// The standard library Emscripten builds with has the coroutines only under their old name.
#include <experimental/coroutine>
namespace forloeb::kor {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace forloeb::kor
#endif

// A stretch of the game that may have to wait for the player: a coroutine that runs when it is
// awaited (or started) and hands back a T. Where it waits, the whole chain of stretches awaiting
// it stops with it and control goes back to whoever started or resumed the game, so the game
// never blocks its front-end: the page cannot block at all, and a terminal reads in a loop of
// its own.
namespace forloeb {

template <typename T>
class Forloeb;
class Ventested;

namespace detalje {

// What every stretch's promise shares: the stretch awaiting it, and what went wrong in it.
class LoefteBase {
 public:
  kor::suspend_always initial_suspend() noexcept { return {}; }
  // An ended stretch only stops: the one awaiting it goes on from the await that ran it (koerFor)
  // or, after a wait, from the loop in Ventested::fortsaet. Neither resumes from within the end, a
  // shape compilers have been known to get wrong.
  kor::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { fejl_ = std::current_exception(); }
  void kastFejl() const {
    if (fejl_) std::rethrow_exception(fejl_);
  }

  // Runs the stretch `h` of this promise for `efter`, whose promise is `efterLoefte`, until it
  // ends or waits; true when it waits. Run here rather than handed on as the await's successor,
  // which would stack a call for every stretch that ends at once where the compiler makes no tail
  // call of it: a script of many lines would run out of stack.
  bool koerFor(kor::coroutine_handle<> h, kor::coroutine_handle<> efter, LoefteBase& efterLoefte) {
    efter_ = efter;
    efterLoefte_ = &efterLoefte;
    h.resume();
    return !h.done();
  }

 private:
  friend class forloeb::Ventested;
  kor::coroutine_handle<> efter_;
  LoefteBase* efterLoefte_ = nullptr;
  std::exception_ptr fejl_;
};

template <typename T>
class Loefte : public LoefteBase {
 public:
  Forloeb<T> get_return_object();
  void return_value(T v) { vaerdi_ = std::move(v); }
  T tag() {
    kastFejl();
    return std::move(*vaerdi_);
  }

 private:
  std::optional<T> vaerdi_;
};

template <>
class Loefte<void> : public LoefteBase {
 public:
  Forloeb<void> get_return_object();
  void return_void() {}
  void tag() const { kastFejl(); }
};

}  // namespace detalje

template <typename T = void>
class [[nodiscard]] Forloeb {
 public:
  using promise_type = detalje::Loefte<T>;
  using Haandtag = kor::coroutine_handle<promise_type>;

  explicit Forloeb(Haandtag h) : h_(h) {}
  Forloeb(Forloeb&& andet) noexcept : h_(std::exchange(andet.h_, {})) {}
  Forloeb& operator=(Forloeb&& andet) noexcept {
    if (this != &andet) {
      if (h_) h_.destroy();
      h_ = std::exchange(andet.h_, {});
    }
    return *this;
  }
  Forloeb(const Forloeb&) = delete;
  Forloeb& operator=(const Forloeb&) = delete;
  ~Forloeb() {
    if (h_) h_.destroy();
  }

  // Runs the stretch until it ends or waits; for the stretch a game begins with.
  void start() { h_.resume(); }
  bool faerdig() const { return h_.done(); }
  // What the ended stretch handed back; what went wrong in it is thrown here.
  T resultat() { return h_.promise().tag(); }

  // Awaited, the stretch runs in place of the one awaiting it, which goes on when it ends.
  bool await_ready() const noexcept { return false; }
  // Awaited only by another stretch, whose promise it goes on with after a wait.
  template <typename P>
  bool await_suspend(kor::coroutine_handle<P> venter) {
    return h_.promise().koerFor(h_, venter, venter.promise());
  }
  T await_resume() { return h_.promise().tag(); }

 private:
  Haandtag h_;
};

// Where a stretch waits for something from outside the game, such as the player's line: what
// gives it goes on from here.
class Ventested {
 public:
  Ventested() = default;
  template <typename P>
  explicit Ventested(kor::coroutine_handle<P> h) : h_(h), loefte_(&h.promise()) {}

  explicit operator bool() const { return static_cast<bool>(h_); }

  // Goes on with the waiting stretch until the game waits again or is over. Each stretch that
  // ends hands on to the one awaiting it here, in turn: a loop, so nothing stacks up however many
  // end at once, and no stretch is resumed from within another's end.
  void fortsaet() {
    kor::coroutine_handle<> h = std::exchange(h_, {});
    detalje::LoefteBase* loefte = std::exchange(loefte_, nullptr);
    while (h) {
      h.resume();
      if (!h.done()) return;
      // Read before the stretch awaiting it goes on, which lets go of the ended one.
      h = loefte->efter_;
      loefte = loefte->efterLoefte_;
    }
  }

 private:
  kor::coroutine_handle<> h_;
  detalje::LoefteBase* loefte_ = nullptr;
};

template <typename T>
Forloeb<T> detalje::Loefte<T>::get_return_object() {
  return Forloeb<T>(Forloeb<T>::Haandtag::from_promise(*this));
}

inline Forloeb<void> detalje::Loefte<void>::get_return_object() {
  return Forloeb<void>(Forloeb<void>::Haandtag::from_promise(*this));
}

// Runs `forloeb` to its end at once and hands back its result, for a game whose lines are at hand
// (a script, a test): one that would wait for a player is a fault of its caller.
template <typename T>
T straks(Forloeb<T> forloeb) {
  forloeb.start();
  if (!forloeb.faerdig()) throw std::logic_error("the game waits for a player it does not have");
  return forloeb.resultat();
}

// The same for one awaited step, such as a line read.
template <typename Venter>
auto straks(Venter venter) -> decltype(venter.await_resume()) {
  using T = decltype(venter.await_resume());
  return straks([](Venter v) -> Forloeb<T> { co_return co_await v; }(std::move(venter)));
}

}  // namespace forloeb
