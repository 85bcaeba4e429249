// Plays one game on a small fixed world with the fuzzer's bytes as everything the player types:
// the name and then command lines, until the input ends (which quits the game). The world is
// built afresh from memory for every input.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Datakilde.h"
#include "Spil.h"
#include "fortaeller/Manuskript.h"

namespace {

const Datakilde& verdensfiler() {
  static const Datakilde kilde = Datakilde::fraTekster({
      {"verden.csv",
       "3000;Himlen;Lyst.;0;0;1;0;0;0;1;\n"
       "1;Torv;Et torv.;2;0;0;0;0;0;1;\n"
       "2;Skov;M\xf8rk skov.;4;1;1;0;2;0;0;\n"
       "4;Hule;En hule.;0;0;2;0;0;0;0;\n"},
      {"ting-vaaben.csv", "1;Sv\xe6rd;2;6;1;0;Skarpt.;\n2;Kniv;1;4;0;-1;Sl\xf8v.;\n"},
      {"ting-armor.csv", "1;Brynje;3;Tung.;\n"},
      {"ting-skjold.csv", "1;Skjold;1;Rundt.;\n"},
      {"monster.csv",
       "1;Trold;8;1;2;1;19;1;1;1;30;1;3;1;\n"
       "2;Rotte;10;0;1;0;20;1;0;0;5;1;2;0;\n"
       "3;Drage;2;0;6;6;12;1;2;3;400;1;8;0;\n"},
      {"ting.csv", "1;skilt;Der st\xe5r noget.;1;\n"},
      {"npc.csv",
       "Ole;1;1;2;Dr\xe6"
       "b trolden.;Tak.;Hej igen.;En mand.;100;\n"},
      {"mlink.csv", "2;2;\n3;4;\n2;4;\n"},
      {"vLink.csv", "2;1;\n1;4;\n"},
      {"rLink.csv", "1;2;\n"},
      {"sLink.csv", "1;1;\n"},
      {"level.csv", "0;0;0;0;\n100;1;2;6;\n300;1;2;6;\n700;2;1;6;\n1500;2;1;8;\n"},
  });
  return kilde;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream ind(std::string(reinterpret_cast<const char*>(data), size));
  // Watched, so that the hints are fuzzed too.
  fortaeller::Optager ud(&ind, true);
  Spil spil(ud, verdensfiler(), 7);
  spil.begynd(ud.naesteLinje(fortaeller::Linjeart::navn).value_or(""),
              verdensfiler().hent("level.csv"));
  forloeb::straks(spil.spilTilEnde());
  return 0;
}
