#include "Terning.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Unbiased rolls from a Mersenne twister: the mapping onto 1..n is our own, so a seed gives the
// same game with every compiler and standard library.
class Motor : public Terning::Kilde {
 public:
  void saa(std::uint64_t froe) { motor_.seed(froe); }
  const std::mt19937_64& motor() const { return motor_; }
  void saetMotor(const std::mt19937_64& m) { motor_ = m; }
  int rul(int oejne) override {
    const auto n = static_cast<std::uint64_t>(oejne);
    const std::uint64_t graense =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t r = 0;
    do {
      r = motor_();
    } while (r >= graense);
    return static_cast<int>(r % n) + 1;
  }

 private:
  std::mt19937_64 motor_{5489u};
};

Motor& motor() {
  static Motor m;
  return m;
}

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
std::optional<std::uint64_t> froeFraMiljoe() {
  const char* tekst = std::getenv("RUVOVUD_SEED");
  if (tekst == nullptr) return std::nullopt;
  const std::string_view froe(tekst);
  std::uint64_t vaerdi = 0;
  const auto [slut, fejl] = std::from_chars(froe.data(), froe.data() + froe.size(), vaerdi);
  if (fejl != std::errc{} || slut != froe.data() + froe.size()) return std::nullopt;
  return vaerdi;
}

Terning::Kilde*& aktivKilde() {
  static Terning::Kilde* kilde = nullptr;
  return kilde;
}

}  // namespace

int Terning::slaa(int oejne) const {
  if (oejne < 1) return 0;
  // The die's position is kept with a game.
  Kilde* kilde = aktivKilde();
  return kilde != nullptr ? kilde->rul(oejne) : motor().rul(oejne);
}

void Terning::saaFraMiljoe() {
  if (const auto froe = froeFraMiljoe()) {
    saa(*froe);
    return;
  }
  saa(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Terning::saa(std::uint64_t froe) {
  motor().saa(froe);
}

void Terning::brugKilde(Kilde* kilde) {
  aktivKilde() = kilde;
}

std::string Terning::gemTilstand() {
  std::ostringstream ud;
  ud << motor().motor();
  return ud.str();
}

bool Terning::erTilstand(const std::string& tilstand) {
  return somMotor(tilstand).has_value();
}

bool Terning::genopretTilstand(const std::string& tilstand) {
  const auto m = somMotor(tilstand);
  if (m) {
    motor().saetMotor(*m);
  }
  return m.has_value();
}
