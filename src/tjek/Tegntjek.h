#pragma once

#include <optional>
#include <string>

#include "Filkodning.h"
#include "Samler.h"

// The bytes of a file: its encoding, its line ends and the characters the game cannot show.
namespace tjek {

// Every problem of the characters and line ends of `fil`, as the game decoded it into `a`.
void tjekTegn(const std::string& fil, const filkodning::Afkodet& a, Samler& s);

// The world's files in UTF-8, counted for its summary.
struct Utf8Filer {
  int filer = 0;
  int maerker = 0;

  void taelMed(const filkodning::Afkodet& a);
  // Nothing for a world all in Latin-1 (or plain ASCII), whose summary stays as it was.
  std::optional<std::string> oversigtslinje() const;
};

}  // namespace tjek
