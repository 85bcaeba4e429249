/*
 * Owns one game's die, world, player and command prompt. begynd creates the player, then the
 * prompt that uses it, so it must run before tur or spilTilEnde. spilTilEnde plays turns until a
 * turn returns false. start and giv drive a stored run from outside, line by line; after each step
 * kastFejl calls resultat on that run, but only once it has finished.
 */
#include "Spil.h"

#include "Prompt.h"
#include "Spiller.h"

Spil::Spil(fortaeller::Fortaeller& f, const Datakilde& kilde, std::uint64_t froe,
           const Datafilnavne& navne)
    : f_(&f), terninger_(froe), verden_(std::make_unique<Verden>(f, terninger_, kilde, navne)) {}

Spil::~Spil() = default;

void Spil::begynd(const std::string& navn, const Filtekst& levelTabel) {
  spiller_ = std::make_unique<Spiller>(terninger_, navn, 1, 20, 1, 10, levelTabel);
  // The player is created first, because the prompt is given its pointer.
  prompt_ = std::make_unique<Prompt>(*f_, verden_.get(), spiller_.get(), gemmer_.get());
  prompt_->begynd();
}

forloeb::Forloeb<bool> Spil::tur() {
  return prompt_->tur();
}

forloeb::Forloeb<> Spil::spilTilEnde() {
  // Not awaited in the loop's condition, which GCC's coroutines do not resume into soundly.
  bool videre = true;
  while (videre) videre = co_await tur();
}

void Spil::start(forloeb::Forloeb<> forloeb) {
  forloeb_ = std::move(forloeb);
  forloeb_->start();
  kastFejl();
}

void Spil::giv(std::optional<std::string> linje) {
  f_->indgang().giv(std::move(linje));
  kastFejl();
}

void Spil::kastFejl() {
  if (forloeb_ && forloeb_->faerdig()) forloeb_->resultat();
}
