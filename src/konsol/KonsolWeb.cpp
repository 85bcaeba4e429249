#include <emscripten.h>

#include <iostream>
#include <streambuf>
#include <string>

#include "KonsolPlatform.h"

// In the browser the game runs in a terminal on the page (web/side.js). Output reaches it through
// standard output; a line or a key press is awaited through Asyncify, so the game's blocking reads
// stay blocking while the page goes on handling the keyboard.

// Waits for the page to hand over one edited line, written as UTF-8 into `buf` (at most `max`
// bytes). Returns the number of bytes, or -1 at the end of input. (web/forbindelse.js)
EM_ASYNC_JS(int, ventPaaSidensLinje, (char* buf, int max),
            { return await Module.side.laesLinjeInd(buf, max); });

EM_ASYNC_JS(void, ventPaaSidensTast, (), { await Module.side.ventPaaTast(); });

namespace konsol::platform {

namespace {

// Standard input as the page's edited lines, each ended by a newline.
class SidensLinjer : public std::streambuf {
 protected:
  int_type underflow() override {
    constexpr int kMest = 4096;
    linje_.resize(kMest + 1);
    const int laengde = ventPaaSidensLinje(linje_.data(), kMest);
    if (laengde < 0) return traits_type::eof();
    linje_.resize(static_cast<std::size_t>(laengde));
    linje_.push_back('\n');
    setg(linje_.data(), linje_.data(), linje_.data() + linje_.size());
    return traits_type::to_int_type(linje_.front());
  }

 private:
  std::string linje_;
};

const bool kIndFraSiden = [] {
  static SidensLinjer linjer;
  std::cin.rdbuf(&linjer);
  return true;
}();

}  // namespace

bool indErTerminal() {
  return kIndFraSiden;
}

bool udErTerminal() {
  return true;
}

bool terminalBrugerUtf8() {
  return true;
}

void rydSkaerm(std::ostream& ud) {
  ud << "\x1b[2J\x1b[H" << std::flush;
}

void ventPaaTast() {
  std::cout << std::flush;
  ventPaaSidensTast();
}

}  // namespace konsol::platform
