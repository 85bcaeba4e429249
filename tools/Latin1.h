#pragma once

#include <string>
#include <string_view>

// The data files are Latin-1; what the tools write for an author's terminal or editor is UTF-8.
inline std::string latin1SomUtf8(std::string_view tekst) {
  std::string ud;
  ud.reserve(tekst.size());
  for (const char c : tekst) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      ud += c;
    } else {
      ud += static_cast<char>(0xc0 | (b >> 6));
      ud += static_cast<char>(0x80 | (b & 0x3f));
    }
  }
  return ud;
}
