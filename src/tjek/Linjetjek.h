#pragma once

#include <string_view>
#include <vector>

#include "Filformater.h"
#include "Samler.h"

// The fields of each line against the file's layout.
namespace tjek {

// Checks every line against its layout; returns the numbers of the lines the game builds from.
std::vector<int> tjekLinjer(const Filformat& f, std::string_view tekst, Samler& s);

}  // namespace tjek
