/*
 * Reads a world's own ending through `verdenstekst` under `kFilnavn`. When a watcher is present,
 * `skriv` writes that text or the game's fallback sentence, then the level and number of tasks,
 * then `sp.slutUdsTik`, and finally that play continues.
 */
#include "Afslutning.h"

#include "Spiller.h"
#include "Verdenstekst.h"

namespace afslutning {

using fortaeller::Tekstart;

std::optional<std::string> laes(const std::filesystem::path& datMappe) {
  return verdenstekst::laes(datMappe, kFilnavn);
}

void skriv(fortaeller::Fortaeller& f, const std::optional<std::string>& verdensEgen,
           const Spiller& sp, int opgaver) {
  if (!f.harTilskuer()) return;
  f.begyndRaekke();
  f.fortael(Tekstart::prosa, "\n");
  if (verdensEgen) {
    verdenstekst::skriv(f, *verdensEgen);
  } else {
    f.fortael(Tekstart::prosa, "Historien er slut: du har l\xf8st alle opgaver i denne verden.\n");
  }
  // Exactly one task takes the singular "opgave"; 0 or more than one takes "opgaver".
  f(Tekstart::prosa) << "Du n\xe5"
                        "ede niveau "
                     << sp.hentNiveau() << " og l\xf8ste " << opgaver
                     << (opgaver == 1 ? " opgave.\n" : " opgaver.\n");
  sp.slutUdsTik(f);
  f.fortael(Tekstart::prosa, "\nDu kan spille videre, s\xe5 l\xe6nge du vil.\n");
}

}  // namespace afslutning
