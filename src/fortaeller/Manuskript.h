#pragma once

#include <istream>
#include <string>
#include <vector>

#include "Fortaeller.h"

// Narrators for the game without a player at a terminal: tools, fuzzers, benchmarks and tests.
// The player's lines come from a stream given, as they would from a pipe; without one the input
// has ended. Told that a player watches, the game gives its hints as at a terminal.
namespace fortaeller {

class Manuskript : public Fortaeller {
 public:
  explicit Manuskript(std::istream* ind = nullptr, bool tilskuer = false)
      : ind_(ind), tilskuer_(tilskuer) {}
  bool harTilskuer() const override { return tilskuer_; }
  // On standard error, as a console that is no terminal writes it.
  void meldFejl(std::string_view linje) override;
  // A script ends only where it ends, and every way out is heard.
  bool kanLukkesUdenVarsel() const override { return false; }
  // The script's next line; nothing at its end.
  std::optional<std::string> naesteLinje(Linjeart art) override;
  void ryd() override {}
  void begyndRaekke() override {}
  void holdSammen(int) override {}
  void pause() override {}

 protected:
  bool harLinjerne() const override { return true; }

 private:
  std::istream* ind_;
  bool tilskuer_;
};

// Tells nothing: the checker building a world, benchmarks, fuzzers.
class Stille : public Manuskript {
 public:
  using Manuskript::Manuskript;
  void fortael(Tekstart, std::string_view) override {}
};

// Keeps every piece with its kind, and each pause and cleared screen as a piece without text.
class Optager : public Manuskript {
 public:
  struct Stykke {
    Tekstart art;
    std::string tekst;
    bool operator==(const Stykke&) const = default;
  };

  using Manuskript::Manuskript;
  void fortael(Tekstart art, std::string_view tekst) override;
  void pause() override;

  const std::vector<Stykke>& stykker() const { return stykker_; }
  // All text told so far, as the terminal would have written it in a pipe.
  std::string tekst() const;
  // The same, and starts afresh.
  std::string tag();

 private:
  std::vector<Stykke> stykker_;
};

}  // namespace fortaeller
