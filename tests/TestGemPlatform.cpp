// What each system supplies to the saves, on the system's own file calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Hjaelp.h"
#include "gem/GemPlatform.h"

namespace {

std::string indhold(const std::filesystem::path& fil) {
  std::ifstream ind(fil, std::ios::binary);
  return {std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
}

// A new name is taken whole or not at all: a file that has it stays as it was, a file is replaced
// only when asked, and no temporary file is left beside it either way.
TEST(GemPlatform, EtNytNavnTagesKunNaarIngenFilHarDet) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
  EXPECT_TRUE(gem::platform::skrivAtomiskSomNy(fil, "foerst"));
  EXPECT_FALSE(gem::platform::skrivAtomiskSomNy(fil, "sidst"));
  EXPECT_EQ(indhold(fil), "foerst");
  gem::platform::skrivAtomisk(fil, "erstattet");
  EXPECT_EQ(indhold(fil), "erstattet");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mappe.sti()), {}), 1);
}

}  // namespace
