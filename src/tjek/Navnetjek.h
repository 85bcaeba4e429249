#pragma once

#include <map>
#include <string>

#include "Filformater.h"
#include "Samler.h"

// The names the player types: a person's, a monster's, an item's, as the player will meet them.
namespace tjek {

// A name the player types, with a blank at one end: the player types it without and meets
// nothing.
void tjekNavnefelter(const Filformat& f, const Linje& l, int har, const Melder& meld);

// The field of the name the player types, or the layout's length when there is none.
int navnefeltI(const Filformat& f);

// A second record of a name the player types, where the first stands at `foerste` ("linje 3",
// "ting.csv linje 3 i samme rum"): what the player meets of the two, `hvad`. `hvilken` says
// which record it is when the line that names it holds no name ("(ID 2 i ting-vaaben.csv)").
std::string somEnsNavn(const std::string& navn, const std::string& foerste, const char* hvad,
                       const std::string& hvilken = "");

// Things of one name that lie, or monsters of one name that stand, in one room from the start,
// whichever files put them there; the same record twice is no mistake. `tekster` holds the
// files as the game decoded them, by name.
void tjekNavneIRum(const std::map<std::string, std::string>& tekster, Samler& s);

}  // namespace tjek
