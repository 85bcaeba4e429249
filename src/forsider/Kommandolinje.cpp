#include "Kommandolinje.h"

#include <cstddef>

namespace kommandolinje {

namespace {

const std::string kVerden = "--verden";

// The value of an option given as "--navn VAERDI" or "--navn=VAERDI"; advances `i` past what it
// used. Empty when the value is missing.
std::string vaerdi(const std::vector<std::string>& argumenter, std::size_t& i,
                   const std::string& navn) {
  const std::string& argument = argumenter[i];
  if (argument.size() > navn.size()) return argument.substr(navn.size() + 1);
  if (i + 1 >= argumenter.size()) return {};
  return argumenter[++i];
}

bool erTilvalg(const std::string& argument, const std::string& navn) {
  return argument == navn || argument.rfind(navn + "=", 0) == 0;
}

}  // namespace

Resultat tolk(const std::vector<std::string>& argumenter) {
  Resultat r;
  for (std::size_t i = 0; i < argumenter.size() && r.ok(); ++i) {
    const std::string& argument = argumenter[i];
    if (argument == "--hjaelp" || argument == "--help" || argument == "-h") {
      r.valg.hjaelp = true;
    } else if (argument == "--fortsaet") {
      r.valg.fortsaet = true;
    } else if (argument == "--version") {
      r.valg.version = true;
    } else if (erTilvalg(argument, kVerden)) {
      if (!r.valg.verdensMappe.empty()) {
        r.fejl = kVerden + " er givet mere end een gang";
      } else {
        r.valg.verdensMappe = vaerdi(argumenter, i, kVerden);
        if (r.valg.verdensMappe.empty()) r.fejl = kVerden + " skal efterfoelges af en mappe";
      }
    } else if (!argument.empty() && argument[0] == '-') {
      r.ignoreret.push_back("ukendt tilvalg \"" + argument + "\" ignoreres");
    } else {
      r.ignoreret.push_back("argumentet \"" + argument + "\" ignoreres");
    }
  }
  if (!r.ok()) r.valg = {};
  return r;
}

std::string brug() {
  return "Brug: ruvovud [--verden MAPPE] [--fortsaet] [--version]\n"
         "  --verden MAPPE  spil verdenen i MAPPE/dat i stedet for dat/ i arbejdsmappen\n"
         "  --fortsaet      fortsaet det automatisk gemte spil uden at spoerge\n"
         "  --version       vis spillets version\n"
         "  --hjaelp        vis denne tekst\n";
}

}  // namespace kommandolinje
