#include "Aabning.h"

#include <optional>
#include <string>
#include <utility>

#include "Afslutning.h"
#include "Indledning.h"
#include "Spil.h"
#include "fortaeller/Fortaeller.h"
#include "raad/Raadgiver.h"

namespace aabning {

namespace {

// The name of the player who begins anew, and the opening story told to them.
forloeb::Forloeb<std::string> nytNavn(fortaeller::Fortaeller& f, const raad::Raadgiver& raad,
                                      const std::filesystem::path& datMappe) {
  const std::optional<std::string> svar = co_await f.spoerg(
      "\nVelkomme\nFor at du kan spiller skal du bruge et navn\nhvad skal navnet vaere: ",
      fortaeller::Linjeart::navn);
  std::string navn = svar.value_or("");
  indledning::skriv(f, navn, datMappe);
  raad.introduktionSlut();
  co_return navn;
}

}  // namespace

forloeb::Forloeb<> spil(Spil& spil, bool fortsaet, std::filesystem::path datMappe,
                        Filtekst levelTabel) {
  fortaeller::Fortaeller& f = spil.fortaeller();
  std::optional<std::string> navn;
  if (spil.gemmer() != nullptr) navn = co_await spil.gemmer()->tilbydFortsaettelse(f, fortsaet);
  const raad::Raadgiver raad(f);
  if (navn) {
    raad.velkommenTilbage(*navn);
  } else {
    navn = co_await nytNavn(f, raad, datMappe);
  }
  // The introduction stays on the screen until a key is pressed.
  f.pause();
  spil.begynd(*navn, levelTabel, afslutning::laes(datMappe));
  co_await spil.spilTilEnde();
}

}  // namespace aabning
