// Our messages at a terminal are broken at blanks, never inside a word, a path or a command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forsider/terminal/Ombrydning.h"

namespace {

// One wrapping case: the text, the row width in characters, the substrings that may never be
// broken, and the exact result.
struct Tilfaelde {
  const char* navn;
  std::string tekst;
  int bredde;
  std::vector<std::string> hele;
  std::string forventet;
};

TEST(Ombrydning, BryderVedBlankeOgHolderStierHele) {
  // The path holds no blank, so it can only move whole to a new row, never be split.
  const std::string sti = "/hjem/forfatter/verdener/lille/dat/verden.csv:2:";
  // Exact fit at nine characters stays one row, and one character more breaks; a word wider than
  // the row gets its own row. UTF-8 counts per character, quoted text is one word, and the strings
  // in hele are kept whole even across their blanks.
  const std::vector<Tilfaelde> alle = {
      {"a line that fits is as it was",
       "ruvovud: se dem alle med: ruvovud-tjek\n",
       80,
       {},
       "ruvovud: se dem alle med: ruvovud-tjek\n"},
      {"a row as wide as the window stays one row", "aaaa bbbb", 9, {}, "aaaa bbbb"},
      {"one more character breaks before the word", "aaaa bbbbb", 9, {}, "aaaa\nbbbbb"},
      {"a path goes whole to the next row",
       "ruvovud: f\xc3\xb8rst: " + sti + " fejl: x\n",
       40,
       {},
       "ruvovud: f\xc3\xb8rst:\n" + sti + "\nfejl: x\n"},
      {"a word wider than a row, first on its line, has no empty row before it",
       "/hjem/lille/dat x\n",
       5,
       {},
       "/hjem/lille/dat\nx\n"},
      {"characters are counted, not bytes",
       "\xc3\xa6\xc3\xb8\xc3\xa5 \xc3\xa6\xc3\xb8\xc3\xa5",
       7,
       {},
       "\xc3\xa6\xc3\xb8\xc3\xa5 \xc3\xa6\xc3\xb8\xc3\xa5"},
      {"a quoted folder with a blank is one word",
       "mappen \"/a b/c\" findes ikke.",
       12,
       {},
       "mappen\n\"/a b/c\"\nfindes ikke."},
      {"a command kept whole, blanks and all",
       "se dem alle med: tjek --verden \"/x y\"\n",
       20,
       {"tjek --verden \"/x y\""},
       "se dem alle med:\ntjek --verden \"/x y\"\n"},
      {"a folder kept whole inside a word",
       "f\xc3\xb8rst: /a b/dat/verden.csv:2: fejl",
       20,
       {"/a b/dat"},
       "f\xc3\xb8rst:\n/a b/dat/verden.csv:2:\nfejl"},
      {"each line is broken by itself", "aa bb\ncc dd\n", 5, {}, "aa bb\ncc dd\n"},
      {"blanks inside a row are kept, at its break dropped", "a  b   c", 4, {}, "a  b\nc"},
  };
  for (const Tilfaelde& t : alle) {
    SCOPED_TRACE(t.navn);
    // Every case goes through ombrudt(tekst, bredde, hele), and its name tells which one failed.
    EXPECT_EQ(udskrift::ombrudt(t.tekst, t.bredde, t.hele), t.forventet);
  }
}

}  // namespace
