/*
 * Names each kind of text and line for the page, and carries a line from the front-end to the game
 * waiting for it. An awaited Linjeventer takes the line at once from a narrator that has its lines
 * at hand. Otherwise it leaves the stretch's Ventested at the narrator's Indgang, and Indgang::giv
 * stores the line and resumes the stretch. The stretch's await_resume then takes that line back. A
 * narrator has one Indgang at a time, and an Indgang holds one waiting stretch at a time.
 */
#include "Fortaeller.h"

#include <stdexcept>
#include <utility>

namespace fortaeller {

std::string_view navn(Tekstart art) {
  switch (art) {
    case Tekstart::prosa:
      return "prosa";
    case Tekstart::rumnavn:
      return "rumnavn";
    case Tekstart::rumbeskrivelse:
      return "rumbeskrivelse";
    case Tekstart::udgange:
      return "udgange";
    case Tekstart::personer:
      return "personer";
    case Tekstart::monstre:
      return "monstre";
    case Tekstart::ting:
      return "ting";
    case Tekstart::separator:
      return "separator";
    case Tekstart::boks:
      return "boks";
    case Tekstart::liste:
      return "liste";
    case Tekstart::prompt:
      return "prompt";
    case Tekstart::spoergsmaal:
      return "spoergsmaal";
    case Tekstart::indlaesning:
      return "indlaesning";
    case Tekstart::verdensfejl:
      return "verdensfejl";
    case Tekstart::pause:
      return "pause";
  }
  // Reached only by a value outside the listed kinds, which is named as prose.
  return "prosa";
}

std::string_view navn(Linjeart art) {
  switch (art) {
    case Linjeart::svar:
      return "svar";
    case Linjeart::kommando:
      return "kommando";
    case Linjeart::navn:
      return "navn";
    case Linjeart::jaNej:
      return "jaNej";
  }
  return "svar";
}

Fortaeller::Linjeventer Fortaeller::laesLinje(Linjeart art) {
  return Linjeventer(*this, art);
}

Fortaeller::Linjeventer Fortaeller::spoerg(std::string_view spoergsmaal, Linjeart art) {
  fortael(Tekstart::spoergsmaal, spoergsmaal);
  return laesLinje(art);
}

Fortaeller::Indgang::Indgang(Fortaeller& f) : f_(f) {
  if (f.indgang_ != nullptr) throw std::logic_error("a narrator tells one game at a time");
  f.indgang_ = this;
}

Fortaeller::Indgang::~Indgang() {
  f_.indgang_ = nullptr;
}

void Fortaeller::Indgang::vent(Linjeart art, forloeb::Ventested sted) {
  if (sted_) throw std::logic_error("the game waits for a line already");
  art_ = art;
  sted_ = std::move(sted);
}

void Fortaeller::Indgang::giv(std::optional<std::string> linje) {
  if (!sted_) throw std::logic_error("a line given to a game that waits for none");
  linje_ = std::move(linje);
  // The place is cleared before the stretch goes on, so the stretch can wait here again from
  // within fortsaet without vent throwing.
  std::exchange(sted_, {}).fortsaet();
}

Fortaeller::Linjeventer::~Linjeventer() {
  if (venterVed_ != nullptr) venterVed_->sted_ = {};
}

bool Fortaeller::Linjeventer::await_ready() {
  straks_ = f_.harLinjerne();
  if (straks_) linje_ = f_.naesteLinje(art_);
  return straks_;
}

// A narrator of no game has nowhere to wait: its stretch stays still, and whoever started it finds
// it waiting for nothing it was asked for.
void Fortaeller::Linjeventer::vent(forloeb::Ventested sted) {
  if (f_.indgang_ == nullptr) return;
  f_.indgang_->vent(art_, std::move(sted));
  venterVed_ = f_.indgang_;
}

std::optional<std::string> Fortaeller::Linjeventer::await_resume() {
  if (straks_) return std::move(linje_);
  // Takes the given line out of the Indgang, leaving it empty there, and forgets the Indgang, so
  // the destructor leaves its place alone.
  return std::exchange(std::exchange(venterVed_, nullptr)->linje_, std::nullopt);
}

}  // namespace fortaeller
