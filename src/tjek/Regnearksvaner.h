#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Filformater.h"
#include "Samler.h"

// What a spreadsheet or an editor makes of a line: another separator, a header, quotation marks,
// a ';' inside a text. Each is one hint at its line rather than a page of errors.
namespace tjek {

// The separator a spreadsheet wrote in place of ';', when the line holds enough of it for the
// whole layout.
std::optional<std::string> fremmedSkilletegn(std::string_view linje, int antal);

// A first line whose first field should be a number but starts with a letter, and none of whose
// number fields holds one: the column names a spreadsheet writes above the data. The game reads
// it as data.
bool erOverskrift(const Filformat& f, const Linje& l, int har);

// A spreadsheet that saves text in quotation marks: the game shows them as part of the text.
void tjekCitationstegn(const Filformat& f, const Linje& l, int har, const Melder& meld);

// A ';' written inside a text ends the field there, and every field after it is read early: one
// error that names the texts it may stand in and the fields that moved, instead of one per field.
// The numbers the game reads from the moved fields are noted as its doing. True when it is so.
bool tjekSemikolonITekst(const Filformat& f, const Linje& l, const Melder& meld, Samler& s);

}  // namespace tjek
