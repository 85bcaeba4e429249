// The game's command line: every way of naming the world folder, a clear message for every
// command line that cannot be used, and a note for every argument passed over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forsider/Kommandolinje.h"

namespace {

struct Tilfaelde {
  std::vector<std::string> argumenter;
  std::string verdensMappe;
  bool hjaelp;
  std::string fejl;
  bool fortsaet = false;
  std::vector<std::string> ignoreret = {};
  bool version = false;
};

const Tilfaelde kTilfaelde[] = {
    {{}, "", false, ""},
    {{"--verden", "andet sted"}, "andet sted", false, ""},
    {{"--verden=andet sted"}, "andet sted", false, ""},
    {{"--verden", "--hjaelp"}, "--hjaelp", false, ""},
    {{"--hjaelp"}, "", true, ""},
    {{"-h", "--verden", "v"}, "v", true, ""},
    {{"--verden"}, "", false, "--verden skal efterfoelges af en mappe"},
    {{"--verden="}, "", false, "--verden skal efterfoelges af en mappe"},
    {{"--verden", "a", "--verden", "b"}, "", false, "--verden er givet mere end een gang"},
    // A second --verden is refused as such, before its folder is looked for.
    {{"--verden", "a", "--verden"}, "", false, "--verden er givet mere end een gang"},
    {{"--verden=a", "--verden="}, "", false, "--verden er givet mere end een gang"},
    // An empty folder names none; the first problem is the one named.
    {{"--verden", "", "--verden", "b"}, "", false, "--verden skal efterfoelges af en mappe"},
    {{"-x", "--verden"},
     "",
     false,
     "--verden skal efterfoelges af en mappe",
     false,
     {"ukendt tilvalg \"-x\" ignoreres"}},
    {{"-", ""},
     "",
     false,
     "",
     false,
     {"ukendt tilvalg \"-\" ignoreres", "argumentet \"\" ignoreres"}},
    {{"--verdener"}, "", false, "", false, {"ukendt tilvalg \"--verdener\" ignoreres"}},
    {{"-x", "--verden", "v", "dat"},
     "v",
     false,
     "",
     false,
     {"ukendt tilvalg \"-x\" ignoreres", "argumentet \"dat\" ignoreres"}},
    {{"--fortsaet", "--verden", "v"}, "v", false, "", true},
    {{"--fortsaet=ja"}, "", false, "", false, {"ukendt tilvalg \"--fortsaet=ja\" ignoreres"}},
    {{"--version", "--verden", "v"}, "v", false, "", false, {}, true},
    {{"--version=1"}, "", false, "", false, {"ukendt tilvalg \"--version=1\" ignoreres"}},
};

TEST(Kommandolinje, TolkerHvertTilfaelde) {
  for (const Tilfaelde& t : kTilfaelde) {
    std::string navn;
    for (const std::string& a : t.argumenter) navn += "[" + a + "]";
    SCOPED_TRACE(navn);
    const kommandolinje::Resultat r = kommandolinje::tolk(t.argumenter);
    EXPECT_EQ(r.fejl, t.fejl);
    EXPECT_EQ(r.ok(), t.fejl.empty());
    EXPECT_EQ(r.valg.verdensMappe, t.verdensMappe);
    EXPECT_EQ(r.valg.hjaelp, t.hjaelp);
    EXPECT_EQ(r.valg.fortsaet, t.fortsaet);
    EXPECT_EQ(r.ignoreret, t.ignoreret);
    EXPECT_EQ(r.valg.version, t.version);
  }
}

}  // namespace
