// The mistakes a world's author makes, one at a time in a small world that is otherwise clean: for
// each, the checker's first message names the cause at its file and line, counts what follows
// from it alone, and the game's start-up names the same cause first.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Tegnsaet.h"
#include "Verdensbygger.h"
#include "tjek/Verdenstjek.h"

namespace {

using test::monsterLinje;
using test::npcLinje;
using test::rumLinje;
using Filer = std::map<std::string, std::string>;

// Heaven leads down to the market, where the game starts; north of it a street and an inn, east a
// garden with a cellar below. Grete in the inn wants the rat in the cellar gone; the wolf in the
// garden carries the weapon, armour and shield that also lie about.
const Filer& renVerden() {
  static const Filer filer = {
      {"verden.csv", rumLinje(3000, {0, 0, 0, 0, 0, 2}, 1) + rumLinje(2, {3, 5, 0, 0, 3000, 0}, 1) +
                         rumLinje(3, {4, 0, 2, 0, 0, 0}) + rumLinje(4, {0, 0, 3, 0, 0, 0}) +
                         rumLinje(5, {0, 0, 0, 2, 0, 6}) + rumLinje(6, {0, 0, 0, 0, 5, 0})},
      {"ting-armor.csv", "1;brynje;-2;En brynje.;\n"},
      {"ting-skjold.csv", "1;skjold;-1;Et skjold.;\n"},
      {"ting-vaaben.csv", "1;kniv;1;4;1;0;En kniv.;\n2;sabel;1;6;1;1;En sabel.;\n"},
      {"monster.csv", monsterLinje(1, "rotte", 1) + monsterLinje(2, "ulv", 2, 8, 2, 1, 1)},
      {"ting.csv", "1;seddel;En seddel.;4;\n2;krukke;En krukke.;5;\n"},
      {"npc.csv", npcLinje("Grete", 4, 1, 6)},
      {"mlink.csv", "2;5;\n"},
      {"vLink.csv", "1;3;\n"},
      {"rLink.csv", "1;4;\n"},
      {"sLink.csv", "1;6;\n"},
      {"level.csv", "0;0;0;0;\n100;1;3;8;\n250;1;3;8;\n500;1;3;8;\n"},
  };
  // The static map is built once; medFejl copies it, so no case changes the clean world seen by
  // another case.
  return filer;
}

// One mistake: in `fil`, the text `fra` written as `til`; `fra` empty puts `til` in place of the
// whole file, and `til` "-" removes the file.
struct Aendring {
  // The file name as it appears in Filer, for example "verden.csv".
  std::string fil;
  // The text searched for; its first occurrence is replaced.
  std::string fra;
  // The new text, or "-" to delete the file.
  std::string til;
};

// Changes are applied one after another, so a later change searches the text left by the earlier
// ones.
Filer medFejl(const std::vector<Aendring>& aendringer) {
  Filer filer = renVerden();
  for (const Aendring& a : aendringer) {
    // Deleting the file makes the checker see it as missing, as in the cases for a missing monster
    // file or sLink.csv.
    if (a.til == "-") {
      filer.erase(a.fil);
      continue;
    }
    // operator[] creates the entry if it does not exist, so a change may add a file. A search in a
    // file that did not exist then finds nothing.
    std::string& tekst = filer[a.fil];
    // An empty `fra` puts `til` in place of the whole file; "en tom monsterfil" uses it with an
    // empty `til`.
    if (a.fra.empty()) {
      tekst = a.til;
      continue;
    }
    // Only the first occurrence is replaced. The case of two lines for the same room relies on
    // this to put two copies where room 4's line stood.
    const std::size_t plads = tekst.find(a.fra);
    // A search text that is not found fails the case with its file and text, instead of quietly
    // testing the clean world. The file is then left unchanged.
    EXPECT_NE(plads, std::string::npos) << a.fil << ": " << a.fra;
    if (plads != std::string::npos) tekst.replace(plads, a.fra.size(), a.til);
  }
  return filer;
}

// The checker writes UTF-8, while the cases are written with Latin-1 escapes such as \xf8. The
// checker's lines are converted before they are compared.
std::string latin1(const std::string& utf8) {
  return tegnsaet::utf8TilLatin1(utf8);
}

// One case: the changes, the exact first line from somLinje, the count of follow-ons under that
// first finding, and the number of top-level findings.
struct Fejltilfaelde {
  // Passed to SCOPED_TRACE, so a failure names the case.
  const char* navn;
  // Applied by medFejl in the order given.
  std::vector<Aendring> aendringer;
  // The checker's first line, in Latin-1 as the cases are written.
  std::string foerste;
  // What follows from it alone, counted under it.
  std::size_t foelger;
  // The messages that follow from no other, the cause among them: a mistake that is more than
  // one to the player (a name alike in a file and in a room) is said more than once.
  std::size_t aarsager = 1;
};

const std::vector<Fejltilfaelde>& tilfaelde() {
  static const std::vector<Fejltilfaelde> alle = {
      {"et rum, hvis linje mistede sit sidste ';'",
       {{"verden.csv", "4;t4;b4;0;0;3;0;0;0;0;", "4;t4;b4;0;0;3;0;0;0;0"}},
       "dat/verden.csv:4: fejl: linjen har 9 af de 10 felter, der hver skal sluttes af ';'; linjen "
       "springes over",
       4},
      {"to linjer for samme rum, begge uden sidste ';'",
       {{"verden.csv", "4;t4;b4;0;0;3;0;0;0;0;", "4;t4;b4;0;0;3;0;0;0;0\n4;t4;b4;0;0;3;0;0;0;0"}},
       "dat/verden.csv:4: fejl: linjen har 9 af de 10 felter, der hver skal sluttes af ';'; linjen "
       "springes over",
       4,
       2},
      {"en tastefejl i en udgang",
       {{"verden.csv", "3;t3;b3;4;", "3;t3;b3;44;"}},
       "dat/verden.csv:3: fejl: udgangen mod nord f\xf8rer til rum 44, som ikke findes; udgangen "
       "bruges ikke",
       2},
      {"et tal uden for omr\xe5"
       "det i en udgang",
       {{"verden.csv", "3;t3;b3;4;", "3;t3;b3;99999999999;"}},
       "dat/verden.csv:3: fejl: felt 4 (udgang mod nord) er \"99999999999\", som er uden for "
       "heltallenes omr\xe5"
       "de; spillet l\xe6ser 2147483647",
       3},
      {"et bogstav i en udgang",
       {{"verden.csv", "3;t3;b3;4;", "3;t3;b3;x;"}},
       "dat/verden.csv:3: fejl: felt 4 (udgang mod nord) er \"x\", som ikke er et tal; spillet "
       "l\xe6ser 0",
       2},
      {"et rum-ID brugt to gange",
       {{"verden.csv", "6;t6;b6;", "5;t6;b6;"}},
       "dat/verden.csv:6: fejl: rum-ID 5 er ogs\xe5 brugt i linje 5; spillet finder kun den",
       6},
      {"en himmellinje, der mistede sit sidste ';'",
       {{"verden.csv", "3000;t3000;b3000;0;0;0;0;0;2;1;", "3000;t3000;b3000;0;0;0;0;0;2;1"}},
       "dat/verden.csv:1: fejl: linjen har 9 af de 10 felter, der hver skal sluttes af ';'; linjen "
       "springes over",
       3},
      {"himlen p\xe5 anden linje, hvor spillet begynder",
       {{"verden.csv", "3000;t3000;b3000;0;0;0;0;0;2;1;\n2;t2;b2;3;5;0;0;3000;0;1;",
         "2;t2;b2;3;5;0;0;3000;0;1;\n3000;t3000;b3000;0;0;0;0;0;2;1;"}},
       "dat/verden.csv:2: fejl: startrummet er himlen (ID 3000): spillet begynder i det andet rum, "
       "der bygges, og en ny spiller begynder blandt de d\xf8"
       "de",
       0},
      {"en vej tilbage, der drejer",
       {{"verden.csv", "4;t4;b4;0;0;3;0;0;0;0;", "4;t4;b4;0;0;0;3;0;0;0;"}},
       "dat/verden.csv:3: oplysning: udgangen mod nord f\xf8rer til rum 4 \"t4\", hvorfra vejen "
       "tilbage g\xe5r mod vest, ikke mod syd",
       0},
      {"et ';' i en beskrivelse",
       {{"verden.csv", "3;t3;b3;", "3;t3;b3 med; i;"}},
       "dat/verden.csv:3: fejl: felt 2 (titel) eller felt 3 (beskrivelse) rummer et ';', s\xe5 "
       "felt 4 (udgang mod nord) til felt 10 (sikkert sted) l\xe6ses 1 plads for tidligt; skriv "
       "teksten uden ';'",
       0},
      {"kommaer i stedet for semikoloner",
       {{"verden.csv", "4;t4;b4;0;0;3;0;0;0;0;", "4,t4,b4,0,0,3,0,0,0,0,"}},
       "dat/verden.csv:4: fejl: linjen er skilt med komma, men spillet skiller felterne med ';', "
       "s\xe5 den har 0 af de 10 felter; linjen springes over",
       4},
      {"kommaer uden et efter det sidste felt",
       {{"verden.csv", "4;t4;b4;0;0;3;0;0;0;0;", "4,t4,b4,0,0,3,0,0,0,0"}},
       "dat/verden.csv:4: fejl: linjen er skilt med komma, men spillet skiller felterne med ';', "
       "s\xe5 den har 0 af de 10 felter; linjen springes over",
       4},
      {"tabulatorer i stedet for semikoloner",
       {{"verden.csv", "4;t4;b4;0;0;3;0;0;0;0;", "4\tt4\tb4\t0\t0\t3\t0\t0\t0\t0\t"}},
       "dat/verden.csv:4: fejl: linjen er skilt med tabulator, men spillet skiller felterne med "
       "';', s\xe5 den har 0 af de 10 felter; linjen springes over",
       4},
      {"en linje i Latin-1 blandt linjer i UTF-8",
       {{"verden.csv", "b2;", "\xc3\xa6g;"},
        {"verden.csv", "b3;", "\xc3\xb8l;"},
        {"verden.csv", "b5;", "\xc3\xa5l;"},
        {"verden.csv", "b4;",
         "\xe6"
         "ble;"}},
       "dat/verden.csv:4: fejl: linjen er skrevet i Latin-1, men de fleste andre i UTF-8; spillet "
       "l\xe6ser derfor hele filen som Latin-1, og de andre linjers \xe6, \xf8 og \xe5 bliver "
       "forkerte; gem linjen i UTF-8",
       0},
      {"et byteordensm\xe6rke foran en fil i Latin-1",
       {{"verden.csv", "3000;",
         "\xef\xbb\xbf"
         "3000;"},
        {"verden.csv", "b4;",
         "\xe6"
         "ble;"}},
       "dat/verden.csv:1: advarsel: filen begynder med et UTF-8-byteordensm\xe6rke (0xEF 0xBB "
       "0xBF), men resten er Latin-1; spillet springer m\xe6rket over",
       0},
      {"et tegn, Latin-1 ikke har",
       {{"verden.csv", "b4;", "\xe2\x82\xac;"}},
       "dat/verden.csv:4: advarsel: tegnet \"?\" (U+20AC) findes ikke i Latin-1; spillet viser "
       "\"?\" i stedet",
       0},
      {"en titel i anf\xf8rselstegn",
       {{"verden.csv", "4;t4;", "4;\"t4\";"}},
       "dat/verden.csv:4: advarsel: felt 2 (titel) st\xe5r i anf\xf8rselstegn, som spillet viser "
       "som en del af teksten; gem filen uden dem",
       0},
      {"en tom linje mellem rummene",
       {{"verden.csv", "4;t4;", "\n4;t4;"}},
       "dat/verden.csv:4: advarsel: tom linje; den springes over",
       0},
      {"en udgang uden vej tilbage",
       {{"verden.csv", "4;t4;b4;0;0;3;", "4;t4;b4;0;5;3;"}},
       "dat/verden.csv:4: advarsel: udgangen mod ost f\xf8rer til rum 5, men derfra er der ingen "
       "udgang tilbage",
       0},
      {"et rum, ingen udgang f\xf8rer til",
       {{"verden.csv", "6;t6;b6;0;0;0;0;5;0;0;\n",
         "6;t6;b6;0;0;0;0;5;0;0;\n7;t7;b7;0;0;0;0;0;0;0;\n"}},
       "dat/verden.csv:7: fejl: rum 7 \"t7\" kan ikke n\xe5s fra startrummet eller himlen",
       0},
      {"en linje med CR LF blandt LF",
       {{"verden.csv", "4;t4;b4;0;0;3;0;0;0;0;\n", "4;t4;b4;0;0;3;0;0;0;0;\r\n"}},
       "dat/verden.csv:4: advarsel: linjen slutter med CR LF, men linje 1 med LF; brug samme "
       "linjeslut i hele filen",
       0},
      {"en overskrift over rummene",
       {{"verden.csv", "3000;t3000",
         "ID;titel;beskrivelse;nord;ost;syd;vest;op;ned;sikkert;\n3000;t3000"}},
       "dat/verden.csv:1: fejl: linjen ligner en overskrift "
       "(\"ID;titel;beskrivelse;nord;ost;syd;vest;o...\"), men spillet l\xe6ser den som data; slet "
       "den",
       2},
      {"et kontroltegn i en beskrivelse",
       {{"verden.csv", "b4;", "b\x01;"}},
       "dat/verden.csv:4: fejl: kontroltegnet 0x01 st\xe5r i linjen; filerne m\xe5 kun rumme tekst",
       0},
      {"tekst efter det sidste felt",
       {{"verden.csv", "4;t4;b4;0;0;3;0;0;0;0;", "4;t4;b4;0;0;3;0;0;0;0;x"}},
       "dat/verden.csv:4: advarsel: teksten efter felt 10 bruges ikke: \"x\"",
       0},
      {"et bogstav i et rum-ID",
       {{"verden.csv", "4;t4;b4;", "x4;t4;b4;"}},
       "dat/verden.csv:4: fejl: felt 1 (rum-ID) er \"x4\", som ikke er et tal; spillet l\xe6ser 0",
       6},
      {"en tom monsterfil",
       {{"monster.csv", "", ""}},
       "dat/monster.csv: fejl: filen er tom, s\xe5 verdenen har ingen monstre: ingen st\xe5r i "
       "rummene, ingen vandrer, og ingen person st\xe5r med sin opgave",
       4},
      {"en monsterfil, der mangler",
       {{"monster.csv", "", "-"}},
       "dat/monster.csv: fejl: filen findes ikke; spillet l\xe6ser den som tom",
       4},
      {"en overskrift over monstrene",
       {{"monster.csv", "1;rotte",
         "ID;art;AC;rustning;liv;bonus;THAC0;angreb;vaaben;niveau;EP;min;max;skjold;\n1;rotte"}},
       "dat/monster.csv:1: fejl: linjen ligner en overskrift "
       "(\"ID;art;AC;rustning;liv;bonus;THAC0;angre...\"), men spillet l\xe6ser den som data; slet "
       "den",
       0},
      {"en monsterlinje, der mistede sit sidste ';'",
       {{"monster.csv", "1;rotte;7;0;0;4;19;1;0;1;10;1;4;0;", "1;rotte;7;0;0;4;19;1;0;1;10;1;4;0"}},
       "dat/monster.csv:1: fejl: linjen har 13 af de 14 felter, der hver skal sluttes af ';'; "
       "linjen springes over",
       2},
      {"et monster-ID brugt to gange",
       {{"monster.csv", "2;ulv", "1;ulv"}},
       "dat/monster.csv:2: fejl: ID 1 er ogs\xe5 brugt i linje 1; spillet finder kun den",
       1},
      {"et bogstav i et monsters niveau",
       {{"monster.csv", "1;rotte;7;0;0;4;19;1;0;1;", "1;rotte;7;0;0;4;19;1;0;x;"}},
       "dat/monster.csv:1: fejl: felt 10 (niveau) er \"x\", som ikke er et tal; spillet l\xe6ser 0",
       0},
      {"et monster med et v\xe5"
       "ben, der ikke findes",
       {{"monster.csv", "2;ulv;7;1;0;8;19;1;2;", "2;ulv;7;1;0;8;19;1;9;"}},
       "dat/monster.csv:2: fejl: der er intet v\xe5"
       "ben med ID 9; monsteret g\xe5r uden",
       0},
      {"en k\xe6mpe bel\xf8nning for et monster",
       {{"monster.csv", "1;rotte;7;0;0;4;19;1;0;1;10;", "1;rotte;7;0;0;4;19;1;0;1;2000000000;"}},
       "dat/monster.csv:1: advarsel: bel\xf8nningen er 2000000000 EP, mere end de 250 EP, der "
       "giver det h\xf8jeste niveau (3); spilleren stiger kun \xe9t niveau pr. bel\xf8nning, og "
       "erfaringen stopper ved 2147483647",
       0},
      {"en negativ bel\xf8nning",
       {{"monster.csv", "1;rotte;7;0;0;4;19;1;0;1;10;", "1;rotte;7;0;0;4;19;1;0;1;-10;"}},
       "dat/monster.csv:1: fejl: bel\xf8nningen er -10 EP; spilleren mister erfaring ved at dr\xe6"
       "be monsteret; skriv 0 eller mere",
       0},
      {"et blanktegn efter et monsters navn",
       {{"monster.csv", "rotte;", "rotte ;"}},
       "dat/monster.csv:1: advarsel: navnet \"rotte \" har blanktegn foran eller bagved; spilleren "
       "skriver \"rotte\" og finder det ikke",
       0},
      {"kommaer i monsterfilen",
       {{"monster.csv", "2;ulv;7;1;0;8;19;1;2;2;10;1;4;1;", "2,ulv,7,1,0,8,19,1,2,2,10,1,4,1,"}},
       "dat/monster.csv:2: fejl: linjen er skilt med komma, men spillet skiller felterne med ';', "
       "s\xe5 den har 0 af de 14 felter; linjen springes over",
       1},
      {"et blanktegn efter en persons navn",
       {{"npc.csv", "Grete;", "Grete ;"}},
       "dat/npc.csv:1: advarsel: navnet \"Grete \" har blanktegn foran eller bagved; spilleren "
       "skriver \"Grete\" og finder det ikke",
       0},
      {"en person, hvis monster ikke findes",
       {{"npc.csv", "Grete;4;1;6", "Grete;4;9;6"}},
       "dat/npc.csv:1: fejl: der er intet monster med ID 9, som Grete kan holde \xf8je med; Grete "
       "st\xe5r ingen steder",
       0},
      {"en person i et rum, der ikke findes",
       {{"npc.csv", "Grete;4;", "Grete;44;"}},
       "dat/npc.csv:1: fejl: der er intet rum med ID 44 til Grete; Grete st\xe5r ingen steder",
       0},
      {"en personlinje, der mistede sit sidste ';'",
       {{"npc.csv", "50;", "50"}},
       "dat/npc.csv:1: fejl: linjen har 8 af de 9 felter, der hver skal sluttes af ';'; linjen "
       "springes over",
       0},
      {"en k\xe6mpe bel\xf8nning for en opgave",
       {{"npc.csv", "50;", "2000000000;"}},
       "dat/npc.csv:1: advarsel: bel\xf8nningen er 2000000000 EP, mere end de 250 EP, der giver "
       "det h\xf8jeste niveau (3); spilleren stiger kun \xe9t niveau pr. bel\xf8nning, og "
       "erfaringen stopper ved 2147483647",
       0},
      {"et blanktegn efter et v\xe5"
       "bens navn",
       {{"ting-vaaben.csv", "kniv;", "kniv ;"}},
       "dat/ting-vaaben.csv:1: advarsel: navnet \"kniv \" har blanktegn foran eller bagved; "
       "spilleren skriver \"kniv\" og finder det ikke",
       0},
      {"en v\xe5"
       "benlinje, der mistede sit sidste ';'",
       {{"ting-vaaben.csv", "En kniv.;", "En kniv."}},
       "dat/ting-vaaben.csv:1: fejl: linjen har 6 af de 7 felter, der hver skal sluttes af ';'; "
       "linjen springes over",
       1},
      {"en terning uden \xf8jne",
       {{"ting-vaaben.csv", "1;kniv;1;4;", "1;kniv;1;0;"}},
       "dat/ting-vaaben.csv:1: fejl: terningen har 0 \xf8jne; den sl\xe5r altid 0",
       0},
      {"en rustning med positiv AC",
       {{"ting-armor.csv", "brynje;-2;", "brynje;2;"}},
       "dat/ting-armor.csv:1: advarsel: AC-modifikationen er +2; en lavere AC beskytter bedre, "
       "s\xe5 en rustning b\xf8r have en negativ modifikation",
       0},
      {"to ting af samme navn i et rum",
       {{"ting.csv", "2;krukke;En krukke.;5;", "2;seddel;En krukke.;4;"}},
       "dat/ting.csv:2: advarsel: navnet \"seddel\" st\xe5r ogs\xe5 i linje 1 i samme rum; b og u "
       "n\xe5r kun den ene",
       0},
      {"en ting i et rum, der ikke findes",
       {{"ting.csv", "1;seddel;En seddel.;4;", "1;seddel;En seddel.;44;"}},
       "dat/ting.csv:1: fejl: der er intet rum med ID 44; tingen ligger ingen steder",
       0},
      {"en rustningsfil, der mangler",
       {{"ting-armor.csv", "", "-"}},
       "dat/ting-armor.csv: fejl: filen findes ikke; spillet l\xe6ser den som tom",
       2},
      {"to v\xe5"
       "ben af samme navn",
       {{"ting-vaaben.csv", "2;sabel;", "2;kniv;"}},
       "dat/ting-vaaben.csv:2: advarsel: navnet \"kniv\" st\xe5r ogs\xe5 i linje 1; spilleren kan "
       "ikke skelne dem, og i samme rum n\xe5r b og u kun den ene",
       0},
      {"to monsterarter af samme navn, og begge i et rum",
       {{"monster.csv", "2;ulv;", "2;rotte;"}, {"mlink.csv", "2;5;", "2;6;"}},
       "dat/monster.csv:2: advarsel: navnet \"rotte\" st\xe5r ogs\xe5 i linje 1; spilleren kan "
       "ikke skelne arterne, og i samme rum n\xe5r se og a kun det f\xf8rste",
       0,
       2},
      {"et v\xe5"
       "ben og en ting af samme navn i et rum",
       {{"ting.csv", "2;krukke;", "2;kniv;"}, {"vLink.csv", "1;3;", "1;5;"}},
       "dat/vLink.csv:1: advarsel: navnet \"kniv\" (ID 1 i ting-vaaben.csv) st\xe5r ogs\xe5 i "
       "ting.csv linje 2 i samme rum; b og u n\xe5r kun den ene",
       0},
      {"en niveaur\xe6kke, hvis liv spillet ikke kan holde",
       {{"level.csv", "500;1;3;8;", "500;1;2147483647;8;"}},
       "dat/level.csv:4: advarsel: p\xe5 niveau 3 kan spillerens liv n\xe5 op p\xe5 2147483676, "
       "mere end de 2147483647, spillet kan holde; livet stopper der",
       0},
      {"to bogstaver i et rums udgange",
       {{"verden.csv", "3;t3;b3;4;0;2;", "3;t3;b3;x;0;99999999999;"}},
       "dat/verden.csv:3: fejl: felt 4 (udgang mod nord) er \"x\", som ikke er et tal; spillet "
       "l\xe6ser 0",
       4,
       2},
      {"et v\xe5"
       "ben med et blanktegn efter navnet og en ting af samme navn i et rum",
       {{"ting-vaaben.csv", "kniv;", "kniv ;"},
        {"ting.csv", "2;krukke;", "2;kniv;"},
        {"vLink.csv", "1;3;", "1;5;"}},
       "dat/ting-vaaben.csv:1: advarsel: navnet \"kniv \" har blanktegn foran eller bagved; "
       "spilleren skriver \"kniv\" og finder det ikke",
       0,
       2},
      {"en niveaur\xe6kke med flere terninger, end spillet sl\xe5r, og mere liv, end det kan holde",
       {{"level.csv", "500;1;3;8;", "500;2147483647;3;1;"}},
       "dat/level.csv:4: advarsel: 2147483647 livsterninger er flere end de 10000, spillet "
       "sl\xe5r; resten regnes som gennemsnittet",
       0,
       2},
      {"en tom mlink.csv",
       {{"mlink.csv", "", ""}},
       "dat/mlink.csv: advarsel: filen er tom; den s\xe6tter ingen monstre i rummene, s\xe5 kun de "
       "monstre, personerne i npc.csv holder \xf8je med, st\xe5r i verdenen fra start",
       0},
      {"et monster i mlink.csv, der ikke findes",
       {{"mlink.csv", "2;5;", "9;5;"}},
       "dat/mlink.csv:1: fejl: der er intet monster med ID 9; linjen placerer intet",
       0},
      {"et bogstav i vLink.csv",
       {{"vLink.csv", "1;3;", "x;3;"}},
       "dat/vLink.csv:1: fejl: felt 1 (v\xe5"
       "ben-ID) er \"x\", som ikke er et tal; spillet l\xe6ser 0",
       1},
      {"et skjold i et rum, der ikke findes",
       {{"sLink.csv", "1;6;", "1;66;"}},
       "dat/sLink.csv:1: fejl: der er intet rum med ID 66; linjen placerer intet",
       0},
      {"et monster i himlen",
       {{"mlink.csv", "2;5;", "2;3000;"}},
       "dat/mlink.csv:1: advarsel: monsteret st\xe5r i himlen (rum 3000), hvor de d\xf8"
       "de v\xe5gner; spillet sender aldrig selv et monster dertil",
       0},
      {"tabulatorer i vLink.csv",
       {{"vLink.csv", "1;3;", "1\t3\t"}},
       "dat/vLink.csv:1: fejl: linjen er skilt med tabulator, men spillet skiller felterne med "
       "';', s\xe5 den har 0 af de 2 felter; linjen springes over",
       0},
      {"en sLink.csv, der mangler",
       {{"sLink.csv", "", "-"}},
       "dat/sLink.csv: advarsel: filen findes ikke; spillet l\xe6ser den som tom",
       0},
      {"en erfaring, der falder",
       {{"level.csv", "250;", "50;"}},
       "dat/level.csv:3: fejl: erfaringen 50 er ikke st\xf8rre end i r\xe6kken f\xf8r (100); "
       "niveauerne skal kr\xe6ve stigende erfaring",
       0},
      {"en tom niveautabel",
       {{"level.csv", "", ""}},
       "dat/level.csv: fejl: niveautabellen er tom; spilleren kan ikke stige over niveau 1",
       0},
      {"en overskrift over niveautabellen",
       {{"level.csv", "0;0;0;0;", "erfaring;terninger;bonus;oejne;\n0;0;0;0;"}},
       "dat/level.csv:1: fejl: linjen ligner en overskrift (\"erfaring;terninger;bonus;oejne;\"), "
       "men spillet l\xe6ser den som data; slet den",
       0},
      {"en niveaur\xe6kke, der mistede sit sidste felt",
       {{"level.csv", "250;1;3;8;", "250;1;3;"}},
       "dat/level.csv:3: fejl: linjen har 3 af de 4 felter, der hver skal sluttes af ';'; de "
       "manglende l\xe6ses som 0",
       1},
  };
  // The static table is built once for all runs of the test.
  return alle;
}

// The clean world yields no line at all, even with every follow-on listed and notes included.
TEST(AarsagFoerst, EnRenVerdenGiverIntet) {
  const tjek::Resultat r = tjek::tjekFiler(renVerden());
  EXPECT_EQ(tjek::somLinjer(r, "dat/", true), std::vector<std::string>{});
}

// Each case runs on its own copy of the clean world with only its changes applied.
TEST(AarsagFoerst, HverFejlNavngivesFoerstMedSineFoelger) {
  for (const Fejltilfaelde& t : tilfaelde()) {
    SCOPED_TRACE(t.navn);
    const tjek::Resultat r = tjek::tjekFiler(medFejl(t.aendringer));
    // ASSERT returns from the whole TEST body, so one case with no findings stops every case after
    // it.
    ASSERT_FALSE(r.fund.empty());
    const std::vector<std::string> linjer = tjek::somLinjer(r, "dat/", true);
    std::string alle;
    // Every line is gathered only to show in the failure message, so a mismatch shows what the
    // checker said in full.
    for (const std::string& l : linjer) alle += latin1(l) + "\n";
    // Only the first finding is compared, without its follow-ons, which somLinje never writes.
    EXPECT_EQ(latin1(tjek::somLinje(r.fund[0], "dat/")), t.foerste) << alle;
    EXPECT_EQ(r.fund[0].foelger.size(), t.foelger) << alle;
    // Follow-ons sit in each finding's foelger, so the size of r.fund counts only the causes. For
    // example, two monster kinds with the same name, both in one room, give 2.
    EXPECT_EQ(r.fund.size(), t.aarsager) << alle;
    // The game's start-up names the same cause first; a note alone it leaves unsaid.
    const std::vector<std::string> henvisning = tjek::henvisning(r, "dat/", "ruvovud-tjek");
    // "en vej tilbage, der drejer" yields just one note, so this branch expects henvisning to say
    // nothing.
    if (r.fund[0].alvor == tjek::Alvor::oplysning && r.fund.size() == 1) {
      EXPECT_TRUE(henvisning.empty());
    } else {
      // Any error or warning must give start-up lines.
      ASSERT_FALSE(henvisning.empty());
      // The first start-up line must hold "; først: " followed by the same line the checker gave
      // first, so the game and the checker name the same cause.
      EXPECT_NE(latin1(henvisning[0]).find("; f\xf8rst: " + t.foerste), std::string::npos)
          << latin1(henvisning[0]);
    }
  }
}

}  // namespace
