#include "Tegning.h"

namespace tegning {

std::string tegn(const std::string&, const std::string&, std::string&) {
  return "ruvovud-kort er bygget uden Graphviz-biblioteket og kan kun skrive DOT (-o kort.dot); "
         "installer libgraphviz-dev og byg igen for at faa SVG og PNG";
}

}  // namespace tegning
