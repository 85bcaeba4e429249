#pragma once

#include <string>
#include <string_view>

// The small pieces of text every part of the checker writes its messages with, and reads a field
// with.
namespace tjek {

std::string talTekst(long long i);

// A piece of a data file quoted in a message, cut when long.
std::string citat(std::string_view tekst);

// A byte as an author's editor shows it: "0xE6".
std::string hex(unsigned char b);

std::string_view udenCr(std::string_view linje);

std::string_view udenBlanktegn(std::string_view tekst);

bool erHeltal(std::string_view tekst);

}  // namespace tjek
