#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The autosaves kept in the save folder: each character's game under a name of its own, so that
// starting another character never replaces a game that was played.
namespace gem::autogemte {

// The autosave every character shared before each had its own; still offered and read.
inline const std::string kFaellesNavn = "autogem";

// True when `gemNavn` names an autosave: the shared one of old, or "autogem-..." of a character.
bool erAutogem(const std::string& gemNavn);

// The first autosave name for the character `spillerNavn` that `optaget` does not report as
// taken: "autogem-" and the name made fit to name a file (letters, digits, '-', '_' and inner
// blanks; anything else becomes '_'), then "-2", "-3", ... when that name is taken. The result
// is always a valid save name, however long or strange the character's name.
std::string ledigtNavn(const std::string& spillerNavn,
                       const std::function<bool(const std::string&)>& optaget);

// The save name (Latin-1) of the file `fil` in the save folder, or nothing when its name does not
// end in ".gem" or is not the UTF-8 of a Latin-1 name.
std::optional<std::string> gemNavn(const std::filesystem::path& fil);

// One kept autosave of this world, as the offer to go on shows it.
struct Kendt {
  std::string gemNavn;
  std::string spiller;
  int niveau = 0;
  std::filesystem::file_time_type tid;
  int erfaring = 0;
  std::string rum;       // the title of the room the character stands in
  std::string spilId{};  // the game's identity; empty for a save of an earlier version
  long long revision = 0;
};

// The newest first; saves of the same moment by name, so the order never depends on the folder.
void nyesteFoerst(std::vector<Kendt>& kendte);

// The newest of `kendte` (newest first) kept for the character `spiller`, else the newest of all.
const Kendt* nyesteFor(const std::vector<Kendt>& kendte, const std::string& spiller);

// The offer to go on, at most this many of the newest, so it fits a 24-row screen.
inline constexpr std::size_t kMestVist = 9;

// How long before `nu` the time `tid` lies, as the list says it: "for 5 minutter siden".
std::string sidenDa(std::filesystem::file_time_type tid, std::filesystem::file_time_type nu);

// The question that offers `kendte` (newest first, not empty): for one game the question of old,
// "Vil du fortsaette dit spil fra sidst, NAVN paa niveau N (Ja/Nej)? "; for more a numbered list,
// each row with the character's experience, room and how long before `nu` it was played. A
// character without a name is shown as "(uden navn)"; rows that would read alike (one name, one
// level) name their saves.
std::string tilbud(const std::vector<Kendt>& kendte, std::filesystem::file_time_type nu);

// True for an answer that declines every offered game: "Nej" (also "nej", "N", "n").
bool erNej(const std::string& svar);

// Which of the offered games `kendte` (newest first) the answer `svar` takes: "Ja" (also "ja",
// "J", "j") the newest, a shown number its own, a shown character's name the newest of that
// name; anything else, an empty answer too, none.
std::optional<std::size_t> valg(const std::string& svar, const std::vector<Kendt>& kendte);

}  // namespace gem::autogemte
