/*
 * Runs the whole world check. tjekMappe reads the opening text and each known data file from dat/
 * into a map of bytes. tjekFiler then decodes each file as the game does and checks its characters
 * and lines, collecting the problems in one Samler. Next it builds the world with the game's own
 * Verden so that map, level, reward and name checks can look at the result. Finally it adds the
 * overview lines. The order of the steps matters: the line numbers and the texts gathered in the
 * first loop feed the checks that come after the world is built.
 */
#include "Verdenstjek.h"

#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Datafil.h"
#include "Datakilde.h"
#include "Filformater.h"
#include "Filkodning.h"
#include "Indledning.h"
#include "Korttjek.h"
#include "Linjetjek.h"
#include "Navnetjek.h"
#include "Niveautjek.h"
#include "Samler.h"
#include "Tegntjek.h"
#include "Terning.h"
#include "Verden.h"
#include "Verdensoversigt.h"
#include "fortaeller/Manuskript.h"

namespace tjek {

namespace {

namespace fs = std::filesystem;

// Only opening the folder is tried; no entry is read. An error in opening means the folder cannot
// be read.
bool kanLaese(const fs::path& mappe) {
  std::error_code fejl;
  fs::directory_iterator indhold(mappe, fejl);
  return !fejl;
}

}  // namespace

Resultat tjekFiler(const Filer& filer) {
  Samler s;
  std::vector<int> rumLinjer;
  std::string levelTabel;
  std::string verdenTekst;
  std::map<std::string, std::string> tekster;
  Utf8Filer utf8;
  // Files are visited in the order of filformater(), so their problems come out in the order the
  // game reads them.
  for (const Filformat& f : filformater()) {
    const auto fil = filer.find(f.navn);
    if (fil == filer.end()) {
      s.tilfoej(f.navn, 0, f.kraevet ? Alvor::fejl : Alvor::advarsel,
                std::string("filen findes ikke; ") + laere(f).naarDenMangler);
      // s.antal() - 1 is the index of the finding tilfoej has just added. It is registered against
      // the file's catalog and is only correct while nothing is added in between.
      if (const auto katalog = katalogI(f.navn)) s.aarsager().fil(*katalog, s.antal() - 1);
      continue;
    }
    const filkodning::Afkodet afkodet = filkodning::somLatin1(fil->second);
    utf8.taelMed(afkodet);
    // The warning for an empty file is given only for formats that have a text for it.
    if (afkodet.tekst.empty() && laere(f).naarDenErTom != nullptr) {
      s.tilfoej(f.navn, 0, Alvor::advarsel, std::string("filen er tom; ") + laere(f).naarDenErTom);
    }
    // The catalog is marked empty whether or not a warning was given.
    if (const auto katalog = katalogI(f.navn); katalog && afkodet.tekst.empty()) {
      s.erTom(*katalog);
    }
    tjekTegn(f.navn, afkodet, s);
    std::vector<int> fulde = tjekLinjer(f, afkodet.tekst, s);
    if (fil->first == "verden.csv") {
      // The line numbers come from tjekLinjer on verden.csv; the overview and tjekKort use them to
      // point at each room's line.
      rumLinjer = std::move(fulde);
      verdenTekst = afkodet.tekst;
    }
    if (fil->first == "level.csv") levelTabel = afkodet.tekst;
    // All decoded texts are kept by name for the checks of rewards and names that span several
    // files.
    tekster[fil->first] = afkodet.tekst;
  }

  // A world's own opening is shown as it stands, so it must be text the game can show too.
  const auto indledning = filer.find(indledning::kFilnavn);
  // The opening text has no fields, so only its characters are checked.
  if (indledning != filer.end()) {
    const filkodning::Afkodet afkodet = filkodning::somLatin1(indledning->second);
    utf8.taelMed(afkodet);
    if (afkodet.tekst.empty()) {
      s.tilfoej(indledning->first, 0, Alvor::advarsel,
                "filen er tom; en ny spiller f\xe5r ingen indledning, heller ikke spillets egen");
    }
    tjekTegn(indledning->first, afkodet, s);
  }

  // The game's own readers build the world from the very bytes the game would read. Its monsters
  // roll dice of their own, so a game that checks its world rolls on as if it had not.
  Terningmotor terninger;
  std::unique_ptr<Verden> verden;
  // The world is built only when verden.csv exists; otherwise `verden` stays null and the checks
  // and overview below take the null case.
  if (filer.count("verden.csv")) {
    // noterMenteId reads the raw text before the world is built, and that order is kept here.
    noterMenteId(verdenTekst, s);
    fortaeller::Stille stille;
    // The Stille narrator keeps the build quiet, while the Samler passed by pointer collects what
    // the readers find.
    verden = std::make_unique<Verden>(stille, terninger, Datakilde::fraTekster(filer),
                                      Datafilnavne{}, &s);
    tjekKort(*verden, rumLinjer, verdenTekst, s);
  }
  std::vector<int> erfaringer;
  if (filer.count("level.csv")) {
    // Without a world, tjekNiveauer gets no monsters, but the monster text is still passed.
    erfaringer =
        tjekNiveauer(levelTabel, verden ? &verden->monstre() : nullptr, tekster["monster.csv"], s);
  }
  // These run even when there is no level table, with an empty `erfaringer`.
  tjekBeloenninger(tekster, erfaringer, s);
  tjekNavneIRum(tekster, s);
  std::vector<std::string> linjer = oversigt(verden.get(), rumLinjer, erfaringer);
  linjer.push_back(std::string("indledning: ") +
                   (indledning != filer.end()
                        ? "verdenens egen (" + std::string(indledning::kFilnavn) + ")"
                        : "spillets egen"));
  if (const auto tegnsaet = utf8.oversigtslinje()) linjer.push_back(*tegnsaet);
  // Reaching this point means the files could be read, so laeselig is true; the findings are
  // sorted into file order.
  return {true, s.iFilorden(), std::move(linjer)};
}

Resultat tjekMappe(const fs::path& mappe) {
  const fs::path dat = mappe / "dat";
  // An unreadable dat/ gives the default Resultat, with laeselig false and no findings.
  if (!kanLaese(dat)) return {};
  Filer filer;
  std::vector<std::string> navne = {indledning::kFilnavn};
  for (const Filformat& f : filformater()) navne.push_back(f.navn);
  for (const std::string& navn : navne) {
    std::error_code fejl;
    // Only regular files are read; a missing name is simply absent from `filer`, and tjekFiler
    // reports it.
    if (fs::is_regular_file(dat / navn, fejl)) filer.emplace(navn, laesHeleFilen(dat / navn));
  }
  return tjekFiler(filer);
}

}  // namespace tjek
