#include "Navnetjek.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Tjektekst.h"

namespace tjek {

void tjekNavnefelter(const Filformat& f, const Linje& l, int har, const Melder& meld) {
  for (int k = 0; k < har; ++k) {
    const std::string navn = f.felter[k].navn;
    if (navn != "navn" && navn != "art") continue;
    const std::string_view felt = l.felt(k);
    const std::string_view kerne = udenBlanktegn(felt);
    if (kerne.size() != felt.size() && !kerne.empty()) {
      meld(Alvor::advarsel, "navnet " + citat(felt) +
                                " har blanktegn foran eller bagved; spilleren skriver " +
                                citat(kerne) + " og finder det ikke");
    }
  }
}

int navnefeltI(const Filformat& f) {
  const auto felt = std::find_if(f.felter.begin(), f.felter.end(), [](const Kolonne& k) {
    return std::string_view(k.navn) == "navn" || std::string_view(k.navn) == "art";
  });
  return static_cast<int>(felt - f.felter.begin());
}

}  // namespace tjek
