#include "Filkodning.h"

#include <optional>
#include <string_view>
#include <utility>

namespace filkodning {

namespace {

constexpr std::string_view kByteordensmaerke = "\xEF\xBB\xBF";

// The code point of the UTF-8 sequence at `i`, which is moved past it; nothing for a sequence
// that is broken, overlong, a surrogate or beyond U+10FFFF.
std::optional<char32_t> naesteTegn(std::string_view bytes, std::size_t& i) {
  const auto b = static_cast<unsigned char>(bytes[i]);
  const int laengde = b < 0x80                 ? 1
                      : b >= 0xC2 && b <= 0xDF ? 2
                      : b >= 0xE0 && b <= 0xEF ? 3
                      : b >= 0xF0 && b <= 0xF4 ? 4
                                               : 0;
  if (laengde == 0 || i + laengde > bytes.size()) return std::nullopt;
  char32_t tegn = laengde == 1 ? b : b & (0x7F >> laengde);
  for (int k = 1; k < laengde; ++k) {
    const auto f = static_cast<unsigned char>(bytes[i + k]);
    if ((f & 0xC0) != 0x80) return std::nullopt;
    tegn = (tegn << 6) | (f & 0x3F);
  }
  constexpr char32_t kMindste[] = {0, 0, 0x80, 0x800, 0x10000};
  if (tegn < kMindste[laengde] || tegn > 0x10FFFF || (tegn >= 0xD800 && tegn <= 0xDFFF)) {
    return std::nullopt;
  }
  i += laengde;
  return tegn;
}

// The UTF-8 text `bytes` as Latin-1; nothing when it is not valid UTF-8.
std::optional<Afkodet> afkodUtf8(std::string_view bytes) {
  Afkodet ud;
  ud.kodning = Kodning::utf8;
  ud.tekst.reserve(bytes.size());
  int linje = 1;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::optional<char32_t> tegn = naesteTegn(bytes, i);
    if (!tegn) return std::nullopt;
    if (*tegn == U'\n') ++linje;
    if (*tegn > 0xFF && (ud.erstatninger.empty() || ud.erstatninger.back().linje != linje)) {
      ud.erstatninger.push_back({linje, *tegn});
    }
    ud.tekst += *tegn <= 0xFF ? static_cast<char>(*tegn) : '?';
  }
  return ud;
}

bool erAscii(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

Afkodet somLatin1(std::string bytes) {
  const bool maerke = std::string_view(bytes).starts_with(kByteordensmaerke);
  // Latin-1 after a byte-order mark is an editor's slip; the mark is still no part of the text.
  if (maerke) bytes.erase(0, kByteordensmaerke.size());
  if (erAscii(bytes))
    return {std::move(bytes), maerke ? Kodning::utf8 : Kodning::ascii, maerke, {}};
  if (std::optional<Afkodet> utf8 = afkodUtf8(bytes)) {
    utf8->byteordensmaerke = maerke;
    return std::move(*utf8);
  }
  return {std::move(bytes), Kodning::latin1, maerke, {}};
}

}  // namespace filkodning
