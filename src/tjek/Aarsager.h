#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Rapport.h"

// A mistake on one line often breaks what other lines build on it: a room line that lost a field
// builds no room, and every exit to that room fails. The checker notes here which problem took
// away which record, so that what follows from it alone is counted under it and the cause is read
// first.
namespace tjek {

using Katalogart = Rapport::Katalogart;

// The data file a catalogue's records stand in.
const char* katalogfil(Katalogart katalog);

// The catalogue whose records stand in `fil`, if other lines refer to them.
std::optional<Katalogart> katalogI(const std::string& fil);

class Aarsager {
 public:
  // Problem number `fund` leaves the catalogue without the record `id` (a line that builds none).
  void linje(Katalogart katalog, int id, int linje, std::size_t fund);
  // Problem number `fund` leaves the catalogue without any record (a missing or empty file).
  void fil(Katalogart katalog, std::size_t fund);
  // Problem number `fund` gives line `linje` an ID the game cannot find its record by: a second
  // line with an ID already used, or an ID not written as a number.
  // What names an ID the catalogue lacks most likely meant that line's record; in the room file the
  // exits tell which ID (see noterMenteId).
  void forkertId(Katalogart katalog, int linje, std::size_t fund);
  // Problem number `fund` is a line of column names that the game builds a record from.
  void overskrift(Katalogart katalog, int linje, std::size_t fund);
  // Problem number `fund` is a number on line `linje` of `fil` that the game reads as `laest`,
  // which will not be what the author meant.
  void felt(const std::string& fil, int linje, int laest, std::size_t fund);

  // The cause of a report from line `linje` of `fil` that names a record the world lacks.
  std::optional<std::size_t> af(const std::string& fil, int linje,
                                const Rapport::Mangel& mangel) const;
  // The line that should have built record `id`, and the problem that says why it did not.
  std::optional<std::pair<int, std::size_t>> tabtLinje(Katalogart katalog, int id) const;
  // The problem that keeps line `linje` of the catalogue's file from building a record.
  std::optional<std::size_t> tabtPaaLinje(Katalogart katalog, int linje) const;
  std::optional<std::size_t> tabtFil(Katalogart katalog) const;
  std::optional<std::size_t> forkertIdPaaLinje(Katalogart katalog, int linje) const;
  // The first number on line `linje` of `fil` that the game reads otherwise than meant.
  std::optional<std::size_t> feltPaaLinje(const std::string& fil, int linje) const;

 private:
  std::map<std::pair<Katalogart, int>, std::pair<int, std::size_t>> linjer_;
  std::map<Katalogart, std::size_t> filer_;
  std::map<std::pair<Katalogart, int>, std::size_t> forkerteId_;
  std::map<Katalogart, std::size_t> menteId_;
  std::map<std::pair<std::string, int>, std::map<int, std::size_t>> felter_;
};

}  // namespace tjek
