#include "Rammer.h"

#include <algorithm>
#include <vector>

namespace konsol {

namespace {

// Two frame characters and a blank inside each.
constexpr int kSmalleste = 5;

bool erRammet(std::string_view raekke) {
  return raekke.size() >= 3 && raekke.front() == '*' && raekke.back() == '*' && raekke[1] == ' ' &&
         raekke[raekke.size() - 2] == ' ';
}

// The title of a border such as "**** hjaelp ****", with its blanks; empty for any other row.
std::string_view titel(std::string_view raekke) {
  const std::size_t foer = raekke.find_first_not_of('*');
  const std::size_t efter = raekke.find_last_not_of('*');
  // A framed row has one '*' at each end; a border more.
  if (foer == std::string_view::npos || foer < 2 || raekke.size() - efter < 3) return {};
  const std::string_view inde = raekke.substr(foer, efter - foer + 1);
  if (inde.size() < 3 || inde.front() != ' ' || inde.back() != ' ' ||
      inde.find('*') != std::string_view::npos) {
    return {};
  }
  return inde;
}

// `tekst` broken between words into rows of at most `bredde` characters; blanks within a row are
// kept, those where it breaks dropped, and a word longer than a row is broken where it ends.
std::vector<std::string> ombrudt(std::string_view tekst, std::size_t bredde) {
  std::vector<std::string> raekker(1);
  std::size_t i = 0;
  while (i < tekst.size()) {
    const std::size_t start = tekst.find_first_not_of(' ', i);
    if (start == std::string_view::npos) break;
    const std::size_t slut = std::min(tekst.find(' ', start), tekst.size());
    std::string_view ord = tekst.substr(start, slut - start);
    const std::size_t blanke = start - i;
    if (!raekker.back().empty() && raekker.back().size() + blanke + ord.size() > bredde) {
      raekker.emplace_back();
    } else {
      raekker.back().append(blanke, ' ');
    }
    while (raekker.back().size() + ord.size() > bredde) {
      const std::size_t plads = bredde - raekker.back().size();
      raekker.back() += ord.substr(0, plads);
      ord.remove_prefix(plads);
      raekker.emplace_back();
    }
    raekker.back() += ord;
    i = slut;
  }
  return raekker;
}

std::string rammetRaekke(std::string_view tekst, std::size_t bredde) {
  std::string raekke = "*" + std::string(tekst);
  raekke.append(bredde - 1 - raekke.size(), ' ');
  return raekke + "*\n";
}

}  // namespace

Boksraekke iDele(std::string_view raekke) {
  if (!raekke.empty() && raekke.find_first_not_of('*') == std::string_view::npos) {
    return {.ramme = raekke};
  }
  if (const std::string_view t = titel(raekke); !t.empty()) {
    const std::size_t foer = raekke.find_first_not_of('*');
    return {
        .venstre = raekke.substr(0, foer), .titel = t, .hoejre = raekke.substr(foer + t.size())};
  }
  if (raekke.size() < 3 || !raekke.starts_with("* ") || !raekke.ends_with('*')) {
    return {.indhold = raekke};
  }
  const std::string_view inde = raekke.substr(2, raekke.size() - 3);
  const std::size_t slut = inde.find_last_not_of(' ') + 1;
  return {.venstre = raekke.substr(0, 2),
          .indhold = inde.substr(0, slut),
          .hoejre = raekke.substr(2 + slut)};
}

std::string iRamme(std::string_view raekke, int bredde) {
  const auto b = static_cast<std::size_t>(bredde);
  if (bredde < kSmalleste || raekke.size() <= b) return std::string(raekke) + "\n";
  if (const std::string_view t = titel(raekke); !t.empty() && t.size() + 2 <= b) {
    const std::size_t foer = (b - t.size()) / 2;
    return std::string(foer, '*') + std::string(t) + std::string(b - t.size() - foer, '*') + "\n";
  }
  if (!erRammet(raekke)) return std::string(raekke) + "\n";
  std::string_view tekst = raekke.substr(1, raekke.size() - 2);
  tekst = tekst.substr(0, tekst.find_last_not_of(' ') + 1);
  // The text, a blank and the closing frame.
  if (tekst.size() + 3 <= b) return rammetRaekke(tekst, b);
  std::string ud;
  for (const std::string& stykke : ombrudt(tekst.substr(1), b - 4)) {
    ud += rammetRaekke(" " + stykke + " ", b);
  }
  return ud;
}

}  // namespace konsol
