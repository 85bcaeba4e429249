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
  return "prosa";
}

Fortaeller::Linjeventer Fortaeller::laesLinje(Linjeart art) {
  return Linjeventer(*this, art);
}

Fortaeller::Linjeventer Fortaeller::spoerg(std::string_view spoergsmaal, Linjeart art) {
  fortael(Tekstart::spoergsmaal, spoergsmaal);
  return laesLinje(art);
}

bool Fortaeller::Linjeventer::await_ready() {
  straks_ = f_.harLinjerne();
  if (straks_) linje_ = f_.naesteLinje(art_);
  return straks_;
}

void Fortaeller::Linjeventer::await_suspend(forloeb::kor::coroutine_handle<> venter) {
  f_.indgang_.art_ = art_;
  f_.indgang_.venter_ = venter;
}

std::optional<std::string> Fortaeller::Linjeventer::await_resume() {
  return straks_ ? std::move(linje_) : std::exchange(f_.indgang_.linje_, std::nullopt);
}

void Fortaeller::Indgang::giv(std::optional<std::string> linje) {
  if (!venter_) throw std::logic_error("a line given to a game that waits for none");
  linje_ = std::move(linje);
  std::exchange(venter_, {}).resume();
}

}  // namespace fortaeller
