#include "Fortaeller.h"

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

}  // namespace fortaeller
