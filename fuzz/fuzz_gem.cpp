// Reads the fuzzer's bytes as the body of a save for a small fixed world. The check line is made
// for the bytes, and the world is named "x", so the fuzzer reaches the reader of the content
// instead of stopping at the checksum. Whatever the reader accepts must go into the game and come
// out again as a save the reader accepts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Datakilde.h"
#include "Spil.h"
#include "Spiller.h"
#include "fortaeller/Manuskript.h"
#include "gem/Sha256.h"
#include "gem/Spilstand.h"

namespace {

Spil& spil() {
  static fortaeller::Stille stille;
  static const std::unique_ptr<Spil> s = [] {
    auto ny = std::make_unique<Spil>(
        stille,
        Datakilde::fraTekster({
            {"verden.csv",
             "3000;Himlen;Lyst.;0;0;1;0;0;0;1;\n1;Torv;Et torv.;2;0;0;0;0;0;1;\n"
             "2;Skov;M\xf8rk skov.;4;1;1;0;2;0;0;\n4;Hule;En hule.;0;0;2;0;0;0;0;\n"},
            {"ting-vaaben.csv", "1;Sv\xe6rd;2;6;1;0;Skarpt.;\n"},
            {"ting-armor.csv", "1;Brynje;3;Tung.;\n"},
            {"ting-skjold.csv", "1;Skjold;1;Rundt.;\n"},
            {"monster.csv",
             "1;Trold;8;1;2;1;19;1;1;1;30;1;3;1;\n2;Rotte;10;0;1;0;20;1;0;0;5;1;2;0;\n"},
            {"ting.csv", "1;skilt;Der st\xe5r noget.;1;\n"},
            {"npc.csv",
             "Ole;1;1;2;Dr\xe6"
             "b trolden.;Tak.;Hej igen.;En mand.;100;\n"},
            {"mlink.csv", "2;2;\n"},
            {"vLink.csv", "1;4;\n"},
        }),
        5489);
    ny->begynd("Ole", Filtekst{});
    return ny;
  }();
  return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string krop(reinterpret_cast<const char*>(data), size);
  const std::string tekst = krop + "kontrol " + gem::sha256(krop) + "\n";
  Spil& s = spil();
  const gem::Laesning l = gem::laes(tekst, s.verden(), "x");
  if (!l.stand) return 0;
  bool levende = true;
  gem::saetStand(*l.stand, s.verden(), *s.spiller(), levende);
  const std::string igen = gem::skriv(s.verden(), *s.spiller(), levende, "x");
  if (!gem::laes(igen, s.verden(), "x").stand) std::abort();
  return 0;
}
