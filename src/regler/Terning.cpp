#include "Terning.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// The engine a text describes, in the standard library's own form of it; nothing when the text
// holds anything else or anything more.
std::optional<std::mt19937_64> somMotor(const std::string& tilstand) {
  // Only plain numbers: the stream would take a sign and wrap a negative value around.
  if (tilstand.find_first_not_of("0123456789 ") != std::string::npos) return std::nullopt;
  std::istringstream ind(tilstand);
  std::mt19937_64 m;
  ind >> m;
  if (ind.fail()) return std::nullopt;
  ind >> std::ws;
  if (!ind.eof()) return std::nullopt;
  return m;
}

// The seed RUVOVUD_SEED holds: a plain decimal number that fits 64 bits and nothing around it.
// A sign, a blank, a trailing character or a number too large is no seed; reading it leniently
// would replay one fixed game where the player meant a new one.
std::optional<std::uint64_t> froeIMiljoeet() {
  const char* tekst = std::getenv("RUVOVUD_SEED");
  if (tekst == nullptr) return std::nullopt;
  const std::string_view froe(tekst);
  std::uint64_t vaerdi = 0;
  const auto [slut, fejl] = std::from_chars(froe.data(), froe.data() + froe.size(), vaerdi);
  if (fejl != std::errc{} || slut != froe.data() + froe.size()) return std::nullopt;
  return vaerdi;
}

}  // namespace

// Unbiased rolls from a Mersenne twister: the mapping onto 1..n is our own, so a seed gives the
// same game with every compiler and standard library.
int Terningmotor::rul(int oejne) {
  if (kilde_ != nullptr) return kilde_->rul(oejne);
  const auto n = static_cast<std::uint64_t>(oejne);
  const std::uint64_t graense =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
  std::uint64_t r = 0;
  do {
    r = motor_();
  } while (r >= graense);
  return static_cast<int>(r % n) + 1;
}

std::uint64_t Terningmotor::froeFraMiljoe() {
  if (const auto froe = froeIMiljoeet()) return *froe;
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::string Terningmotor::tilstand() const {
  std::ostringstream ud;
  ud << motor_;
  return ud.str();
}

bool Terningmotor::erTilstand(const std::string& tilstand) {
  return somMotor(tilstand).has_value();
}

bool Terningmotor::genopret(const std::string& tilstand) {
  const auto m = somMotor(tilstand);
  if (m) motor_ = *m;
  return m.has_value();
}
