/*
 * Writes the short overview of a loaded world: its start room, heaven, totals of rooms, exits,
 * items, monsters and persons, one line for each person's task, and the range of levels. oversigt
 * calls the helpers in that order. The world lines are skipped when the world could not be built,
 * but the level line is always written. Every line is put together in Latin-1 and converted to
 * UTF-8 at the end.
 */
#include "Verdensoversigt.h"

#include <cstddef>

#include "Felt.h"
#include "Filformater.h"
#include "Tegnsaet.h"
#include "Verden.h"

namespace tjek {

namespace {

std::string rumNavn(const Verden& verden, const Felt* felt) {
  // felt->nummer() is the room's index in the catalog; rum().id turns it into the ID the author
  // wrote.
  return "rum " + std::to_string(verden.rum().id(static_cast<std::size_t>(felt->nummer()))) +
         " \"" + felt->hentOversigt() + "\"";
}

// A room and the line of the world file it was built from.
std::string rumMedLinje(const Verden& verden, const Felt* felt, const std::vector<int>& rumLinjer) {
  const auto i = static_cast<std::size_t>(felt->nummer());
  // The file line is added only when the index lies inside rumLinjer, so a room with no recorded
  // line still gets a name.
  return rumNavn(verden, felt) +
         (i < rumLinjer.size() ? " (verden.csv:" + std::to_string(rumLinjer[i]) + ")" : "");
}

std::string startrum(const Verden& verden, const std::vector<int>& rumLinjer) {
  const Felt* start = verden.startFelt();
  if (start == nullptr) return "startrum: intet; spillet kan ikke starte";
  // A start in heaven is flagged on the same line, because a new player would then begin there.
  return "startrum: " + rumMedLinje(verden, start, rumLinjer) +
         (start == verden.himlen() ? " - det er himlen" : "");
}

std::string himmel(const Verden& verden, const std::vector<int>& rumLinjer) {
  if (verden.himlen() == nullptr) {
    return "himmel:   ingen (intet rum har ID " + std::to_string(Verden::kHimmelId) + ")";
  }
  return "himmel:   " + rumMedLinje(verden, verden.himlen(), rumLinjer);
}

std::string optaelling(const Verden& verden) {
  const Katalog<Felt>& rum = verden.rum();
  std::size_t udgange = 0;
  std::size_t ting = 0;
  std::size_t monstre = 0;
  std::size_t personer = 0;
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    Felt* felt = rum[i];
    // The comparison adds 1 for each direction that leads somewhere other than the room itself; a
    // direction that leads back to the same room is not counted.
    for (int d = 0; d < Felt::kRetninger; ++d) udgange += felt->udgang(d) != felt;
    ting += felt->ting().size();
    monstre += felt->vaesner().size();
    personer += felt->npcer().size();
  }
  return antal(static_cast<long long>(rum.stoerrelse()), "rum", "rum") + ", " +
         antal(static_cast<long long>(udgange), "udgang", "udgange") + ", " +
         antal(static_cast<long long>(ting), "ting", "ting") + ", " +
         antal(static_cast<long long>(monstre), "monster", "monstre") + ", " +
         antal(static_cast<long long>(personer), "person", "personer");
}

// Each person standing in the world, in the order of the rooms.
void personer(const Verden& verden, std::vector<std::string>& linjer) {
  const Katalog<Felt>& rum = verden.rum();
  for (std::size_t i = 0; i < rum.stoerrelse(); ++i) {
    const Felt* felt = rum[i];
    for (std::size_t p = 0; p < felt->npcer().size(); ++p) {
      // vagtArt(p) and vagtRum(p) are read with the same index as the person p, so each person is
      // paired with their own task.
      linjer.push_back(felt->npcer()[p]->hentNavn() + " i " + rumNavn(verden, felt) +
                       " holder \xf8je med " + felt->vagtArt(p) + " i " +
                       rumNavn(verden, felt->vagtRum(p)));
    }
  }
}

// Row n of the level table holds the experience at which level n is reached; the first row
// is level 0, never played.
std::string niveauer(const std::vector<int>& erfaringer) {
  // With rows 0 and 1 only, no level beyond 1 can be reached.
  if (erfaringer.size() < 3) return "niveauer: kun niveau 1";
  const std::size_t hoejst = erfaringer.size() - 1;
  // For the rows 0, 100, 250, 500, hoejst is 3 and the line reads "niveau 3 nås ved 250 EP", taken
  // from erfaringer[2].
  return "niveauer: 1 til " + std::to_string(hoejst) + "; niveau " + std::to_string(hoejst) +
         " n\xe5s ved " + std::to_string(erfaringer[hoejst - 1]) + " EP";
}

}  // namespace

std::vector<std::string> oversigt(const Verden* verden, const std::vector<int>& rumLinjer,
                                  const std::vector<int>& erfaringer) {
  std::vector<std::string> linjer;
  // A world that failed to load gives only the level line.
  if (verden != nullptr) {
    linjer.push_back(startrum(*verden, rumLinjer));
    linjer.push_back(himmel(*verden, rumLinjer));
    linjer.push_back(optaelling(*verden));
    personer(*verden, linjer);
  }
  linjer.push_back(niveauer(erfaringer));
  // Composed in the game's Latin-1, like the names in them; given out in UTF-8.
  for (std::string& linje : linjer) linje = tegnsaet::latin1TilUtf8(linje);
  return linjer;
}

}  // namespace tjek
