#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Datakilde.h"
#include "Terning.h"
#include "Verden.h"
#include "fortaeller/Forloeb.h"
#include "fortaeller/Fortaeller.h"
#include "gem/Gemning.h"

class Spilloekke;
class Spiller;

// One game: its dice, its world, its player and what keeps it, told through one narrator. It is
// what a front-end, a tool or a test holds; two games in one process share nothing, not even a
// roll of the dice or a narrator. A front-end plays it in steps: it starts the game's course,
// gives it each line it waits for, and is back as soon as the game waits for the next or is over.
// The game holds where it waits, so what it says it waits for is what its course waits for.
class Spil {
 public:
  // Loads the world from `kilde`, its monsters rolling dice seeded with `froe`; the loading is
  // told to `f`, as everything after it. `f` outlives the game and tells no other game meanwhile.
  Spil(fortaeller::Fortaeller& f, const Datakilde& kilde, std::uint64_t froe,
       const Datafilnavne& navne = {});
  Spil(const Spil&) = delete;
  Spil& operator=(const Spil&) = delete;
  ~Spil();

  fortaeller::Fortaeller& fortaeller() { return indgang_.fortaeller(); }
  Terningmotor& terninger() { return terninger_; }
  Verden& verden() { return *verden_; }
  // Nothing before begynd.
  Spiller* spiller() { return spiller_.get(); }

  // Keeps and brings back this game's world with a keeper made from `argumenter` after the world.
  template <typename... A>
  gem::Gemmer& gemMed(A&&... argumenter) {
    gemmer_ = std::make_unique<gem::Gemmer>(*verden_, std::forward<A>(argumenter)...);
    return *gemmer_;
  }
  gem::Gemmer* gemmer() { return gemmer_.get(); }

  // Makes the player `navn` with the level table `levelTabel` and shows where the game begins;
  // `afslutning` is the world's own ending of its story, if it has one.
  void begynd(const std::string& navn, const Filtekst& levelTabel,
              std::optional<std::string> afslutning = std::nullopt);
  // One turn: the room, one command read and carried out. False once the game is over.
  forloeb::Forloeb<bool> tur();
  // Turns until the game is over.
  forloeb::Forloeb<> spilTilEnde();

  // Runs `forloeb`, the game's course, until it waits for a line or is over; a course started
  // before is let go of. A course that stops for anything but a line read through this game's
  // narrator is let go of too, and refused with std::logic_error.
  void start(forloeb::Forloeb<> forloeb);
  // The kind of line the started course waits for; nothing once it is over.
  std::optional<fortaeller::Linjeart> venterPaa() const { return indgang_.venterPaa(); }
  // Gives the waiting course its line (nothing: the input has ended) and runs it until it waits
  // again or is over. What went wrong in the course is thrown here.
  void giv(std::optional<std::string> linje);
  // Lets go of the world without taking it down, for a process about to end, which gives it back
  // to the system faster than object by object; everything else of the game goes as it should.
  const Verden* efterladVerden() { return verden_.release(); }

 private:
  // Throws what went wrong in the course once it is over, or refuses it as start says.
  void efterKoersel();

  // First, so gone last: every waiter of the game's course lets go of it as the course goes.
  fortaeller::Fortaeller::Indgang indgang_;
  Terningmotor terninger_;
  std::unique_ptr<Verden> verden_;
  std::unique_ptr<gem::Gemmer> gemmer_;
  std::unique_ptr<Spiller> spiller_;
  std::unique_ptr<Spilloekke> prompt_;
  // Last, so gone first: a course that still waits holds on to the world and the player.
  std::optional<forloeb::Forloeb<>> forloeb_;
};
