// Loads a world whose eleven data files and level table come from the fuzzer: the input is cut at
// every byte 0xFF into the files, in reading order. The files are held in memory, so runs are bound
// by the readers alone and copies of the target never share anything. Loading must never crash,
// whatever the files hold, and neither must the author's checker, which the authors' page runs on
// every pause in typing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Datakilde.h"
#include "Terning.h"
#include "Verden.h"
#include "fortaeller/Manuskript.h"
#include "tjek/Verdenstjek.h"

namespace {

// The order of the parts of an input; the seed corpus is joined in the same order.
const std::string kLevel = "level.csv";

std::map<std::string, std::string> delIFiler(std::string_view input) {
  const Datafilnavne navne;
  std::map<std::string, std::string> filer;
  for (const std::string* navn : {&navne.verden, &navne.rustninger, &navne.skjolde, &navne.vaaben,
                                  &navne.monstre, &navne.ting, &navne.npcer, &navne.mlink,
                                  &navne.vlink, &navne.rlink, &navne.slink, &kLevel}) {
    const std::size_t slut = std::min(input.find('\xff'), input.size());
    filer[*navn] = std::string(input.substr(0, slut));
    input.remove_prefix(std::min(slut + 1, input.size()));
  }
  return filer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::map<std::string, std::string> filer =
      delIFiler(std::string_view(reinterpret_cast<const char*>(data), size));
  fortaeller::Optager ud;
  Terningmotor terninger;
  const Verden verden(ud, terninger, Datakilde::fraTekster(filer));
  const tjek::Resultat resultat = tjek::tjekFiler(filer);
  tjek::somLinjer(resultat, "dat/", true);
  tjek::henvisning(resultat, "dat/", "ruvovud-tjek");
  return 0;
}
