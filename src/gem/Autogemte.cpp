/*
 * Names, lists and picks the per-character autosaves. ledigtNavn builds a free, file-safe name
 * from the character's name, and gemNavn turns a folder entry back into a save name. Given kendte
 * newest first, as nyesteFoerst leaves it, tilbud shows the offer and valg reads the answer
 * against it. Both look only at the first kMestVist entries, so a typed number or name can only
 * pick a shown row, and index 0 is the newest.
 */
#include "Autogemte.h"

#include <algorithm>
#include <chrono>

#include "Gemning.h"
#include "Tegnsaet.h"

namespace gem::autogemte {

namespace {

// The '-' after the shared name keeps a save called "autogemx" from counting as an autosave in
// erAutogem.
const std::string kForstavelse = kFaellesNavn + "-";
const std::string kEndelse = ".gem";
// A save name has at most 40 characters; room is left for the prefix and a number after it.
constexpr std::size_t kMaxSpillerdel = 40 - 8 - 4;

std::string filsikker(const std::string& spillerNavn) {
  std::string del = spillerNavn.substr(0, kMaxSpillerdel);
  for (char& c : del) {
    if (!kanStaaINavn(c)) c = '_';
  }
  // Blanks may only stand inside a name, and the prefix's '-' keeps the front from being one.
  if (del.empty() || del.back() == ' ') del += '_';
  // Each byte that kanStaaINavn refuses became '_', so "Ole!" gives "Ole_"; an empty name gives
  // "_" and "Ole " gives "Ole _".
  return del;
}

// A character without a name still reads as one in the list.
std::string spillernavn(const Kendt& kendt) {
  return kendt.spiller.empty() ? "(uden navn)" : kendt.spiller;
}

// Two rows that would read alike are told apart by the save's name.
std::string skelnen(const std::vector<Kendt>& kendte, std::size_t i) {
  // Only shown rows are compared. Both rows of a look-alike pair get their save name, but a twin
  // beyond kMestVist adds nothing.
  const std::size_t vist = std::min(kendte.size(), kMestVist);
  for (std::size_t j = 0; j < vist; ++j) {
    if (j != i && kendte[j].spiller == kendte[i].spiller && kendte[j].niveau == kendte[i].niveau) {
      return " (" + kendte[i].gemNavn + ")";
    }
  }
  return "";
}

// One row of the list, cut to fit an 80-column screen.
std::string raekke(std::size_t i, const std::vector<Kendt>& kendte,
                   std::filesystem::file_time_type nu) {
  const Kendt& k = kendte[i];
  std::string r = "  " + std::to_string(i + 1) + ". " + spillernavn(k) + " paa niveau " +
                  std::to_string(k.niveau) + skelnen(kendte, i) + ", " +
                  std::to_string(k.erfaring) + " EP, " + k.rum + ", " + sidenDa(k.tid, nu);
  constexpr std::size_t kBredde = 79;
  // A longer row keeps its first 76 characters and ends in "...", 79 in all, so it never wraps on
  // 80 columns.
  if (r.size() > kBredde) r = r.substr(0, kBredde - 3) + "...";
  return r;
}

}  // namespace

bool erAutogem(const std::string& gemNavn) {
  return gemNavn == kFaellesNavn || gemNavn.starts_with(kForstavelse);
}

std::string ledigtNavn(const std::string& spillerNavn,
                       const std::function<bool(const std::string&)>& optaget) {
  const std::string grund = kForstavelse + filsikker(spillerNavn);
  std::string navn = grund;
  // optaget is asked about "autogem-Ole", then "autogem-Ole-2", "-3" and so on; the loop ends only
  // at a name it reports free.
  for (int nummer = 2; optaget(navn); ++nummer) navn = grund + "-" + std::to_string(nummer);
  return navn;
}

std::optional<std::string> gemNavn(const std::filesystem::path& fil) {
  const std::u8string u8 = fil.filename().u8string();
  const std::string utf8(u8.begin(), u8.end());
  if (!utf8.ends_with(kEndelse) || utf8.size() == kEndelse.size()) return std::nullopt;
  const std::string navn = tegnsaet::utf8TilLatin1(utf8.substr(0, utf8.size() - 4));
  // A character outside Latin-1 came back as '?', which no save name holds.
  if (tegnsaet::latin1TilUtf8(navn) != utf8.substr(0, utf8.size() - 4)) return std::nullopt;
  return navn;
}

void nyesteFoerst(std::vector<Kendt>& kendte) {
  std::sort(kendte.begin(), kendte.end(), [](const Kendt& a, const Kendt& b) {
    // Saves with the same time are ordered by save name, ascending.
    return a.tid != b.tid ? a.tid > b.tid : a.gemNavn < b.gemNavn;
  });
}

const Kendt* nyesteFor(const std::vector<Kendt>& kendte, const std::string& spiller) {
  // With kendte newest first, the first match is that character's newest. No match falls back to
  // front(), and an empty list gives nullptr.
  const auto egen = std::find_if(kendte.begin(), kendte.end(),
                                 [&spiller](const Kendt& k) { return k.spiller == spiller; });
  if (egen != kendte.end()) return &*egen;
  return kendte.empty() ? nullptr : &kendte.front();
}

std::string sidenDa(std::filesystem::file_time_type tid, std::filesystem::file_time_type nu) {
  const auto minutter = std::chrono::duration_cast<std::chrono::minutes>(nu - tid).count();
  const auto antal = [](long long n, const char* en, const char* flere) {
    return "for " + std::to_string(n) + " " + (n == 1 ? en : flere) + " siden";
  };
  if (minutter < 1) return "lige nu";
  if (minutter < 60) return antal(minutter, "minut", "minutter");
  // Whole minutes, rounded down; a tid after nu gives "lige nu". Below 48 hours the count stays in
  // hours: 90 minutes reads "for 1 time siden" and 48 hours "for 2 dage siden".
  if (minutter < 48 * 60) return antal(minutter / 60, "time", "timer");
  return antal(minutter / (24 * 60), "dag", "dage");
}

bool erNej(const std::string& svar) {
  return svar == "Nej" || svar == "nej" || svar == "N" || svar == "n";
}

std::string tilbud(const std::vector<Kendt>& kendte, std::filesystem::file_time_type nu) {
  if (kendte.size() == 1) {
    return "Vil du fortsaette dit spil fra sidst, " + spillernavn(kendte.front()) + " paa niveau " +
           std::to_string(kendte.front().niveau) + " (Ja/Nej)? ";
  }
  const std::size_t vist = std::min(kendte.size(), kMestVist);
  std::string tekst = "Dine gemte spil, det nyeste foerst:\n";
  for (std::size_t i = 0; i < vist; ++i) {
    tekst += raekke(i, kendte, nu) + "\n";
  }
  if (kendte.size() > vist) {
    tekst +=
        "  (og " + std::to_string(kendte.size() - vist) + " aeldre, som kan hentes med hent)\n";
  }
  return tekst + "Hvilket vil du fortsaette (1-" + std::to_string(vist) +
         ", Ja for det nyeste, Nej for et nyt spil)? ";
}

std::optional<std::size_t> valg(const std::string& svar, const std::vector<Kendt>& kendte) {
  if (svar == "Ja" || svar == "ja" || svar == "J" || svar == "j") return 0;
  const std::size_t vist = std::min(kendte.size(), kMestVist);
  // A single digit from 1 up to the number of shown rows gives its index, so "3" gives 2. "0" and
  // "10" are not taken as numbers, though "10" may still match a name below.
  if (svar.size() == 1 && svar[0] >= '1' && static_cast<std::size_t>(svar[0] - '0') <= vist) {
    return static_cast<std::size_t>(svar[0] - '1');
  }
  // A character's name takes the newest game of that name.
  for (std::size_t i = 0; i < vist; ++i) {
    // The first shown row with that name wins, which is the newest; the empty check keeps an empty
    // answer from picking a nameless character.
    if (!svar.empty() && svar == kendte[i].spiller) return i;
  }
  return std::nullopt;
}

}  // namespace gem::autogemte
