#pragma once

#include <functional>
#include <string>

#include "Datafil.h"
#include "Dataformater.h"
#include "Dataformatlaere.h"
#include "Verdenstjek.h"

// The layouts of the data files as the game's readers cut them (Dataformater.h), what they mean to
// an author (Dataformatlaere.h), and the rules a value must keep for the game to do what its author
// meant.
namespace tjek {

using datafiler::Filformat;
using datafiler::filformater;
using datafiler::Kolonne;
using datafiler::laere;

// Reports one problem of the line being checked.
using Melder = std::function<void(Alvor, const std::string&)>;
// Rules for the values of a complete line.
using Vaerdiregler = std::function<void(const Linje&, const Melder&)>;

// The rules for the values of a complete line of the file `f`; empty when it has none.
const Vaerdiregler& vaerdiregler(const Filformat& f);

// A count with its noun in Danish: "1 livsterning", "3 livsterninger".
std::string antal(long long n, const char* ental, const char* flertal);

// What kind of value a field takes, in Latin-1: "tal", "tekst", "ID p\xe5 et rum (verden.csv)".
std::string slags(const Kolonne& kolonne);

}  // namespace tjek
