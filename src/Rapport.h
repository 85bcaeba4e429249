#pragma once

#include <string>

// Where the world's readers tell what they could not use: a reference to an ID that does not
// exist, and so on. The game passes none and shows only its own messages; the world author's
// checker collects every report with its file and line.
class Rapport {
 public:
  virtual ~Rapport() = default;
  // A problem on line `linje` (counted from 1) of the data file named `fil`, in the game's
  // Latin-1, since it may quote the file.
  virtual void fejl(const std::string& fil, int linje, const std::string& tekst) = 0;
};
