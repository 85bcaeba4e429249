#pragma once

#include "Filformater.h"

// The names the player types: a person's, a monster's, an item's, as the player will meet them.
namespace tjek {

// A name the player types, with a blank at one end: the player types it without and meets
// nothing.
void tjekNavnefelter(const Filformat& f, const Linje& l, int har, const Melder& meld);

// The field of the name the player types, or the layout's length when there is none.
int navnefeltI(const Filformat& f);

}  // namespace tjek
