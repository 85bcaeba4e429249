/*
 * Armour is a Ting of kind kRustning carrying its armour-class modifier.
 */
#include "Rustning.h"

#include <utility>

Rustning::Rustning(std::string navn, std::string beskrivelse, int ac)
    : Ting(std::move(navn), std::move(beskrivelse), kRustning), ac_(ac) {}
