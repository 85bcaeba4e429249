/*
 * Without Graphviz, tegn ignores its arguments and always returns a message to install the library
 * and build again.
 */
#include "Tegning.h"
#include "Tegnsaet.h"

namespace tegning {

std::string tegn(const std::string&, const std::string&, std::string&) {
  return tegnsaet::latin1TilUtf8(
      "ruvovud-kort er bygget uden Graphviz-biblioteket og kan kun skrive DOT (-o kort.dot); "
      "installer libgraphviz-dev og byg igen for at f\xe5 SVG og PNG");
}

}  // namespace tegning
