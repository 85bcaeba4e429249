#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <memory>

#include "Tegning.h"
#include "Tegnsaet.h"

namespace tegning {

namespace {

struct LukKontekst {
  void operator()(GVC_t* gvc) const { gvFreeContext(gvc); }
};
struct LukGraf {
  void operator()(Agraph_t* graf) const { agclose(graf); }
};

// The engine the graph names in its "layout" attribute, as the Graphviz programs choose it.
const char* motor(Agraph_t* graf) {
  char navn[] = "layout";
  const char* valgt = agget(graf, navn);
  return valgt != nullptr && *valgt != '\0' ? valgt : "dot";
}

// Frees the layout before the graph goes, as the library requires.
class Layout {
 public:
  Layout(GVC_t* gvc, Agraph_t* graf)
      : gvc_(gvc), graf_(graf), ok_(gvLayout(gvc, graf, motor(graf)) == 0) {}
  ~Layout() {
    if (ok_) gvFreeLayout(gvc_, graf_);
  }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;
  bool ok() const { return ok_; }

 private:
  GVC_t* gvc_;
  Agraph_t* graf_;
  bool ok_;
};

// What the library has to say goes into our own message instead of straight to standard error.
std::string& bibliotekBesked() {
  static std::string besked;
  return besked;
}

int opsamlBesked(char* tekst) {
  bibliotekBesked() += tekst;
  return 0;
}

std::string medBesked(std::string fejl) {
  std::string besked = bibliotekBesked();
  while (!besked.empty() && (besked.back() == '\n' || besked.back() == ' ')) besked.pop_back();
  return besked.empty() ? fejl : fejl + " (" + besked + ")";
}

}  // namespace

std::string tegn(const std::string& dot, const std::string& format, std::string& billede) {
  bibliotekBesked().clear();
  agseterrf(opsamlBesked);
  const std::unique_ptr<GVC_t, LukKontekst> gvc(gvContext());
  if (!gvc) return "Graphviz-biblioteket kunne ikke startes";
  const std::unique_ptr<Agraph_t, LukGraf> graf(agmemread(dot.c_str()));
  if (!graf) return medBesked(tegnsaet::latin1TilUtf8("Graphviz kunne ikke l\xe6se kortet"));
  const Layout layout(gvc.get(), graf.get());
  if (!layout.ok()) return medBesked("Graphviz kunne ikke lave et layout af kortet");
  char* data = nullptr;
  unsigned int laengde = 0;
  if (gvRenderData(gvc.get(), graf.get(), format.c_str(), &data, &laengde) != 0) {
    return medBesked("Graphviz kan ikke tegne i formatet \"" + format + "\"");
  }
  billede.assign(data, laengde);
  gvFreeRenderData(data);
  return {};
}

}  // namespace tegning
