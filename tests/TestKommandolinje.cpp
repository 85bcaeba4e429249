// The game's command line: every way of naming the world folder, and a clear message for every
// command line that cannot be used.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kommandolinje.h"

namespace {

struct Tilfaelde {
  std::vector<std::string> argumenter;
  std::string verdensMappe;
  bool hjaelp;
  std::string fejl;
  bool fortsaet = false;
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
    {{"--verdener"}, "", false, "ukendt tilvalg \"--verdener\""},
    {{"-x", "--verden", "v"}, "", false, "ukendt tilvalg \"-x\""},
    {{"dat"}, "", false, "uventet argument \"dat\""},
    {{"--fortsaet", "--verden", "v"}, "v", false, "", true},
    {{"--fortsaet=ja"}, "", false, "ukendt tilvalg \"--fortsaet=ja\""},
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
  }
}

}  // namespace
