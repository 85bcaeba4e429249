/*
 * A shield is a Ting of kind kSkjold carrying its armour-class modifier.
 */
#include "Skjold.h"

#include <utility>

Skjold::Skjold(std::string navn, std::string beskrivelse, int ac)
    : Ting(std::move(navn), std::move(beskrivelse), kSkjold), ac_(ac) {}
