/*
 * Test helpers that each change one piece of global or shared state for their lifetime and put it
 * back in the destructor. These are dice put into a Terningmotor, a redirected output or input
 * stream, the working folder, and a temporary folder that is removed afterwards. Nesting two of
 * the same kind undoes them in reverse order, since each restores what it found.
 */
#include "Hjaelp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace test {

FastTerning::FastTerning(Terningmotor& motor, std::initializer_list<int> slag)
    : motor_(motor), slag_(slag) {
  // The motor uses these dice until the destructor hands it nullptr.
  motor_.brugKilde(this);
}

FastTerning::~FastTerning() {
  motor_.brugKilde(nullptr);
}

void FastTerning::tilfoej(int slag, int gange) {
  for (int i = 0; i < gange; ++i) slag_.push_back(slag);
}

int FastTerning::rul(int oejne) {
  // The eyes are recorded before the script is checked, so rulledeOejne() also shows a roll that
  // went beyond the script.
  oejne_.push_back(oejne);
  if (slag_.empty()) {
    ADD_FAILURE() << "a die of " << oejne << " eyes was rolled beyond the script";
    // After the failure is recorded, 1 is returned so the game can go on and the test can report
    // more.
    return 1;
  }
  const int slag = slag_.front();
  slag_.pop_front();
  EXPECT_GE(slag, 1) << "scripted roll below 1";
  EXPECT_LE(slag, oejne) << "scripted roll " << slag << " on a die of " << oejne << " eyes";
  return slag;
}

FangStroem::FangStroem(std::ostream& stroem)
    : stroem_(stroem), gammel_(stroem.rdbuf(buffer_.rdbuf())) {}

FangStroem::~FangStroem() {
  stroem_.rdbuf(gammel_);
}

std::string laesFil(const std::filesystem::path& sti) {
  std::ifstream ind(sti, std::ios::binary);
  // A file that cannot be opened gives a failed stream and so an empty string.
  return {std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
}

IAndenMappe::IAndenMappe(const std::filesystem::path& mappe)
    : foer_(std::filesystem::current_path()) {
  std::filesystem::current_path(mappe);
}

IAndenMappe::~IAndenMappe() {
  std::filesystem::current_path(foer_);
}

GivInd::GivInd(const std::string& tekst)
    : buffer_(tekst), gammel_(std::cin.rdbuf(buffer_.rdbuf())) {
  // The fail or end state left by earlier reads is cleared, so the new text can be read.
  std::cin.clear();
}

GivInd::~GivInd() {
  std::cin.rdbuf(gammel_);
  // The state is cleared again, because reading the given text to its end sets the end-of-file
  // state on std::cin.
  std::cin.clear();
}

TempMappe::TempMappe() {
  std::random_device tilfaeldig;
  sti_ = std::filesystem::temp_directory_path() /
         ("ruvovud-test-" + std::to_string(tilfaeldig()) + std::to_string(tilfaeldig()));
  std::filesystem::create_directories(sti_);
}

TempMappe::~TempMappe() {
  std::error_code ignoreret;
  // The error_code keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(sti_, ignoreret);
}

std::string TempMappe::skriv(const std::string& navn, const std::string& indhold) const {
  const std::filesystem::path fil = sti_ / navn;
  // Parent folders are created first, so a name such as "dat/verden.csv" can be written directly.
  std::filesystem::create_directories(fil.parent_path());
  std::ofstream(fil, std::ios::binary) << indhold;
  return fil.string();
}

}  // namespace test
