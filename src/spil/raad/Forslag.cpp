#include "Forslag.h"

#include <algorithm>
#include <numeric>

namespace raad {

namespace {

// Shorter words differ in a letter too easily: "x" is one typo from every one-letter command.
constexpr std::size_t kMindsteLaengdeForTastefejl = 3;

const char* udskrevet(unsigned char tegn) {
  switch (tegn) {
    case 0xC6:  // capital ae
    case 0xE6:  // ae
      return "ae";
    case 0xD8:  // capital o with stroke
    case 0xF8:  // o with stroke
      return "oe";
    case 0xC5:  // capital a with ring
    case 0xE5:  // a with ring
      return "aa";
    default:
      return nullptr;
  }
}

char smaat(unsigned char tegn) {
  const bool stortAscii = tegn >= 'A' && tegn <= 'Z';
  // Latin-1 capitals run from 0xC0 to 0xDE, the multiplication sign 0xD7 excepted.
  const bool stortLatin1 = tegn >= 0xC0 && tegn <= 0xDE && tegn != 0xD7;
  return static_cast<char>(stortAscii || stortLatin1 ? tegn + 0x20 : tegn);
}

}  // namespace

std::string almindelig(std::string_view ord) {
  std::string ud;
  ud.reserve(ord.size());
  for (const char tegn : ord) {
    const auto byte = static_cast<unsigned char>(tegn);
    if (const char* plain = udskrevet(byte)) {
      ud += plain;
    } else {
      ud += smaat(byte);
    }
  }
  return ud;
}

int afstand(std::string_view a, std::string_view b, int loft) {
  const auto forskel = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (forskel > static_cast<std::size_t>(loft)) return loft + 1;
  // Three rows of the table: two rows back are needed to see a swap of neighbours.
  std::vector<int> forrige2(b.size() + 1);
  std::vector<int> forrige(b.size() + 1);
  std::vector<int> nu(b.size() + 1);
  std::iota(forrige.begin(), forrige.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    nu[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int erstat = forrige[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      nu[j] = std::min({forrige[j] + 1, nu[j - 1] + 1, erstat});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        nu[j] = std::min(nu[j], forrige2[j - 2] + 1);
      }
    }
    forrige2.swap(forrige);
    forrige.swap(nu);
  }
  return std::min(forrige[b.size()], loft + 1);
}

std::optional<std::string> naermeste(std::string_view ord,
                                     const std::vector<std::string>& kandidater) {
  if (std::find(kandidater.begin(), kandidater.end(), ord) != kandidater.end()) return std::nullopt;
  const std::string plain = almindelig(ord);
  std::optional<std::string> tastefejl;
  for (const std::string& kandidat : kandidater) {
    const std::string kandidatPlain = almindelig(kandidat);
    if (kandidatPlain == plain) return kandidat;
    if (!tastefejl && plain.size() >= kMindsteLaengdeForTastefejl &&
        afstand(plain, kandidatPlain, 1) <= 1) {
      tastefejl = kandidat;
    }
  }
  return tastefejl;
}

}  // namespace raad
