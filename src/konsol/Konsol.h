#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "KunForsider.h"
#include "fortaeller/Linjeart.h"

// The console layer: everything the game needs from the terminal, in one place. When standard
// input or output is not a terminal (a script, a pipe, a test), the layer stays out of the way:
// it clears nothing, pauses for nothing, lays nothing out and converts no bytes.
namespace konsol {

// The console reads the lines the narrator asks for, of the kinds the narrator names.
using fortaeller::Linjeart;

// What pause() asks.
inline constexpr std::string_view kTrykEnTast =
    "Tryk p\xe5 en vilk\xe5rlig tast for at forts\xe6tte . . . ";

// Which of a console's streams a player watches or types at.
struct Terminaler {
  bool ind = false;
  bool ud = false;
  // Standard error shows in the same kind of window as the output.
  bool fejl = false;
};

// Where a console's keys come from: the platform's keyboard, unless a test gives its own.
struct Tastatur {
  // Waits for one key and gives it as the terminal sent it; `igen` is written again when the game
  // goes on after a stop.
  std::function<std::string(std::string_view igen)> ventPaaTast;
  static Tastatur platformens();
};

// How the reader of a stream sees the bytes written to it: through no terminal (a file or a pipe
// takes the bytes as they are), or at a terminal that shows Latin-1 or UTF-8.
enum class Visning { ingenTerminal, latin1, utf8 };

// How a stream that is a terminal, or not, is seen: the one place the terminal's encoding is
// decided, asked of the system once, when a terminal first wants it. The process's console
// converts the game's Latin-1 for it, and so do the tools, which have no console, for their words.
Visning visning(bool terminal);

namespace redigering {
class Redigering;
}

// One console: the terminal a front-end plays at, and all that the layer remembers of it (what the
// player typed ahead at a pause, what the window shows, the line editor, the terminal's encoding
// and its modes). Made before the first output and given to what writes or reads through it; when
// it goes, the streams and the terminal are as it found them.
class Konsol {
 public:
  // The process's own terminal, at std::cin and std::cout: catches the signals that end the game
  // and remembers the terminal's modes. On a terminal, what the game writes is laid out for the
  // window as on the 80-column console it was written for, and on a UTF-8 terminal the game's
  // Latin-1 bytes are converted on their way out and the player's typing on its way in.
  Konsol();
  // A console at `ind` and `ud` that takes them for terminals as `terminaler` says and reads its
  // keys from `tastatur`; it catches no signal and leaves the process's terminal alone. With no
  // terminal it only reads lines.
  Konsol(std::istream& ind, std::ostream& ud, Terminaler terminaler = {},
         Tastatur tastatur = Tastatur::platformens(), bool utf8 = false);
  ~Konsol();
  Konsol(const Konsol&) = delete;
  Konsol& operator=(const Konsol&) = delete;

  // Clears the screen and homes the cursor when the output is a terminal.
  void ryd();

  // At a terminal, ends the row the cursor stands on unless nothing is written on it yet, so that
  // what follows begins a row of its own.
  void begyndRaekke();
  // True when nothing stands on the cursor's row of the game's window (or there is no window).
  bool raekkeErTom();

  // At a terminal that pages what the game writes, the next `raekker` rows belong together (a
  // list and its question): when fewer rows are left before the request for a key, the request
  // comes now, so that no pause splits them.
  void holdSammen(int raekker);

  // Asks the player to press a key (kTrykEnTast) and waits for it when the input is a terminal.
  void pause();

  // Reads one line typed by the player, without its line end (a carriage return before it is
  // dropped too, so a script written on Windows reads the same). False at the end of input. At a
  // terminal the line can be edited, and Ctrl-D on an empty line ends only this read; what the
  // window shows is first laid out anew when the window changed its width at a pause, and the
  // first Enter on an empty command line after a pause belongs to the pause and ends nothing.
  bool laesLinje(std::string& linje, Linjeart art = Linjeart::svar);

  // For a front-end that edits the player's line itself, as the page does: what stands before the
  // cursor on its row once all that was written has reached the window (Latin-1), and then the
  // line the player typed, given back so that the layer lays out what follows as after a read
  // line (its carriage return dropped here).
  std::string foranLinjen();
  void linjeTastet(std::string& linje);

  // Writes `linje` and a line end to standard error. Where standard error shows in the game's
  // window it is laid out as the game's text, on a row of its own, so it breaks between words;
  // elsewhere it is written as it is.
  void skrivFejl(const std::string& linje);

  // Where the game's words go: the output stream, laid out for the window when it is one.
  std::ostream& ud() { return ud_; }

  // True when the player sits at a terminal: the input and the output are both one.
  bool erTerminal() const;
  // True when the terminal shows UTF-8, decided once when the console was made.
  bool utf8() const { return utf8_; }

  // The signal (SIGINT, SIGTERM or SIGHUP) that asked the game to end, or 0. Once one has come,
  // every read reports the end of input and no pause waits, so the game ends by its usual path.
  int modtagetSignal() const;

  // True when the player can end the game with no signal or end of input reaching it, so that
  // what must outlive the game has to be kept as it goes: in a browser, whose tab can simply be
  // closed.
  bool kanLukkesUdenVarsel() const;

  // Call when the game is over: writes what is left, gives the terminal back its modes and, when a
  // signal asked the game to end, ends the process as that signal does (it then does not return).
  // When the game's window closes with it, the player is first asked to press a key, so that the
  // last words can be read.
  void afslut();

  // For the line editor, after the window changed its size: clears the window and draws what the
  // game showed in it anew for its new size, up to the cursor's row, whose start the cursor then
  // stands at, and returns what that row now shows before the line (Latin-1): the prompt, as it
  // now breaks. Nothing when the game's output is no window.
  std::optional<std::string> tegnSkaermenIgen();

 private:
  class Skaermudskrift;
  class Utf8TilLatin1;
  class Prosessterminal;

  bool redigererLinjer() const;
  bool laesUredigeret(std::string& linje);
  void modtagLinje(std::string& linje, bool redigeret);
  void beholdTast(const std::string& tast);
  void efterPause(const std::string& tast);
  void tegnIgenFoerLinjen(bool redigeret);
  int sidehoejde() const;

  std::istream& ind_;
  std::ostream& ud_;
  Terminaler terminaler_;
  Tastatur tastatur_;
  bool utf8_;
  // What the player typed at a pause that begins the next line, in Latin-1.
  std::string forudTastet_;
  // A pause ended since the last line was read, at the game's window.
  bool efterPause_ = false;
  // The process's terminal, held while this console is the process's.
  std::unique_ptr<Prosessterminal> prosessens_;
  // Set while the output is a terminal: in the output stream's place, laying out.
  std::unique_ptr<Skaermudskrift> udskrift_;
  std::streambuf* udFoer_ = nullptr;
  // Set while UTF-8 typing is read without the line editor.
  std::unique_ptr<Utf8TilLatin1> indUtf8_;
  std::streambuf* indFoer_ = nullptr;
  // Made at the first line the player edits.
  std::unique_ptr<redigering::Redigering> redigering_;
};

}  // namespace konsol
