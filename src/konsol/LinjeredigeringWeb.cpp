#include <emscripten.h>

#include <string>

#include "Linjeredigering.h"

// The page edits the line and keeps the history (web/side/linje.js); the game waits for the
// finished line through Asyncify.

// Writes the player's next line as Latin-1 into `buf` of `max` bytes; the length, or -1 at the
// end of input. `art` is the kind of line asked for, a `Linjeart` as a number, so the page can
// show the question in its own way. The prompt, `promptLaengde` Latin-1 bytes, is shown again when
// the player drops a line. (web/spil/forbindelse.js)
EM_ASYNC_JS(int, ventPaaSidensLinje,
            (const char* prompt, int promptLaengde, int art, char* buf, int max),
            { return await Module.vaert.laesLinjeInd(prompt, promptLaengde, art, buf, max); });

namespace konsol::redigering {

bool findes() {
  return true;
}

// The prompt is already on the page's screen; the page edits what follows it.
bool laes(const std::string& prompt, Linjeart art, std::string& linje) {
  constexpr int kMest = 4096;
  linje.resize(kMest);
  const int laengde = ventPaaSidensLinje(prompt.data(), static_cast<int>(prompt.size()),
                                         static_cast<int>(art), linje.data(), kMest);
  linje.resize(laengde < 0 ? 0 : static_cast<std::size_t>(laengde));
  return laengde >= 0;
}

}  // namespace konsol::redigering
