#pragma once

#include <string>

// Where the world's readers tell what they could not use: a reference to an ID that does not
// exist, and so on. The game passes none and shows only its own messages; the world author's
// checker collects every report with its file and line.
class Rapport {
 public:
  // The catalogues a line of a data file may refer to.
  enum class Katalogart { rum, monster, vaaben, rustning, skjold };
  // What a report names that the world does not have, so that the checker can tell a reference
  // to a record that never got built from a plain typo.
  struct Mangel {
    Katalogart katalog;
    int id;
  };

  virtual ~Rapport() = default;
  // A problem on line `linje` (counted from 1) of the data file named `fil`, in the game's
  // Latin-1, since it may quote the file.
  virtual void fejl(const std::string& fil, int linje, const std::string& tekst,
                    const Mangel& mangel) = 0;
};
