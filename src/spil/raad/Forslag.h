#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which known word a player most likely meant by a word the game did not take.
namespace raad {

// `ord` as a player may spell it on any keyboard: lower case, and the Danish letters (Latin-1, one
// byte each: ae, o with stroke, a with ring) written out as their plain spellings "ae", "oe", "aa".
std::string almindelig(std::string_view ord);

// The number of single-character edits (insert, delete, replace, or swapping two neighbours)
// that turn `a` into `b`, counted up to `loft`: any larger number comes back as `loft` + 1.
int afstand(std::string_view a, std::string_view b, int loft);

// The candidate the player most likely meant by `ord`: first one spelt alike but for case and the
// Danish letters, else one a single typo away (for words of three letters or more, so that a
// stray letter does not suggest a command). None when `ord` is a candidate exactly, or none is
// close.
std::optional<std::string> naermeste(std::string_view ord,
                                     const std::vector<std::string>& kandidater);

}  // namespace raad
