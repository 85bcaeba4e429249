// The world author's checker and map for the authors' page: the same units as ruvovud-tjek and
// ruvovud-kort, compiled to WebAssembly. The page writes the world's files into the module's own
// file system under a folder and asks for the checker's findings as JSON, the map as DOT, and the
// layouts of the data files, also as JSON, which the build writes out for the editor.
//
// Each answer stays valid until the next call; the page copies it at once.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "Verdenskort.h"
#include "tjek/Filformater.h"
#include "tjek/Verdenstjek.h"

namespace {

std::string svar;

// A JSON string of UTF-8 text; the checker's texts are UTF-8, and a control byte is escaped.
std::string jsonTekst(std::string_view tekst) {
  std::string ud = "\"";
  for (const char c : tekst) {
    if (c == '"' || c == '\\') {
      ud += '\\';
      ud += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char kode[8];
      std::snprintf(kode, sizeof kode, "\\u%04x", static_cast<unsigned char>(c));
      ud += kode;
    } else {
      ud += c;
    }
  }
  return ud + "\"";
}

template <typename Liste, typename F>
std::string jsonListe(const Liste& elementer, F&& som) {
  std::string ud = "[";
  for (std::size_t i = 0; i < elementer.size(); ++i) ud += (i ? "," : "") + som(elementer[i]);
  return ud + "]";
}

std::string jsonAlvor(tjek::Alvor alvor) {
  switch (alvor) {
    case tjek::Alvor::fejl:
      return "\"fejl\"";
    case tjek::Alvor::advarsel:
      return "\"advarsel\"";
    case tjek::Alvor::oplysning:
      break;
  }
  return "\"oplysning\"";
}

// The lines ruvovud-tjek prints under a problem without --alle: its follow-ons, counted.
std::vector<std::string> foelgeLinjer(const tjek::Fund& f) {
  std::vector<std::string> linjer =
      tjek::somLinjer(tjek::Resultat{.laeselig = true, .fund = {f}, .oversigt = {}}, "dat/", false);
  linjer.erase(linjer.begin());
  return linjer;
}

std::string jsonFund(const tjek::Fund& f) {
  return "{\"fil\":" + jsonTekst(f.fil) + ",\"linje\":" + std::to_string(f.linje) +
         ",\"alvor\":" + jsonAlvor(f.alvor) + ",\"tekst\":" + jsonTekst(f.tekst) +
         ",\"somLinje\":" + jsonTekst(tjek::somLinje(f, "dat/")) + ",\"foelgeLinjer\":" +
         jsonListe(foelgeLinjer(f), [](const std::string& s) { return jsonTekst(s); }) + "}";
}

std::string jsonResultat(const tjek::Resultat& r) {
  const tjek::Optaelling o = tjek::optael(r);
  return std::string("{\"laeselig\":") + (r.laeselig ? "true" : "false") +
         ",\"fejl\":" + std::to_string(o.fejl) + ",\"advarsler\":" + std::to_string(o.advarsler) +
         ",\"optaelling\":" + jsonTekst(tjek::somTekst(o)) +
         ",\"udgangsstatus\":" + std::to_string(tjek::udgangsstatus(r, false)) +
         ",\"fund\":" + jsonListe(r.fund, jsonFund) + ",\"oversigt\":" +
         jsonListe(r.oversigt, [](const std::string& s) { return jsonTekst(s); }) + "}";
}

// The format table's texts for authors are Latin-1, like the game's; the page reads UTF-8.
std::string jsonLatin1(std::string_view latin1) {
  std::string utf8;
  for (const char c : latin1) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (b >> 6));
      utf8 += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return jsonTekst(utf8);
}

std::string jsonKolonne(const tjek::Filformat& f, const tjek::Kolonne& k) {
  const datafiler::Feltlaere& l = tjek::laere(f, k);
  return "{\"navn\":" + jsonLatin1(k.navn) + ",\"tal\":" + (k.tal ? "true" : "false") +
         ",\"slags\":" + jsonLatin1(tjek::slags(k)) + ",\"betydning\":" + jsonLatin1(l.betydning) +
         ",\"omraade\":" + jsonLatin1(l.omraade) + ",\"eksempel\":" + jsonLatin1(l.eksempel) +
         ",\"henviser\":" + (k.henviser ? jsonTekst(k.henviser) : "null") + "}";
}

std::string jsonFormat(const tjek::Filformat& f) {
  const datafiler::Formatlaere& l = tjek::laere(f);
  return "{\"fil\":" + jsonTekst(f.navn) + ",\"enLinje\":" + jsonLatin1(l.enLinje) +
         ",\"omLinjerne\":" + jsonLatin1(l.omLinjerne) + ",\"felter\":" +
         jsonListe(f.felter, [&](const tjek::Kolonne& k) { return jsonKolonne(f, k); }) + "}";
}

// A world that makes the game's readers give up is told as such, never as a crash of the page.
template <typename F>
const char* svarMed(F&& lav) {
  try {
    svar = lav();
  } catch (const std::exception& e) {
    svar = "{\"undtagelse\":" + jsonTekst(e.what()) + "}";
  }
  return svar.c_str();
}

}  // namespace

extern "C" {

// The checker's findings for the world whose dat/ lies in `mappe`.
EMSCRIPTEN_KEEPALIVE const char* ruvovud_tjek(const char* mappe) {
  return svarMed([&] { return jsonResultat(tjek::tjekMappe(mappe)); });
}

// The map of the world in the folder `datMappe` (a world's dat/), in DOT; `ting` lists the items.
EMSCRIPTEN_KEEPALIVE const char* ruvovud_kort(const char* datMappe, int ting) {
  return svarMed([&] { return verdenskort::somDot(datMappe, {.ting = ting != 0}); });
}

// What each field of each data file holds, in the order the game reads the files.
EMSCRIPTEN_KEEPALIVE const char* ruvovud_filformater() {
  return svarMed([] { return jsonListe(tjek::filformater(), jsonFormat); });
}
}
