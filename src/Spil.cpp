#include "Spil.h"

#include "Prompt.h"
#include "Spiller.h"

Spil::Spil(fortaeller::Fortaeller& f, const Datakilde& kilde, std::uint64_t froe,
           const Datafilnavne& navne)
    : f_(&f), terninger_(froe), verden_(std::make_unique<Verden>(f, terninger_, kilde, navne)) {}

Spil::~Spil() = default;

void Spil::begynd(const std::string& navn, const Filtekst& levelTabel) {
  spiller_ = std::make_unique<Spiller>(terninger_, navn, 1, 20, 1, 10, levelTabel);
  prompt_ = std::make_unique<Prompt>(*f_, verden_.get(), spiller_.get(), gemmer_.get());
  prompt_->begynd();
}

bool Spil::tur() {
  return prompt_->tur();
}

void Spil::spilTilEnde() {
  while (tur()) {
  }
}
