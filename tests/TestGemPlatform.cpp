// What each system supplies to the saves, on the system's own file calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Hjaelp.h"
#include "gem/GemPlatform.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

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

#ifndef _WIN32
// A game killed in the middle of its autosave leaves its new file behind. The next save of that
// file removes it, and only what a process that is gone left of that same file: a game still
// writing keeps its file, and another character's leftovers are not this game's to remove.
TEST(GemPlatform, EnDraebtSkriversNyeFilFjernesVedNaesteGemning) {
  const test::TempMappe mappe;
  const std::filesystem::path fil = mappe.sti() / "autogem-Ole.gem";
  gem::platform::skrivAtomisk(fil, "foer");
  const pid_t doed = fork();
  ASSERT_GE(doed, 0);
  if (doed == 0) {
    pause();
    _exit(0);
  }
  kill(doed, SIGKILL);
  waitpid(doed, nullptr, 0);
  auto midlertidig = [&](const std::string& navn, pid_t pid) {
    return mappe.skriv("." + navn + "." + std::to_string(pid) + "-1.tmp", "halv");
  };
  const std::filesystem::path efterladt = midlertidig("autogem-Ole.gem", doed);
  const std::filesystem::path levende = midlertidig("autogem-Ole.gem", getpid());
  const std::filesystem::path andens = midlertidig("autogem-Per.gem", doed);
  EXPECT_EQ(indhold(fil), "foer");
  gem::platform::skrivAtomisk(fil, "efter");
  EXPECT_EQ(indhold(fil), "efter");
  EXPECT_FALSE(std::filesystem::exists(efterladt));
  EXPECT_TRUE(std::filesystem::exists(levende));
  EXPECT_TRUE(std::filesystem::exists(andens));
}
#endif

}  // namespace
