/*
 * Builds one game from a narrator, a data source and a seed, and drives its single coroutine
 * course step by step. start runs the course until it first waits, giv feeds each line and resumes
 * it, and both then check whether the course finished (rethrowing its error) or stopped for
 * something other than the narrator's read.
 */
#include "Spil.h"

#include <stdexcept>
#include <utility>

#include "Spiller.h"
#include "Spilloekke.h"

// Members are built in the order they are declared, so terninger_ exists before the world that
// rolls with it.
Spil::Spil(fortaeller::Fortaeller& f, const Datakilde& kilde, std::uint64_t froe,
           const Datafilnavne& navne)
    : indgang_(f),
      terninger_(froe),
      verden_(std::make_unique<Verden>(f, terninger_, kilde, navne)) {}

Spil::~Spil() = default;

void Spil::begynd(const std::string& navn, const Filtekst& levelTabel,
                  std::optional<std::string> afslutning) {
  spiller_ = std::make_unique<Spiller>(terninger_, navn, 1, 20, 1, 10, levelTabel);
  // The loop gets the keeper that exists at this point, so gemMed must come before begynd for
  // saves to work; without one the pointer is null.
  prompt_ = std::make_unique<Spilloekke>(fortaeller(), verden_.get(), spiller_.get(), gemmer_.get(),
                                         std::move(afslutning));
  prompt_->begynd();
}

forloeb::Forloeb<bool> Spil::tur() {
  return prompt_->tur();
}

forloeb::Forloeb<> Spil::spilTilEnde() {
  // Not awaited in the loop's condition, which g++ 12 builds wrongly (the source check refuses it).
  bool videre = true;
  while (videre) videre = co_await tur();
}

void Spil::start(forloeb::Forloeb<> forloeb) {
  forloeb_ = std::move(forloeb);
  // Assigning first destroys any earlier course.
  forloeb_->start();
  efterKoersel();
}

void Spil::giv(std::optional<std::string> linje) {
  indgang_.giv(std::move(linje));
  efterKoersel();
}

void Spil::efterKoersel() {
  if (!forloeb_) return;
  if (forloeb_->faerdig()) {
    forloeb_->resultat();
  } else if (!indgang_.venterPaa()) {
    forloeb_.reset();
    throw std::logic_error("the game's course waits for a line its game was not asked for");
  }
}
