#include "Terminal.h"
#include "forsider/SpilletsFortaeller.h"

namespace fortaeller {

std::unique_ptr<Fortaeller> spilletsFortaeller() {
  return std::make_unique<Terminal>();
}

}  // namespace fortaeller
