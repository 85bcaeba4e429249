// The game finds its own file whatever it was started as: a bare name, or a path relative to a
// working folder it has since left, as a shell or Explorer may give it. The installed world is
// looked for beside that file, never beside a guess made from the first argument.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Hjaelp.h"
#include "Verdensmappe.h"

namespace {

namespace fs = std::filesystem;

// The test program's own file name, as the build names it.
const std::string kProgram = RUVOVUD_TESTPROGRAM;

TEST(EgenSti, ProgrammetFindesUansetArgumentOgArbejdsmappe) {
  const test::TempMappe andet;
  const test::IAndenMappe her(andet.sti());
  for (const std::string& argv0 : {kProgram, "./" + kProgram, "mappe/" + kProgram, std::string()}) {
    const fs::path mappe = verdensmappe::installeret(argv0.c_str(), ".");
    EXPECT_TRUE(fs::is_regular_file(mappe / kProgram)) << '"' << argv0 << "\" gave " << mappe;
  }
}

}  // namespace
