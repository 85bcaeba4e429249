#include "Sidedeler.h"

namespace konsol {

namespace {

// A window this low holds no text beside the request for a key.
constexpr int kLavesteHoejde = 3;

}  // namespace

std::vector<std::string_view> Sidedeler::del(std::string_view raekker, int hoejde) {
  if (hoejde < kLavesteHoejde) return {raekker};
  // The last row is kept for the request for a key.
  const int plads = hoejde - 1;
  std::vector<std::string_view> stykker;
  std::size_t start = 0;
  for (std::size_t i = 0; i < raekker.size(); ++i) {
    if (raekker_ >= plads) {
      stykker.push_back(raekker.substr(start, i - start));
      start = i;
      raekker_ = 0;
    }
    if (raekker[i] == '\n') ++raekker_;
  }
  stykker.push_back(raekker.substr(start));
  return stykker;
}

bool Sidedeler::venterFoer(int antal, int hoejde) const {
  if (hoejde < kLavesteHoejde) return false;
  const int plads = hoejde - 1;
  return antal <= plads && raekker_ + antal > plads;
}

}  // namespace konsol
