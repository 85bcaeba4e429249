// The world author's checker: a small clean world gives no report at all; the same world with one
// fault gives exactly the expected lines and exit status, for every kind of fault it looks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Hjaelp.h"
#include "Tegnsaet.h"
#include "Verdensbygger.h"
#include "tjek/Verdenstjek.h"

namespace {

using Filer = std::map<std::string, std::string>;

// Heaven leads down to the start room and back; the start room leads north to a passage; a person
// in the start room watches the rat in the passage, where every kind of item lies too.
const Filer kRen = {
    {"verden.csv",
     "3000;Himlen;b;0;0;0;0;0;2;1;\n"
     "2;Start;b;3;0;0;0;3000;0;1;\n"
     "3;Gang;b;0;0;2;0;0;0;0;\n"},
    {"ting-armor.csv", "1;brynje;-2;b;\n"},
    {"ting-skjold.csv", "1;skjold;-1;b;\n"},
    {"ting-vaaben.csv", "1;kniv;1;4;1;0;b;\n"},
    {"monster.csv", "1;rotte;10;0;0;3;20;1;0;1;6;1;2;0;\n"},
    {"ting.csv", "1;seddel;b;2;\n"},
    {"npc.csv", "Ole;2;1;3;hej;tak;farvel;svar;50;\n"},
    {"mlink.csv", "1;3;\n"},
    {"vLink.csv", "1;3;\n"},
    {"rLink.csv", "1;3;\n"},
    {"sLink.csv", "1;3;\n"},
    {"level.csv", "0;0;0;0;\n100;0;0;0;\n250;1;3;10;\n"},
};

// The clean world's rooms with heaven moved to the second line, where the game starts.
const std::string kHimmelIStart =
    "2;Start;b;3;0;0;0;3000;0;1;\n"
    "3000;Himlen;b;0;0;0;0;0;2;1;\n"
    "3;Gang;b;0;0;2;0;0;0;0;\n";

// A file of the clean world with one text replaced.
std::pair<std::string, std::string> aendret(const std::string& fil, const std::string& fra,
                                            const std::string& til) {
  // kRen.at throws std::out_of_range for a name kRen lacks, so only the clean world's twelve files
  // can be changed this way.
  std::string tekst = kRen.at(fil);
  const std::size_t plads = tekst.find(fra);
  // Only the first occurrence of fra is replaced; if fra is absent the EXPECT fails the running
  // test and the file comes back unchanged, so a mistyped case cannot pass silently as a clean
  // world.
  EXPECT_NE(plads, std::string::npos) << fil << ": " << fra;
  if (plads != std::string::npos) tekst.replace(plads, fra.size(), til);
  return {fil, tekst};
}

std::pair<std::string, std::string> tilfoejet(const std::string& fil, const std::string& linjer) {
  return {fil, kRen.at(fil) + linjer};
}

// One monster line per level from fra to 19: level i gets ID i + 10, species "m" followed by i,
// and i in its tenth field, the level field the last case raises to empty level 2's window;
// nitten(2) gives 18 lines, IDs 12 to 29.
std::string nitten(int fra) {
  std::string linjer;
  for (int i = fra; i <= 19; ++i) {
    linjer += std::to_string(i + 10) + ";m" + std::to_string(i) + ";10;0;0;3;20;1;0;" +
              std::to_string(i) + ";6;1;2;0;\n";
  }
  return linjer;
}

// One checker case: file replacements on top of kRen and the exact lines and status they must
// produce.
struct Tilfaelde {
  const char* navn;
  // Files replaced; a file replaced by "-" is removed.
  std::vector<std::pair<std::string, std::string>> filer;
  // The folded lines in order, as linjer() returns them in Latin-1; an empty list means the
  // changed world must give no line at all.
  std::vector<std::string> forventet;
  // Exit status with warnings not counted as errors: 1 goes with cases that expect a fejl line, 0
  // with those expecting only warnings, notes or nothing.
  int status;
};

// Function-local static: the cases are built on the first call and shared by the two tests that
// walk them; kRen stands above it in this file, so it is initialised before any test calls this.
const std::vector<Tilfaelde>& tilfaelde() {
  static const std::vector<Tilfaelde> alle = {
      {"en fil der mangler",
       {{"sLink.csv", "-"}},
       {"dat/sLink.csv: advarsel: filen findes ikke; spillet l\xe6ser den som tom"},
       0},
      {"verdensfilen mangler",
       {{"verden.csv", "-"}},
       {"dat/verden.csv: fejl: filen findes ikke; uden rum er der intet at spille"},
       1},
      {"for f\xe5 felter",
       {tilfoejet("ting.csv", "2;kop;b;\n")},
       {"dat/ting.csv:2: fejl: linjen har 3 af de 4 felter, der hver skal sluttes af ';'; linjen "
        "springes over"},
       1},
      {"en overskrift over monstrene",
       {{"monster.csv",
         "ID;art;AC;rustning;liv;bonus;THAC0;angreb;vaaben;niveau;EP;min;max;skjold;\n" +
             kRen.at("monster.csv")}},
       {"dat/monster.csv:1: fejl: linjen ligner en overskrift "
        "(\"ID;art;AC;rustning;liv;bonus;THAC0;angre...\"), "
        "men spillet l\xe6ser den som data; slet den"},
       1},
      // Only the first line is where a spreadsheet writes its column names; a line of words further
      // down is a row that lacks its fields.
      {"en linje med ord under den f\xf8rste",
       {tilfoejet("ting.csv", "Ting i gangen\n")},
       {"dat/ting.csv:2: fejl: linjen har 0 af de 4 felter, der hver skal sluttes af ';'; linjen "
        "springes over"},
       1},
      {"komma i stedet for semikolon",
       {{"ting.csv", "1,seddel,b,2,\n"}},
       {"dat/ting.csv:1: fejl: linjen er skilt med komma, men spillet skiller felterne med ';', "
        "s\xe5 "
        "den har 0 af de 4 felter; linjen springes over"},
       1},
      {"tabulator i stedet for semikolon",
       {{"vLink.csv", "1\t3\t\n"}},
       {"dat/vLink.csv:1: fejl: linjen er skilt med tabulator, men spillet skiller felterne med "
        "';', s\xe5 den har 0 af de 2 felter; linjen springes over"},
       1},
      {"tekst i anf\xf8rselstegn",
       {aendret("ting.csv", "1;seddel;", "1;\"seddel\";")},
       {"dat/ting.csv:1: advarsel: felt 2 (navn) st\xe5r i anf\xf8rselstegn, som spillet viser som "
        "en "
        "del af teksten; gem filen uden dem"},
       0},
      {"et navn med et blanktegn i enden",
       {aendret("npc.csv", "Ole;", "Ole ;")},
       {"dat/npc.csv:1: advarsel: navnet \"Ole \" har blanktegn foran eller bagved; spilleren "
        "skriver \"Ole\" "
        "og finder det ikke"},
       0},
      {"et monsters art med et blanktegn foran",
       {aendret("monster.csv", "1;rotte;", "1; rotte;")},
       {"dat/monster.csv:1: advarsel: navnet \" rotte\" har blanktegn foran eller bagved; "
        "spilleren skriver "
        "\"rotte\" og finder det ikke"},
       0},
      {"tom linje",
       {tilfoejet("mlink.csv", "\n")},
       {"dat/mlink.csv:2: advarsel: tom linje; den springes over"},
       0},
      {"et talfelt der ikke er et tal",
       {aendret("vLink.csv", "1;3;", "1x;3;")},
       {"dat/vLink.csv:1: fejl: felt 1 (v\xe5"
        "ben-ID) er \"1x\", som ikke er et tal; spillet l\xe6ser "
        "1"},
       1},
      {"et tal med blanktegn om",
       {aendret("vLink.csv", "1;3;", " 1;3;")},
       {"dat/vLink.csv:1: advarsel: felt 1 (v\xe5"
        "ben-ID) har blanktegn om tallet \"1\"; spillet "
        "l\xe6ser "
        "1"},
       0},
      {"et tomt talfelt",
       {aendret("ting-vaaben.csv", "1;0;b;", "1;;b;")},
       {"dat/ting-vaaben.csv:1: advarsel: felt 6 (bonus) er tomt; spillet l\xe6ser 0"},
       0},
      {"et tal uden for omraadet",
       {aendret("ting-vaaben.csv", "1;0;b;", "1;99999999999;b;")},
       {"dat/ting-vaaben.csv:1: fejl: felt 6 (bonus) er \"99999999999\", som er uden for "
        "heltallenes omr\xe5"
        "de; spillet l\xe6ser 2147483647"},
       1},
      {"det mindste heltal er inden for omraadet",
       {aendret("ting-vaaben.csv", "1;0;b;", "1;-2147483648;b;")},
       {"dat/ting-vaaben.csv:1: fejl: med bonussen -2147483648 kan et slag give -2147483647 i "
        "skade; skade under 0 heler den, der rammes, ud over dens fulde liv"},
       1},
      {"et navn af blanktegn alene", {aendret("npc.csv", "Ole;", "  ;")}, {}, 0},
      {"en fil i UTF-8 er intet problem: kun oversigten n\xe6vner den",
       {aendret("ting.csv", "seddel;b;2;", "seddel;en b\xc3\xa6nk;2;\n2;kop;en k\xc3\xb8l kop;3;")},
       {},
       0},
      {"en fil i Latin-1 med en linje i UTF-8",
       {aendret("ting.csv", "seddel;b;2;", "seddel;en b\xc3\xa6nk;2;\n2;kop;en k\xf8l kop;3;")},
       {"dat/ting.csv:1: fejl: \"\xe6\" er skrevet i UTF-8 (0xC3 0xA6), men resten af filen er "
        "Latin-1; gem hele filen i den ene af dem"},
       1},
      {"en fil i UTF-8 med \xe9n linje i Latin-1",
       {aendret("ting.csv", "seddel;b;2;",
                "seddel;en b\xc3\xa6nk;2;\n2;kop;en k\xf8l kop;3;\n3;fad;et s\xc3\xb8lvfad;3;")},
       {"dat/ting.csv:2: fejl: linjen er skrevet i Latin-1, men de fleste andre i UTF-8; spillet "
        "l\xe6ser derfor hele filen som Latin-1, og de andre linjers \xe6, \xf8 og \xe5 bliver "
        "forkerte; "
        "gem linjen i UTF-8"},
       1},
      {"et tegn uden plads i Latin-1",
       {aendret("ting.csv", "seddel;b;", "seddel;koster 5 \xe2\x82\xac;")},
       {"dat/ting.csv:1: advarsel: tegnet \"?\" (U+20AC) findes ikke i Latin-1; spillet "
        "viser \"?\" i stedet"},
       0},
      {"et byteordensm\xe6rke foran Latin-1",
       {{"ting.csv",
         "\xEF\xBB\xBF"
         "1;seddel;en b\xe6nk;2;\n"}},
       {"dat/ting.csv:1: advarsel: filen begynder med et UTF-8-byteordensm\xe6rke (0xEF 0xBB "
        "0xBF), "
        "men resten er Latin-1; spillet springer m\xe6rket over"},
       0},
      {"et kontroltegn",
       {aendret("npc.csv", "hej;", "h\tej;")},
       {"dat/npc.csv:1: fejl: kontroltegnet 0x09 st\xe5r i linjen; filerne m\xe5 kun rumme tekst"},
       1},
      {"en byte uden tegn i Latin-1",
       {aendret("ting.csv", "seddel;b;", "seddel;b\x85;")},
       {"dat/ting.csv:1: fejl: byten 0x85 er intet tegn i Latin-1"},
       1},
      {"blandede linjeslut",
       {aendret("verden.csv", "3000;Himlen;b;0;0;0;0;0;2;1;\n",
                "3000;Himlen;b;0;0;0;0;0;2;1;\r\n")},
       {"dat/verden.csv:2: advarsel: linjen slutter med LF, men linje 1 med CR LF; brug samme "
        "linjeslut i hele filen"},
       0},
      {"tekst efter sidste felt, som en syvende udgang",
       {aendret("verden.csv", "3;Gang;b;0;0;2;0;0;0;0;", "3;Gang;b;0;0;2;0;0;0;0;2;")},
       {"dat/verden.csv:3: advarsel: teksten efter felt 10 bruges ikke: \"2;\""},
       0},
      {"en udgang til et rum der ikke findes",
       {aendret("verden.csv", "3;Gang;b;0;0;2;", "3;Gang;b;0;99;2;")},
       {"dat/verden.csv:3: fejl: udgangen mod ost f\xf8rer til rum 99, som ikke findes; udgangen "
        "bruges ikke"},
       1},
      {"en udgang til rummet selv",
       {aendret("verden.csv", "3;Gang;b;0;0;2;", "3;Gang;b;3;0;2;")},
       {"dat/verden.csv:3: advarsel: udgangen mod nord f\xf8rer til rummet selv; spillet viser og "
        "bruger den ikke"},
       0},
      {"en placering i et rum der ikke findes",
       {tilfoejet("mlink.csv", "1;99;\n")},
       {"dat/mlink.csv:2: fejl: der er intet rum med ID 99; linjen placerer intet"},
       1},
      {"en placering af en ting der ikke findes",
       {aendret("rLink.csv", "1;3;", "7;3;")},
       {"dat/rLink.csv:1: fejl: der er ingen rustning med ID 7; linjen placerer intet"},
       1},
      {"en almindelig ting i et rum der ikke findes",
       {aendret("ting.csv", "b;2;", "b;99;")},
       {"dat/ting.csv:1: fejl: der er intet rum med ID 99; tingen ligger ingen steder"},
       1},
      {"udstyr der ikke findes",
       {aendret("monster.csv", "1;rotte;10;0;", "1;rotte;10;4;")},
       {"dat/monster.csv:1: fejl: der er ingen rustning med ID 4; monsteret g\xe5r uden"},
       1},
      {"en person i et rum der ikke findes",
       {tilfoejet("npc.csv", "Per;99;1;3;hej;tak;farvel;svar;50;\n")},
       {"dat/npc.csv:2: fejl: der er intet rum med ID 99 til Per; Per st\xe5r ingen steder"},
       1},
      {"en person der holder \xf8je med et monster der ikke findes",
       {tilfoejet("npc.csv", "Per;2;9;3;hej;tak;farvel;svar;50;\n")},
       {"dat/npc.csv:2: fejl: der er intet monster med ID 9, som Per kan holde \xf8je med; Per "
        "st\xe5r "
        "ingen steder"},
       1},
      {"to personer med samme navn",
       {tilfoejet("npc.csv", "Ole;3;1;3;hej;tak;farvel;svar;50;\n")},
       {"dat/npc.csv:2: advarsel: navnet \"Ole\" st\xe5r ogs\xe5 i linje 1; find og tal n\xe5r kun "
        "den "
        "ene"},
       0},
      {"et ID der er brugt to gange",
       {tilfoejet("ting-armor.csv", "1;kappe;-1;b;\n")},
       {"dat/ting-armor.csv:2: fejl: ID 1 er ogs\xe5 brugt i linje 1; spillet finder kun den"},
       1},
      {"et rum der ikke kan n\xe5s",
       {tilfoejet("verden.csv", "4;Lukket;b;0;0;0;0;0;0;0;\n")},
       {"dat/verden.csv:4: fejl: rum 4 \"Lukket\" kan ikke n\xe5s fra startrummet eller himlen"},
       1},
      {"et rum uden vej tilbage",
       {{"verden.csv",
         "3000;Himlen;b;0;0;0;0;0;2;1;\n"
         "2;Start;b;3;0;0;0;3000;0;1;\n"
         "3;Gang;b;0;0;2;0;0;4;0;\n"
         "4;Hul;b;0;0;0;0;0;0;0;\n"}},
       {"dat/verden.csv:3: advarsel: udgangen mod ned f\xf8rer til rum 4, men derfra er der ingen "
        "udgang tilbage",
        "dat/verden.csv:4: fejl: fra rum 4 \"Hul\" er der ingen vej tilbage til startrummet"},
       1},
      {"envejsgange",
       {{"verden.csv",
         "3000;Himlen;b;0;0;0;0;0;2;1;\n"
         "2;Start;b;3;0;0;0;3000;0;1;\n"
         "3;Gang;b;0;4;2;0;0;0;0;\n"
         "4;Rundgang;b;0;0;0;0;0;2;0;\n"}},
       {"dat/verden.csv:3: advarsel: udgangen mod ost f\xf8rer til rum 4, men derfra er der ingen "
        "udgang tilbage",
        "dat/verden.csv:4: advarsel: udgangen mod ned f\xf8rer til rum 2, men derfra er der ingen "
        "udgang tilbage"},
       0},
      {"ingen himmel",
       {{"verden.csv",
         "3001;Himlen;b;0;0;0;0;0;2;1;\n"
         "2;Start;b;3;0;0;0;3001;0;1;\n"
         "3;Gang;b;0;0;2;0;0;0;0;\n"}},
       {"dat/verden.csv: fejl: intet rum har ID 3000, s\xe5 der er ingen himmel; de d\xf8"
        "de "
        "genf\xf8"
        "des i startrummet"},
       1},
      {"en himmel uden vej tilbage",
       {{"verden.csv",
         "3000;Himlen;b;0;0;0;0;0;0;1;\n"
         "2;Start;b;3;0;0;0;0;0;1;\n"
         "3;Gang;b;0;0;2;0;0;0;0;\n"}},
       {"dat/verden.csv:1: fejl: fra himlen er der ingen vej tilbage til startrummet"},
       1},
      {"for f\xe5 rum",
       {{"verden.csv", "3000;Himlen;b;0;0;0;0;0;0;1;\n"}},
       {"dat/verden.csv: fejl: verdenen har 1 rum; spillet begynder i det andet rum og kan ikke "
        "starte",
        "dat/ting.csv:1: fejl: der er intet rum med ID 2; tingen ligger ingen steder",
        "dat/npc.csv:1: fejl: der er intet rum med ID 3 til monsteret, som Ole holder \xf8je med; "
        "Ole "
        "st\xe5r ingen steder",
        "dat/mlink.csv:1: fejl: der er intet rum med ID 3; linjen placerer intet",
        "dat/vLink.csv:1: fejl: der er intet rum med ID 3; linjen placerer intet",
        "dat/rLink.csv:1: fejl: der er intet rum med ID 3; linjen placerer intet",
        "dat/sLink.csv:1: fejl: der er intet rum med ID 3; linjen placerer intet"},
       1},
      {"et v\xe5"
       "ben med en divisor under 1",
       {aendret("ting-vaaben.csv", "1;kniv;1;4;1;", "1;kniv;1;4;0;")},
       {"dat/ting-vaaben.csv:1: fejl: divisoren er 0; spillet deler med 1"},
       1},
      {"et v\xe5"
       "ben med en terning uden \xf8jne",
       {aendret("ting-vaaben.csv", "1;kniv;1;4;", "1;kniv;1;0;")},
       {"dat/ting-vaaben.csv:1: fejl: terningen har 0 \xf8jne; den sl\xe5r altid 0"},
       1},
      {"et monster uden v\xe5"
       "ben med en terning uden \xf8jne",
       {aendret("monster.csv", "6;1;2;0;", "6;0;0;0;")},
       {"dat/monster.csv:1: fejl: monsteret har intet v\xe5"
        "ben, og dets terning uden v\xe5"
        "ben har 0 "
        "\xf8jne; det giver aldrig skade"},
       1},
      {"en niveauraekke med en terning uden \xf8jne",
       {aendret("level.csv", "250;1;3;10;", "250;1;3;0;")},
       {"dat/level.csv:3: fejl: r\xe6kken giver 1 livsterning med 0 \xf8jne; spillet giver kun "
        "bonussen"},
       1},
      {"niveau 1's r\xe6kke med en terning uden \xf8jne: den slaas aldrig",
       {aendret("level.csv", "100;0;0;0;", "100;1;3;0;")},
       {},
       0},
      {"en niveauraekke uden sit sidste ';', s\xe5 oejnene mangler",
       {aendret("level.csv", "250;1;3;10;", "250;1;3;")},
       {"dat/level.csv:3: fejl: linjen har 3 af de 4 felter, der hver skal sluttes af ';'; de "
        "manglende l\xe6ses som 0",
        // The eyes the row lost read as 0.
        "dat/level.csv:3: ... og 1 f\xf8lgefejl: meldinger, der g\xe5r, n\xe5r dette er rettet "
        "(--alle viser hver)"},
       1},
      {"en niveauraekke med flere terninger end spillet sl\xe5r",
       {aendret("level.csv", "250;1;3;10;", "250;12000;3;10;")},
       {"dat/level.csv:3: advarsel: 12000 livsterninger er flere end de 10000, spillet sl\xe5r; "
        "resten regnes som gennemsnittet"},
       0},
      {"et v\xe5"
       "ben med s\xe5 negativ en bonus, at slaget heler",
       {aendret("ting-vaaben.csv", "1;kniv;1;4;1;0;", "1;kniv;1;4;1;-10;")},
       {"dat/ting-vaaben.csv:1: fejl: med bonussen -10 kan et slag give -9 i skade; skade under 0 "
        "heler den, der rammes, ud over dens fulde liv"},
       1},
      {"et v\xe5"
       "ben hvis mindste slag er 0: det heler ikke",
       {aendret("ting-vaaben.csv", "1;kniv;1;4;1;0;", "1;kniv;1;4;2;-1;")},
       {},
       0},
      {"et v\xe5"
       "ben hvis mindste slag, efter divisoren, er under 0",
       {aendret("ting-vaaben.csv", "1;kniv;1;4;1;0;", "1;kniv;1;4;2;-2;")},
       {"dat/ting-vaaben.csv:1: fejl: med bonussen -2 kan et slag give -1 i skade; skade under 0 "
        "heler den, der rammes, ud over dens fulde liv"},
       1},
      {"et v\xe5"
       "ben med lige s\xe5 mange terninger, som spillet sl\xe5r",
       {aendret("ting-vaaben.csv", "1;kniv;1;4;", "1;kniv;10000;4;")},
       {},
       0},
      {"et v\xe5"
       "ben med flere terninger end spillet sl\xe5r",
       {aendret("ting-vaaben.csv", "1;kniv;1;4;", "1;kniv;20000;4;")},
       {"dat/ting-vaaben.csv:1: advarsel: 20000 terninger er flere end de 10000, spillet sl\xe5r; "
        "resten regnes som gennemsnittet"},
       0},
      {"et monster hvis mindste skade er st\xf8rre end den st\xf8rste",
       {aendret("monster.csv", "6;1;2;0;", "6;5;2;0;")},
       {"dat/monster.csv:1: advarsel: mindste skade uden v\xe5"
        "ben (5) er st\xf8rre end den st\xf8rste "
        "(2); spillet sl\xe5r 1 til 2"},
       0},
      {"et monster hvis mindste og st\xf8rste skade er ens",
       {aendret("monster.csv", "6;1;2;0;", "6;2;2;0;")},
       {},
       0},
      {"et monster med h\xf8jst 0 liv",
       {aendret("monster.csv", "1;rotte;10;0;0;3;", "1;rotte;10;0;0;0;")},
       {"dat/monster.csv:1: fejl: med 0 livsterninger og bonusliv 0 har monsteret h\xf8jst 0 liv; "
        "det d\xf8r ved det f\xf8rste slag, der rammer"},
       1},
      {"et monster uden liv",
       {aendret("monster.csv", "1;rotte;10;0;0;3;", "1;rotte;10;0;0;-3;")},
       {"dat/monster.csv:1: fejl: med 0 livsterninger og bonusliv -3 har monsteret h\xf8jst -3 "
        "liv; "
        "det d\xf8r ved det f\xf8rste slag, der rammer"},
       1},
      {"en rustning der g\xf8r AC hoejere",
       {aendret("ting-armor.csv", "1;brynje;-2;", "1;brynje;5;")},
       {"dat/ting-armor.csv:1: advarsel: AC-modifikationen er +5; en lavere AC beskytter bedre, "
        "s\xe5 en rustning b\xf8r have en negativ modifikation"},
       0},
      {"en rustning der ikke aendrer AC",
       {aendret("ting-armor.csv", "1;brynje;-2;", "1;brynje;0;")},
       {},
       0},
      {"et skjold der g\xf8r AC hoejere",
       {aendret("ting-skjold.csv", "1;skjold;-1;", "1;skjold;1;")},
       {"dat/ting-skjold.csv:1: advarsel: AC-modifikationen er +1; en lavere AC beskytter bedre, "
        "s\xe5 et skjold b\xf8r have en negativ modifikation"},
       0},
      {"et byteordensm\xe6rke foran f\xf8rste linje",
       {{"ting.csv", "\xEF\xBB\xBF" + kRen.at("ting.csv")}},
       {},
       0},
      {"UTF-8 i verdenens egen indledning", {{"indledning.txt", "Du v\xc3\xa5gner.\n"}}, {}, 0},
      {"en tom indledning",
       {{"indledning.txt", ""}},
       {"dat/indledning.txt: advarsel: filen er tom; en ny spiller f\xe5r ingen indledning, heller "
        "ikke spillets egen"},
       0},
      {"ingen monstre placeret: personernes egne st\xe5r der stadig",
       {{"mlink.csv", ""}},
       {"dat/mlink.csv: advarsel: filen er tom; den s\xe6tter ingen monstre i rummene, s\xe5 kun "
        "de "
        "monstre, personerne i npc.csv holder \xf8je med, st\xe5r i verdenen fra start"},
       0},
      {"en vej tilbage, der drejer: en oplysning, ikke en fejl",
       {aendret("verden.csv", "3;Gang;b;0;0;2;0;", "3;Gang;b;0;0;0;2;")},
       {"dat/verden.csv:2: oplysning: udgangen mod nord f\xf8rer til rum 3 \"Gang\", hvorfra vejen "
        "tilbage g\xe5r mod vest, ikke mod syd"},
       0},
      {"et ';' i en tekst rykker felterne efter den",
       {aendret("ting.csv", "seddel;b;", "seddel;b; c;")},
       {"dat/ting.csv:1: fejl: felt 2 (navn) eller felt 3 (beskrivelse) rummer et ';', s\xe5 felt "
        "4 "
        "(rum-ID) l\xe6ses 1 plads for tidligt; skriv teksten uden ';'",
        "dat/ting.csv:1: ... og 1 f\xf8lgefejl: meldinger, der g\xe5r, n\xe5r dette er rettet "
        "(--alle viser hver)"},
       1},
      {"et ';' i en beskrivelse rykker udgangene og alt efter dem",
       {aendret("verden.csv", "3;Gang;b;", "3;Gang;b; c;")},
       // The way back that turns is the moved exits' doing.
       {"dat/verden.csv:3: fejl: felt 2 (titel) eller felt 3 (beskrivelse) rummer et ';', s\xe5 "
        "felt "
        "4 (udgang mod nord) til felt 10 (sikkert sted) l\xe6ses 1 plads for tidligt; skriv "
        "teksten "
        "uden ';'"},
       1},
      {"en bel\xf8nning ud over niveautabellen",
       {aendret("npc.csv", "svar;50;", "svar;2000000000;")},
       {"dat/npc.csv:1: advarsel: bel\xf8nningen er 2000000000 EP, mere end de 100 EP, der giver "
        "det "
        "h\xf8jeste niveau (2); spilleren stiger kun \xe9t niveau pr. bel\xf8nning, og erfaringen "
        "stopper ved 2147483647"},
       0},
      {"et monster sat i himlen",
       {tilfoejet("mlink.csv", "1;3000;\n")},
       {"dat/mlink.csv:2: advarsel: monsteret st\xe5r i himlen (rum 3000), hvor de d\xf8"
        "de v\xe5gner; "
        "spillet sender aldrig selv et monster dertil"},
       0},
      {"to ting med samme navn i et rum, og i hvert sit",
       {tilfoejet("ting.csv", "2;seddel ;c;2;\n3;seddel;d;3;\n")},
       {"dat/ting.csv:2: advarsel: navnet \"seddel \" har blanktegn foran eller bagved; spilleren "
        "skriver \"seddel\" og finder det ikke",
        "dat/ting.csv:2: advarsel: navnet \"seddel\" st\xe5r ogs\xe5 i linje 1 i samme rum; b og u "
        "n\xe5r kun den ene"},
       0},
      {"et monster der giver negativ erfaring",
       {aendret("monster.csv", "1;0;1;6;", "1;0;1;-50;")},
       {"dat/monster.csv:1: fejl: bel\xf8nningen er -50 EP; spilleren mister erfaring ved at dr\xe6"
        "be "
        "monsteret; skriv 0 eller mere"},
       1},
      {"en opgave der giver lige under 0 i erfaring",
       {aendret("npc.csv", "svar;50;", "svar;-1;")},
       {"dat/npc.csv:1: fejl: bel\xf8nningen er -1 EP; spilleren mister erfaring ved at l\xf8se "
        "opgaven; skriv 0 eller mere"},
       1},
      {"en opgave der giver 0 i erfaring", {aendret("npc.csv", "svar;50;", "svar;0;")}, {}, 0},
      {"himlen sidst, s\xe5 startrummet er det p\xe5 anden linje",
       {{"verden.csv",
         "2;Start;b;3;0;0;0;3000;0;1;\n"
         "3;Gang;b;0;0;2;0;0;0;0;\n"
         "3000;Himlen;b;0;0;0;0;0;2;1;\n"}},
       {"dat/verden.csv:2: advarsel: spillet begynder i rum 3 \"Gang\", det andet rum der bygges, "
        "fordi himlen ikke st\xe5r f\xf8rst (men i linje 3); skriv himlen i f\xf8rste linje og "
        "startrummet i anden"},
       0},
      {"himlen som startrum: rummene uden vej tilbage til den f\xf8lger af det",
       {{"verden.csv",
         "2;Start;b;3;0;0;0;0;0;1;\n"
         "3000;Himlen;b;0;0;0;0;0;2;1;\n"
         "3;Gang;b;0;0;2;0;0;0;0;\n"}},
       {"dat/verden.csv:2: fejl: startrummet er himlen (ID 3000): spillet begynder i det andet "
        "rum, der bygges, og en ny spiller begynder blandt de d\xf8"
        "de",
        "dat/verden.csv:2: ... og 2 f\xf8lgefejl: rum uden vej tilbage til startrummet (--alle "
        "viser "
        "hver)",
        "dat/verden.csv:2: advarsel: udgangen mod ned f\xf8rer til rum 2, men derfra er der ingen "
        "udgang tilbage"},
       1},
      {"himlen p\xe5 anden linje, s\xe5 spillet begynder i himlen",
       {{"verden.csv", kHimmelIStart}},
       {"dat/verden.csv:2: fejl: startrummet er himlen (ID 3000): spillet begynder i det andet "
        "rum, der bygges, og en ny spiller begynder blandt de d\xf8"
        "de"},
       1},
      {"en f\xf8rste linje der ikke bygger et rum flytter startrummet",
       {aendret("verden.csv", "3000;Himlen;b;0;0;0;0;0;2;1;", "3000;Himlen;b;0;0;0;0;0;2;1")},
       // No heaven, the start room's way up, and the start moved: all go when the line is mended.
       {"dat/verden.csv:1: fejl: linjen har 9 af de 10 felter, der hver skal sluttes af ';'; "
        "linjen springes over",
        "dat/verden.csv:1: ... og 3 f\xf8lgefejl: meldinger, der g\xe5r, n\xe5r dette er rettet "
        "(--alle "
        "viser hver)"},
       1},
      {"en tom niveautabel",
       {{"level.csv", ""}},
       {"dat/level.csv: fejl: niveautabellen er tom; spilleren kan ikke stige over niveau 1"},
       1},
      {"en niveautabel med mere end 20 r\xe6kker",
       {{"level.csv",
         [] {
           std::string raekker = "0;0;0;0;\n";
           for (int i = 1; i <= 20; ++i) raekker += std::to_string(100 * i) + ";1;3;10;\n";
           return raekker;
         }()},
        tilfoejet("monster.csv", nitten(2))},
       {"dat/level.csv:21: fejl: niveautabellen har mere end 20 r\xe6kker; denne og de f\xf8lgende "
        "bruges ikke"},
       1},
      {"en niveautabel der ikke stiger",
       {aendret("level.csv", "250;", "90;")},
       {"dat/level.csv:3: fejl: erfaringen 90 er ikke st\xf8rre end i r\xe6kken f\xf8r (100); "
        "niveauerne skal kr\xe6ve stigende erfaring"},
       1},
      {"en niveautabel der st\xe5r stille",
       {aendret("level.csv", "250;", "100;")},
       {"dat/level.csv:3: fejl: erfaringen 100 er ikke st\xf8rre end i r\xe6kken f\xf8r (100); "
        "niveauerne skal kr\xe6ve stigende erfaring"},
       1},
      {"et niveau uden monstre at sende",
       {aendret("monster.csv", "0;1;6;1;2;0;", "0;5;6;1;2;0;")},
       {"dat/level.csv:3: advarsel: p\xe5 niveau 2 er der intet monster af niveau -1 til 1 at "
        "sende; der kommer ingen vandrende monstre"},
       0},
  };
  // Returned by reference to the static, so callers never copy the list.
  return alle;
}

// Checker output is UTF-8, as TeksterneErUtf8 shows, while the cases are written with Latin-1
// escapes such as \xe6; converting the output lets them compare. A character with no Latin-1 place
// comes out as "?", which is why the euro case expects "?" where the output holds the euro sign.
std::string latin1(const std::string& utf8) {
  return tegnsaet::utf8TilLatin1(utf8);
}

// Texts in Latin-1, as the cases are written; that they are UTF-8 is held apart, once.
std::vector<std::string> latin1(std::vector<std::string> utf8) {
  for (std::string& linje : utf8) linje = latin1(linje);
  return utf8;
}

// Folded form, as without --alle: a cause's follow-ons are not listed but counted on one "... og
// N" line; "dat/" is the prefix put before each file name.
std::vector<std::string> linjer(const tjek::Resultat& r) {
  return latin1(tjek::somLinjer(r, "dat/", false));
}

// Writes the given files into a new temporary dat directory and runs the checker on its parent,
// the same layout the shipped world is checked in further down.
tjek::Resultat tjekVerden(const Filer& filer) {
  const test::TempMappe mappe;
  std::filesystem::create_directory(mappe.sti() / "dat");
  for (const auto& [navn, tekst] : filer) {
    // A "-" entry is skipped, so that file is absent; an empty string is still written, which is
    // how the cases tell a missing file from an empty one, e.g. the missing and the empty monster
    // file.
    if (tekst != "-") mappe.skriv("dat/" + navn, tekst);
  }
  return tjek::tjekMappe(mappe.sti());
}

TEST(Tjek, EnRenVerdenGiverIntet) {
  const tjek::Resultat r = tjekVerden(kRen);
  EXPECT_TRUE(r.laeselig);
  EXPECT_EQ(linjer(r), std::vector<std::string>{});
  // With true, warnings count as errors, so 0 shows the clean world has no warning either, not
  // just no error.
  EXPECT_EQ(tjek::udgangsstatus(r, true), 0);
}

TEST(Tjek, HverFejlGiverSinLinjeOgStatus) {
  for (const Tilfaelde& t : tilfaelde()) {
    SCOPED_TRACE(t.navn);
    // A fresh copy of kRen per case keeps one case's changes out of the next; map assignment
    // replaces whole files and adds new ones such as indledning.txt.
    Filer filer = kRen;
    for (const auto& [navn, tekst] : t.filer) filer[navn] = tekst;
    const tjek::Resultat r = tjekVerden(filer);
    // Whole-list comparison: an extra, missing or reordered line fails the case, as does any
    // change in wording.
    EXPECT_EQ(linjer(r), t.forventet);
    // false: warnings leave the status at 0, as the case table expects.
    EXPECT_EQ(tjek::udgangsstatus(r, false), t.status);
  }
}

// The game's start-up line counts what the checker lists: errors and warnings as the lines show
// them, follow-ons apart, and names the first error, or the first warning when there is none.
TEST(Tjek, OpstartslinjenTaellerSomTjekket) {
  // Counts lines carrying ": fejl: " or ": advarsel: "; the "... og N" follow-on count lines and
  // the "oplysning" lines match neither, so they stay out of both counts.
  auto taelOp = [](const std::vector<std::string>& ud, const std::string& slags) {
    return std::count_if(ud.begin(), ud.end(), [&](const std::string& l) {
      return l.find(": " + slags + ": ") != std::string::npos;
    });
  };
  // Walks the same cases as the test above, checking the start-up text against each case's folded
  // lines.
  for (const Tilfaelde& t : tilfaelde()) {
    SCOPED_TRACE(t.navn);
    Filer filer = kRen;
    for (const auto& [navn, tekst] : t.filer) filer[navn] = tekst;
    const tjek::Resultat r = tjekVerden(filer);
    // Unfolded form, each follow-on listed under its cause, used here only to count follow-ons.
    const std::vector<std::string> alle = tjek::somLinjer(r, "dat/", true);
    const std::vector<std::string> linjerne = linjer(r);
    const long long fejl = taelOp(linjerne, "fejl");
    const long long advarsler = taelOp(linjerne, "advarsel");
    // Each line that counts follow-ons stands for those --alle lists.
    const long long foelger =
        static_cast<long long>(alle.size()) - static_cast<long long>(linjerne.size()) +
        std::count_if(linjerne.begin(), linjerne.end(), [](const std::string& l) {
          return l.find(": ... og ") != std::string::npos;
        });
    // The game's start-up text: empty when nothing is counted, otherwise two lines, the totals
    // with the first finding and then the command that lists them all.
    const std::vector<std::string> henvisning = tjek::henvisning(r, "dat/", "ruvovud-tjek");
    // A case with only a note, such as the way back that turns, reaches here with both counts at 0
    // and must give no start-up text.
    if (fejl + advarsler == 0) {
      EXPECT_TRUE(henvisning.empty());
      continue;
    }
    ASSERT_EQ(henvisning.size(), 2u);
    // E.g. 1 error, 1 warning and 2 follow-ons give "1 fejl og 1 advarsel (og 2 ...)"; the warning
    // word takes its plural for any count but 1, and the follow-on part is left out at 0.
    const std::string antal =
        std::to_string(fejl) + " fejl og " + std::to_string(advarsler) +
        (advarsler == 1 ? " advarsel" : " advarsler") +
        (foelger > 0 ? " (og " + std::to_string(foelger) + " f\xf8lgefejl)" : "");
    // Searches for errors when there is any, else for warnings; the count of that kind is above 0,
    // so the iterator is never end() when it is dereferenced below.
    const auto foerste = std::find_if(linjerne.begin(), linjerne.end(), [&](const std::string& l) {
      return l.find(fejl > 0 ? ": fejl: " : ": advarsel: ") != std::string::npos;
    });
    // Only the first start-up line holds Latin-1 text to convert; the second is plain ASCII and is
    // compared as returned.
    EXPECT_EQ(latin1(henvisning[0]), "verdenen har " + antal + "; f\xf8rst: " + *foerste);
    EXPECT_EQ(henvisning[1], "se dem alle med: ruvovud-tjek");
  }
}

// --alle lists each follow-on under its cause instead of counting them.
TEST(Tjek, AlleViserHverFoelgefejl) {
  Filer filer = kRen;
  filer["verden.csv"] =
      "2;Start;b;3;0;0;0;0;0;1;\n"
      "3000;Himlen;b;0;0;0;0;0;2;1;\n"
      "3;Gang;b;0;0;2;0;0;0;0;\n";
  const tjek::Resultat r = tjekVerden(filer);
  const std::vector<std::string> alle = tjek::somLinjer(r, "dat/", true);
  // Four lines: the cause, its two follow-ons in line order directly under it, then the one-way
  // warning for heaven's exit down.
  ASSERT_EQ(alle.size(), 4u);
  EXPECT_EQ(alle[1],
            "dat/verden.csv:1: fejl: fra rum 2 \"Start\" er der ingen vej tilbage til "
            "startrummet");
  EXPECT_EQ(alle[2],
            "dat/verden.csv:3: fejl: fra rum 3 \"Gang\" er der ingen vej tilbage til "
            "startrummet");
  // optael counts the same result and somTekst writes the totals in the form the start-up line
  // uses.
  EXPECT_EQ(latin1(tjek::somTekst(tjek::optael(r))), "1 fejl og 1 advarsel (og 2 f\xf8lgefejl)");
}

// A mistake that builds no record, or builds the wrong one, comes first, and every message that
// follows from it alone is counted under it; the game's start-up names the same cause first.
TEST(Tjek, AarsagenKommerFoerst) {
  using test::rumLinje;
  // Heaven, the start room 2, room 13 north of it and room 14 east of 13.
  const std::string himmel = rumLinje(3000, {0, 0, 0, 0, 0, 2}, 1);
  const std::string start = rumLinje(2, {13, 3, 0, 0, 3000, 0}, 1);
  const std::string rum14 = rumLinje(14, {0, 0, 0, 13, 0, 0});
  // Erases the character two from the end, the ';' before the line's final '\n', so a room line
  // keeps 9 of its 10 fields, as the first cause expects.
  auto udenSidsteSemikolon = [](std::string linje) { return linje.erase(linje.size() - 2, 1); };
  // foerste is the first folded line the cause must produce; foelger is how many findings must
  // hang under it as follow-ons.
  struct Aarsag {
    const char* navn;
    Filer filer;
    std::string foerste;
    std::size_t foelger;
  };
  // Rooms 3 and 4 in the first cause are joined both ways to the start, so all that breaks there
  // follows from room 13's dropped line; the missing and the empty monster file share the same 3
  // follow-ons, the missing one being read as empty.
  const std::vector<Aarsag> alle = {
      {"et rum, hvis linje mistede sit sidste ';', efter en udgang til det",
       {{"verden.csv", himmel + start + rumLinje(3, {0, 4, 0, 2, 0, 0}) +
                           rumLinje(4, {0, 0, 0, 3, 0, 0}) +
                           udenSidsteSemikolon(rumLinje(13, {0, 14, 2, 0, 0, 0})) + rum14}},
       "dat/verden.csv:5: fejl: linjen har 9 af de 10 felter, der hver skal sluttes af ';'; "
       "linjen springes over",
       // The two exits to it, and room 14, reached only through it.
       3},
      {"en tastefejl i en udgang",
       {aendret("verden.csv", "2;Start;b;3;", "2;Start;b;31;")},
       "dat/verden.csv:2: fejl: udgangen mod nord f\xf8rer til rum 31, som ikke findes; udgangen "
       "bruges ikke",
       // Room 3 cannot be reached, and its exit south has no way back.
       2},
      {"en tastefejl i en udgang fra himlen, hvor de d\xf8"
       "de vaagner",
       {{"verden.csv",
         "3000;Himlen;b;0;55;0;0;0;2;1;\n"
         "2;Start;b;3;0;0;0;0;0;1;\n"
         "3;Gang;b;0;0;2;0;0;0;0;\n"
         "5;Kapel;b;0;0;0;3000;0;0;0;\n"}},
       "dat/verden.csv:1: fejl: udgangen mod ost f\xf8rer til rum 55, som ikke findes; udgangen "
       "bruges ikke",
       // The chapel, reached only from heaven, and its way back to heaven.
       2},
      {"et tal uden for omraadet i en udgang",
       {aendret("verden.csv", "2;Start;b;3;", "2;Start;b;99999999999;")},
       "dat/verden.csv:2: fejl: felt 4 (udgang mod nord) er \"99999999999\", som er uden for "
       "heltallenes "
       "omr\xe5"
       "de; spillet l\xe6ser 2147483647",
       3},
      {"et rum-ID brugt to gange",
       {{"verden.csv",
         "3000;Himlen;b;0;0;0;0;0;2;1;\n"
         "2;Start;b;3;3;0;0;3000;0;1;\n"
         "3;Gang;b;0;0;2;0;0;0;0;\n"
         "3;Kaelder;b;0;0;0;2;0;0;0;\n"}},
       "dat/verden.csv:4: fejl: rum-ID 3 er ogs\xe5 brugt i linje 3; spillet finder kun den",
       // The cellar cannot be reached, and its way back is one way.
       2},
      // The exit meant for the cellar leads to heaven, the first room with the ID.
      {"et rum med himlens ID",
       {{"verden.csv",
         "3000;Himlen;b;0;0;0;0;0;2;1;\n"
         "2;Start;b;3;0;0;0;3000;0;1;\n"
         "3;Gang;b;0;3000;2;0;0;0;0;\n"
         "3000;Kaelder;b;0;0;0;3;0;0;0;\n"}},
       "dat/verden.csv:4: fejl: rum-ID 3000 er ogs\xe5 brugt i linje 1; spillet finder kun den",
       3},
      {"en tom monsterfil",
       {{"monster.csv", ""}},
       "dat/monster.csv: fejl: filen er tom, s\xe5 verdenen har ingen monstre: ingen st\xe5r i "
       "rummene, ingen vandrer, og ingen person st\xe5r med sin opgave",
       // The person's monster, the monster placed, and the wandering monsters of level 2.
       3},
      {"en monsterfil der mangler",
       {{"monster.csv", "-"}},
       "dat/monster.csv: fejl: filen findes ikke; spillet l\xe6ser den som tom",
       3},
      {"en monsterlinje med for f\xe5 felter",
       {aendret("monster.csv", "1;2;0;\n", "1;2;0\n")},
       "dat/monster.csv:1: fejl: linjen har 13 af de 14 felter, der hver skal sluttes af ';'; "
       "linjen springes over",
       2},
      {"en vaabenlinje med for f\xe5 felter",
       {aendret("ting-vaaben.csv", "b;\n", "b\n")},
       "dat/ting-vaaben.csv:1: fejl: linjen har 6 af de 7 felter, der hver skal sluttes af ';'; "
       "linjen springes over",
       1},
      {"et bogstav i en placering",
       {aendret("vLink.csv", "1;3;", "x;3;")},
       "dat/vLink.csv:1: fejl: felt 1 (v\xe5"
       "ben-ID) er \"x\", som ikke er et tal; spillet l\xe6ser 0",
       1},
  };
  for (const Aarsag& a : alle) {
    SCOPED_TRACE(a.navn);
    Filer filer = kRen;
    for (const auto& [navn, tekst] : a.filer) filer[navn] = tekst;
    const tjek::Resultat r = tjekVerden(filer);
    // ASSERT stops the case here if the checker found nothing, since fund[0] is read next.
    ASSERT_FALSE(r.fund.empty());
    // fund[0] is the first finding, and its own line must lead the folded output.
    EXPECT_EQ(linjer(r)[0], a.foerste);
    std::string foelger;
    // Built only to show the actual follow-ons if the count below does not match.
    for (const tjek::Fund& f : r.fund[0].foelger) foelger += tjek::somLinje(f, "dat/") + "\n";
    // fund[0].foelger holds the follow-ons themselves, whose number the folded count line reports.
    EXPECT_EQ(r.fund[0].foelger.size(), a.foelger) << foelger;
    // The count of follow-ons stands at the cause's own place: its line, or its file alone.
    if (a.foelger > 0) {
      // The place is everything up to the first ": ", e.g. "dat/verden.csv:5: " for a line or
      // "dat/monster.csv: " for a whole file; rfind(..., 0) == 0 checks that the second line
      // starts with it.
      const std::string sted = a.foerste.substr(0, a.foerste.find(": ") + 2);
      EXPECT_EQ(linjer(r).at(1).rfind(sted + "... og ", 0), 0U) << linjer(r).at(1);
    }
    // The start-up text must quote the cause's own line as its first finding.
    const std::vector<std::string> henvisning = tjek::henvisning(r, "dat/", "ruvovud-tjek");
    ASSERT_FALSE(henvisning.empty());
    // find, not equality: the totals come before the quoted line on the same line.
    EXPECT_NE(latin1(henvisning[0]).find("; f\xf8rst: " + a.foerste), std::string::npos)
        << henvisning[0];
  }
}

TEST(Tjek, AdvarslerKanTaelleSomFejl) {
  Filer filer = kRen;
  // Without sLink.csv the checker only warns, as the missing-file case shows, so the status turns
  // on whether warnings count.
  filer.erase("sLink.csv");
  const tjek::Resultat r = tjekVerden(filer);
  EXPECT_EQ(tjek::udgangsstatus(r, false), 0);
  EXPECT_EQ(tjek::udgangsstatus(r, true), 1);
}

TEST(Tjek, EnMappeUdenDatKanIkkeLaeses) {
  const test::TempMappe mappe;
  // A directory with no dat subdirectory is not readable at all and gives status 2, apart from the
  // 0 and 1 a world's findings give.
  const tjek::Resultat r = tjek::tjekMappe(mappe.sti());
  EXPECT_FALSE(r.laeselig);
  EXPECT_EQ(tjek::udgangsstatus(r, false), 2);
}

TEST(Tjek, DenSkibedeVerdenErFejlfri) {
  // The checker takes the directory holding dat, so the shipped path's parent is passed, as
  // tjekVerden does with its temporary directory.
  const tjek::Resultat r = tjek::tjekMappe(std::filesystem::path(RUVOVUD_DAT).parent_path());
  EXPECT_EQ(linjer(r), std::vector<std::string>{});
  // Strict status 0: the shipped world has neither errors nor warnings.
  EXPECT_EQ(tjek::udgangsstatus(r, true), 0);
}

}  // namespace

namespace {

// The summary names the rooms by ID, title and line, so a start in the wrong room shows at once.
TEST(Tjek, OversigtenViserVerdenSomSpilletBygger) {
  // Each variant holds kRen with some files set and the summary lines expected for it, compared
  // after the same Latin-1 conversion.
  struct Oversigt {
    const char* navn;
    Filer filer;
    std::vector<std::string> forventet;
  };
  Filer himmelIStart = kRen;
  himmelIStart["verden.csv"] = kHimmelIStart;
  Filer toRaekker = kRen;
  // With three rows the clean world reaches level 2 at 100 EP; with these two rows the summary
  // reports level 1 alone.
  toRaekker["level.csv"] = "0;0;0;0;\n100;0;0;0;\n";
  Filer medIndledning = kRen;
  // A Latin-1 intro file, so the summary names the world's own intro instead of the game's.
  medIndledning["indledning.txt"] = "Du v\xe5gner.\n";
  // Three files in UTF-8, two with a byte-order mark (one before plain ASCII): said once, for
  // the world; and one file alone.
  Filer iUtf8 = kRen;
  // ting.csv is the one of the three UTF-8 files without a mark.
  iUtf8["ting.csv"] = "1;seddel;en b\xc3\xa6nk;2;\n";
  iUtf8["sLink.csv"] = "\xEF\xBB\xBF" + kRen.at("sLink.csv");
  iUtf8["indledning.txt"] =
      "\xEF\xBB\xBF"
      "Du v\xc3\xa5gner.\n";
  // A single UTF-8 file, so the charset line uses the singular and mentions no mark.
  Filer enIUtf8 = kRen;
  enIUtf8["ting.csv"] = "1;seddel;en b\xc3\xa6nk;2;\n";
  // The clean world's 4 exits are heaven's down, the start's north and up and the passage's south;
  // its 4 items are one line from each of the four item files.
  const std::vector<Oversigt> alle = {
      {"den rene verden",
       kRen,
       {"startrum: rum 2 \"Start\" (verden.csv:2)", "himmel:   rum 3000 \"Himlen\" (verden.csv:1)",
        "3 rum, 4 udgange, 4 ting, 2 monstre, 1 person",
        "Ole i rum 2 \"Start\" holder \xf8je med rotte i rum 3 \"Gang\"",
        "niveauer: 1 til 2; niveau 2 n\xe5s ved 100 EP", "indledning: spillets egen"}},
      {"himlen som startrum",
       himmelIStart,
       {"startrum: rum 3000 \"Himlen\" (verden.csv:2) - det er himlen",
        "himmel:   rum 3000 \"Himlen\" (verden.csv:2)",
        "3 rum, 4 udgange, 4 ting, 2 monstre, 1 person",
        "Ole i rum 2 \"Start\" holder \xf8je med rotte i rum 3 \"Gang\"",
        "niveauer: 1 til 2; niveau 2 n\xe5s ved 100 EP", "indledning: spillets egen"}},
      {"en niveautabel med kun to r\xe6kker",
       toRaekker,
       {"startrum: rum 2 \"Start\" (verden.csv:2)", "himmel:   rum 3000 \"Himlen\" (verden.csv:1)",
        "3 rum, 4 udgange, 4 ting, 2 monstre, 1 person",
        "Ole i rum 2 \"Start\" holder \xf8je med rotte i rum 3 \"Gang\"", "niveauer: kun niveau 1",
        "indledning: spillets egen"}},
      {"en verden med sin egen indledning",
       medIndledning,
       {"startrum: rum 2 \"Start\" (verden.csv:2)", "himmel:   rum 3000 \"Himlen\" (verden.csv:1)",
        "3 rum, 4 udgange, 4 ting, 2 monstre, 1 person",
        "Ole i rum 2 \"Start\" holder \xf8je med rotte i rum 3 \"Gang\"",
        "niveauer: 1 til 2; niveau 2 n\xe5s ved 100 EP",
        "indledning: verdenens egen (indledning.txt)"}},
      {"en verden med filer i UTF-8",
       iUtf8,
       {"startrum: rum 2 \"Start\" (verden.csv:2)", "himmel:   rum 3000 \"Himlen\" (verden.csv:1)",
        "3 rum, 4 udgange, 4 ting, 2 monstre, 1 person",
        "Ole i rum 2 \"Start\" holder \xf8je med rotte i rum 3 \"Gang\"",
        "niveauer: 1 til 2; niveau 2 n\xe5s ved 100 EP",
        "indledning: verdenens egen (indledning.txt)",
        "tegns\xe6t: UTF-8 i 3 filer (2 med byteordensm\xe6rke), som spillet oms\xe6tter til sit "
        "Latin-1"}},
      {"en verden med en enkelt fil i UTF-8",
       enIUtf8,
       {"startrum: rum 2 \"Start\" (verden.csv:2)", "himmel:   rum 3000 \"Himlen\" (verden.csv:1)",
        "3 rum, 4 udgange, 4 ting, 2 monstre, 1 person",
        "Ole i rum 2 \"Start\" holder \xf8je med rotte i rum 3 \"Gang\"",
        "niveauer: 1 til 2; niveau 2 n\xe5s ved 100 EP", "indledning: spillets egen",
        "tegns\xe6t: UTF-8 i 1 fil, som spillet oms\xe6tter til sit Latin-1"}},
  };
  for (const Oversigt& o : alle) {
    SCOPED_TRACE(o.navn);
    // The summary is UTF-8 like the finding lines, so it is converted before comparing.
    EXPECT_EQ(latin1(tjekVerden(o.filer).oversigt), o.forventet);
  }
}

// Our words, the world's names and a character beyond Latin-1 all reach the author in UTF-8.
TEST(Tjek, TeksterneErUtf8) {
  Filer filer = kRen;
  // No exit leads to the added room 4, giving an unreachable-room error whose title holds a
  // Latin-1 byte.
  filer["verden.csv"] = kRen.at("verden.csv") + "4;K\xe6lder;b;0;0;0;0;0;0;0;\n";
  filer["ting.csv"] = "1;seddel;koster 5 \xe2\x82\xac;2;\n";
  // Compared without conversion: the Latin-1 title comes out in UTF-8 as \xc3\xa6, and the euro
  // sign keeps its UTF-8 bytes where the converted form in the case table shows "?".
  const std::vector<std::string> ud = tjek::somLinjer(tjekVerden(filer), "dat/", false);
  const std::vector<std::string> forventet = {
      "dat/verden.csv:4: fejl: rum 4 \"K\xc3\xa6lder\" kan ikke n\xc3\xa5s fra startrummet eller "
      "himlen",
      "dat/ting.csv:1: advarsel: tegnet \"\xe2\x82\xac\" (U+20AC) findes ikke i Latin-1; spillet "
      "viser \"?\" i stedet"};
  EXPECT_EQ(ud, forventet);
}

TEST(Tjek, OversigtenOverDenSkibedeVerden) {
  const tjek::Resultat r = tjek::tjekMappe(std::filesystem::path(RUVOVUD_DAT).parent_path());
  // At least four lines, so the reads of the first two and of end()[-2] below stay inside the
  // vector.
  ASSERT_GE(r.oversigt.size(), 4u);
  // Raw UTF-8 here, while the level line below is converted before comparing.
  EXPECT_EQ(r.oversigt[0], "startrum: rum 101 \"Kammeret p\xC3\xA5 kroen\" (verden.csv:2)");
  EXPECT_EQ(r.oversigt[1], "himmel:   rum 3000 \"Himlen\" (verden.csv:1)");
  // The level line is second to last: the intro line follows it, and shipped files in Latin-1, as
  // the byte test on the shipped files requires, add no charset line after that.
  EXPECT_EQ(latin1(r.oversigt.end()[-2]), "niveauer: 1 til 19; niveau 19 n\xe5s ved 75000 EP");
}

}  // namespace
