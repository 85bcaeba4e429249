#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "Forloeb.h"
#include "Linjeart.h"

// The seam between the game and whoever shows it: the rules and the loader tell and ask all they
// have to say through a Fortaeller, and never touch a stream, a terminal or a page themselves. Each
// piece of text comes with what kind of text it is, so a front-end can lay it out and read it
// aloud without guessing; the terminal writes the very bytes the game always wrote.
namespace fortaeller {

// What a piece of text is. Line ends stay in the text, where the game has always put them.
enum class Tekstart {
  prosa,           // what happens: combat, speech, answers to commands
  rumnavn,         // a room's short name
  rumbeskrivelse,  // a room's description
  udgange,         // the row of exits
  personer,        // the row of persons in the room
  monstre,         // the row of monsters in the room
  ting,            // the row of items in the room
  separator,       // the rule between one turn and the next
  boks,            // a framed block: the help, the information screen
  liste,           // rows of a list: the commands, the saved games
  prompt,          // the prompt before the player's command
  spoergsmaal,     // a question the next line answers
  indlaesning,     // the loader's progress: a file's label and a dot a line
  verdensfejl,     // a fault in the world's files, found while loading or playing
  pause,           // the request to press a key before the game goes on
};

// The name of a kind, as the page and the recordings know it.
std::string_view navn(Tekstart art);
// The name of a kind of line, as the page knows it.
std::string_view navn(Linjeart art);

class Fortaeller {
 public:
  virtual ~Fortaeller() = default;

  // Tells `tekst`, a piece of the kind `art`.
  virtual void fortael(Tekstart art, std::string_view tekst) = 0;
  // A new screen: what is shown so far is gone.
  virtual void ryd() = 0;
  // What follows begins a row of its own, unless the row is empty already.
  virtual void begyndRaekke() = 0;
  // The next `raekker` rows belong together: a front-end that pages shows them on one page.
  virtual void holdSammen(int raekker) = 0;
  // The player reads what is shown before the game goes on. The key that ends the pause tells the
  // rules nothing, so they go on at once and the front-end holds back what follows until the key
  // comes: a terminal by waiting for it here, the page by showing the rest after it.
  virtual void pause() = 0;
  // Whether a player watches, at a terminal or on a page, rather than a script reading the output:
  // only a watching player is given hints beside the game's own words.
  virtual bool harTilskuer() const = 0;
  // A line of trouble beside the game, such as an autosave that could not be written: shown where
  // the front-end shows its errors, never among the game's own words.
  virtual void meldFejl(std::string_view linje) = 0;
  // Whether the player can end the game with nothing reaching it (a browser's tab closed), so that
  // the rules keep the game saved as they go and not only on the way out.
  virtual bool kanLukkesUdenVarsel() const = 0;

  class Linjeventer;
  // The player's next line of the kind `art`, without its line end; nothing at the end of input.
  // Awaited (`co_await f.laesLinje(art)`): a narrator with the lines at hand gives it at once,
  // another has the game it tells wait at the game's Indgang until its front-end gives it.
  Linjeventer laesLinje(Linjeart art);
  // Asks `spoergsmaal` and reads the answer, awaited as laesLinje.
  Linjeventer spoerg(std::string_view spoergsmaal, Linjeart art);

  // Where a game waits for the player's line while it waits for its front-end: the game's own,
  // made with the narrator that tells it, which tells no other game while it lasts.
  class Indgang {
   public:
    explicit Indgang(Fortaeller& f);
    Indgang(const Indgang&) = delete;
    Indgang& operator=(const Indgang&) = delete;
    // After the course that waited here is gone, whose waiter lets go of it as it goes.
    ~Indgang();

    Fortaeller& fortaeller() const { return f_; }
    // The kind of line the game waits for; nothing while it runs or once it is over.
    std::optional<Linjeart> venterPaa() const {
      return sted_ ? std::optional<Linjeart>(art_) : std::nullopt;
    }
    // Gives the waiting game its line (nothing: the input has ended) and runs it until it waits
    // again or is over.
    void giv(std::optional<std::string> linje);

   private:
    friend class Linjeventer;
    void vent(Linjeart art, forloeb::Ventested sted);

    Fortaeller& f_;
    Linjeart art_ = Linjeart::svar;
    forloeb::Ventested sted_;
    std::optional<std::string> linje_;
  };

  class Linjeventer {
   public:
    Linjeventer(Fortaeller& f, Linjeart art) : f_(f), art_(art) {}
    // Moved only before it is awaited, while it waits nowhere.
    Linjeventer(Linjeventer&&) = default;
    // Destroyed while it waits, with the course it waits in, it lets go of its game's Indgang,
    // so a line given after reaches nothing of the course that is gone.
    ~Linjeventer();
    bool await_ready();
    template <typename P>
    void await_suspend(forloeb::kor::coroutine_handle<P> venter) {
      vent(forloeb::Ventested(venter));
    }
    std::optional<std::string> await_resume();

   private:
    void vent(forloeb::Ventested sted);

    Fortaeller& f_;
    Linjeart art_;
    bool straks_ = false;
    std::optional<std::string> linje_;
    Indgang* venterVed_ = nullptr;
  };

  // Collects one piece with << and tells it when the statement ends:
  //   f(Tekstart::prosa) << navn << " rammer, og giver " << skade << "\n";
  class Stykke {
   public:
    Stykke(Fortaeller& f, Tekstart art) : f_(f), art_(art) {}
    Stykke(const Stykke&) = delete;
    Stykke& operator=(const Stykke&) = delete;
    // str(), not view(): the standard library Emscripten builds with has no ostringstream::view.
    ~Stykke() { f_.fortael(art_, tekst_.str()); }
    template <typename T>
    Stykke& operator<<(const T& vaerdi) {
      tekst_ << vaerdi;
      return *this;
    }

   private:
    Fortaeller& f_;
    Tekstart art_;
    std::ostringstream tekst_;
  };
  Stykke operator()(Tekstart art) { return Stykke(*this, art); }

 protected:
  // True for a narrator that has the player's lines at hand (a script): the game takes the next
  // from naesteLinje and never waits.
  virtual bool harLinjerne() const { return false; }
  virtual std::optional<std::string> naesteLinje(Linjeart) { return std::nullopt; }

 private:
  // The Indgang of the game this narrator tells; none while it tells no game.
  Indgang* indgang_ = nullptr;
};

}  // namespace fortaeller
