#pragma once

#include <string>

// Renders a graph in the DOT language to a picture file through the Graphviz library.
namespace tegning {

// Lays the graph out and renders it in `format` ("svg", "png", ...) into `billede`. Empty on
// success, else why it failed, in Danish, in UTF-8.
std::string tegn(const std::string& dot, const std::string& format, std::string& billede);

}  // namespace tegning
