// The format table teaches authors on their page and in the guide: its examples must make a world
// the checker accepts, its references must lead to a file of IDs, and the guide's tables must
// number the same fields with the same kinds.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Hjaelp.h"
#include "tjek/Filformater.h"
#include "tjek/Verdenstjek.h"

namespace {

const tjek::Filformat& format(std::string_view navn) {
  const auto& formater = tjek::filformater();
  return *std::find_if(formater.begin(), formater.end(),
                       [&](const tjek::Filformat& f) { return navn == f.navn; });
}

// The line the authors' page inserts into an empty file: every field's example, each closed by ';'.
std::string eksempellinje(const tjek::Filformat& f) {
  std::string linje;
  for (const tjek::Kolonne& k : f.felter) linje += std::string(tjek::laere(f, k).eksempel) + ";";
  return linje + "\n";
}

TEST(Filformater, HvertFeltForklaresOgHenviserTilEnFilAfIder) {
  for (const tjek::Filformat& f : tjek::filformater()) {
    EXPECT_NE(std::string_view(tjek::laere(f).enLinje), "") << f.navn;
    EXPECT_NE(std::string_view(tjek::laere(f).omLinjerne), "") << f.navn;
    for (const tjek::Kolonne& k : f.felter) {
      const std::string hvor = std::string(f.navn) + " " + k.navn;
      const datafiler::Feltlaere& l = tjek::laere(f, k);
      EXPECT_NE(std::string_view(l.betydning), "") << hvor;
      EXPECT_NE(std::string_view(l.omraade), "") << hvor;
      EXPECT_NE(std::string_view(l.eksempel), "") << hvor;
      if (k.henviser == nullptr) continue;
      EXPECT_TRUE(k.tal) << hvor;
      EXPECT_TRUE(format(k.henviser).unikId) << hvor << " -> " << k.henviser;
      EXPECT_EQ(tjek::slags(k), std::string("ID p\xe5 ") + tjek::laere(format(k.henviser)).enLinje +
                                    " (" + k.henviser + ")");
    }
  }
}

// A world of `verden` (its rooms' lines) and every other file's example line; heaven and the loft
// around the rooms, and the level table's example as its second row.
tjek::Filer eksempelverden(const std::string& verden) {
  tjek::Filer filer;
  for (const tjek::Filformat& f : tjek::filformater()) filer[f.navn] = eksempellinje(f);
  filer["verden.csv"] = "3000;Himlen;b;0;0;0;0;0;1;1;\n" + verden + "2;Loftet;b;0;0;1;0;0;0;0;\n";
  filer["level.csv"] = "0;0;0;0;\n" + filer["level.csv"] + "250;1;3;8;\n";
  return filer;
}

TEST(Filformater, EksempellinjerneGiverEnVerdenUdenEtOrdFraTjekket) {
  const tjek::Resultat r = tjek::tjekFiler(eksempelverden(eksempellinje(format("verden.csv"))));
  for (const tjek::Fund& f : r.fund) ADD_FAILURE() << f.fil << ":" << f.linje << ": " << f.tekst;
  EXPECT_TRUE(r.laeselig);
}

// The checker's errors in `fil` that name `ord`.
std::vector<std::string> fejlOm(const tjek::Filer& filer, const std::string& fil,
                                const std::string& ord) {
  std::vector<std::string> fejl;
  for (const tjek::Fund& f : tjek::tjekFiler(filer).fund) {
    if (f.alvor == tjek::Alvor::fejl && f.fil == fil && f.tekst.find(ord) != std::string::npos) {
      fejl.push_back(f.tekst);
    }
  }
  return fejl;
}

// A reference field leads where the table says: with 999 there, the checker misses the ID, and
// finds it once the referred file has a line with that ID.
TEST(Filformater, HenvisningerneFoererTilDenFilTabellenNaevner) {
  for (const tjek::Filformat& f : tjek::filformater()) {
    for (std::size_t k = 0; k < f.felter.size(); ++k) {
      if (f.felter[k].henviser == nullptr) continue;
      std::string linje;
      for (std::size_t i = 0; i < f.felter.size(); ++i) {
        linje += std::string(i == k ? "999" : tjek::laere(f, f.felter[i]).eksempel) + ";";
      }
      const bool rum = f.navn == std::string_view("verden.csv");
      tjek::Filer filer = eksempelverden(rum ? linje + "\n" : eksempellinje(format("verden.csv")));
      if (!rum) filer[f.navn] = linje + "\n";
      const std::string hvor = std::string(f.navn) + " " + f.felter[k].navn;
      EXPECT_FALSE(fejlOm(filer, f.navn, "999").empty()) << hvor;
      const std::string henvist = eksempellinje(format(f.felter[k].henviser));
      filer[f.felter[k].henviser] += "999" + henvist.substr(henvist.find(';'));
      EXPECT_EQ(fejlOm(filer, f.navn, "999"), std::vector<std::string>{}) << hvor;
    }
  }
}

// The field numbers of a guide table's rows: "| 4-9 |" and "| 3, 4 |" name several.
std::set<int> feltnumre(const std::string& celle) {
  std::set<int> numre;
  static const std::regex kDel(R"((\d+)(?:-(\d+))?)");
  for (auto m = std::sregex_iterator(celle.begin(), celle.end(), kDel); m != std::sregex_iterator();
       ++m) {
    const int fra = std::stoi((*m)[1]);
    const int til = (*m)[2].matched ? std::stoi((*m)[2]) : fra;
    for (int n = fra; n <= til; ++n) numre.insert(n);
  }
  return numre;
}

// The section of the guide whose heading names `fil` in backquotes.
std::string afsnitOm(const std::string& vejledning, const std::string& fil) {
  for (std::size_t fra = vejledning.find("\n## "); fra != std::string::npos;) {
    const std::size_t til = vejledning.find("\n## ", fra + 1);
    const std::string afsnit = vejledning.substr(fra, til - fra);
    if (afsnit.substr(0, afsnit.find('\n', 1)).find("`" + fil + "`") != std::string::npos) {
      return afsnit;
    }
    fra = til;
  }
  return "";
}

// Each file's section of the guide has a table whose rows number every field of the layout, no
// more, and say "text" or "number" as the layout does.
TEST(Filformater, VejledningensTabellerHarTabellensFelter) {
  const std::string vejledning =
      test::laesFil(std::filesystem::path(RUVOVUD_DAT) / ".." / "docs" / "world-authors.md");
  ASSERT_FALSE(vejledning.empty()) << "docs/world-authors.md";
  static const std::regex kRaekke(R"(^\| ([0-9][0-9, -]*) \| [^|]* \| (text|number))");
  for (const tjek::Filformat& f : tjek::filformater()) {
    std::istringstream afsnit(afsnitOm(vejledning, f.navn));
    std::set<int> numre;
    for (std::string linje; std::getline(afsnit, linje);) {
      std::smatch m;
      if (!std::regex_search(linje, m, kRaekke)) continue;
      for (const int n : feltnumre(m[1])) {
        numre.insert(n);
        if (n < 1 || n > static_cast<int>(f.felter.size())) continue;
        EXPECT_EQ(m[2].str(), f.felter[n - 1].tal ? "number" : "text")
            << f.navn << " felt " << n << ": " << linje;
      }
    }
    std::set<int> ventet;
    for (int n = 1; n <= static_cast<int>(f.felter.size()); ++n) ventet.insert(n);
    EXPECT_EQ(numre, ventet) << f.navn;
  }
}

}  // namespace
