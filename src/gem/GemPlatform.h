#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

// What each operating system supplies to the saves; one source file per system.
namespace gem::platform {

// The folder for saves: RUVOVUD_GEMMER when set, else the system's folder for the user's data.
// Nothing when the environment names no folder at all.
std::optional<std::filesystem::path> gemmeMappe();

// Writes `indhold` to `fil` through a new file in the same folder that is flushed to the disk and
// then renamed over `fil`, so that a crash at any moment leaves either the old file or the new
// one, whole. Throws std::system_error, leaving no new file behind, when any step fails.
void skrivAtomisk(const std::filesystem::path& fil, std::string_view indhold);

// As skrivAtomisk, but only while no file is named `fil`: false, with nothing written, when one
// is, even one that another process creates at the same moment.
bool skrivAtomiskSomNy(const std::filesystem::path& fil, std::string_view indhold);

// The hold a game has on the save it plays on, so that one game is played in one place at a time:
// a file beside the save that the system lets go of as soon as the process ends, however it ends.
// It names the process that holds it, for a person who looks.
class Hold {
 public:
  // Takes the hold of the save `fil` for this process. Nothing when a running game (another
  // process, or another hold in this one) has it; a hold left by a game that has ended is taken
  // over. Where no hold can be made (a folder that cannot be written to), the hold returned holds
  // nothing, and the game is played as if every save were free.
  static std::optional<Hold> tag(const std::filesystem::path& fil);

  Hold(Hold&& anden) noexcept
      : sti_(std::move(anden.sti_)), haandtag_(std::exchange(anden.haandtag_, kIngen)) {}
  Hold& operator=(Hold&& anden) noexcept {
    if (this != &anden) {
      slip();
      sti_ = std::move(anden.sti_);
      haandtag_ = std::exchange(anden.haandtag_, kIngen);
    }
    return *this;
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  ~Hold() { slip(); }

 private:
  static constexpr std::intptr_t kIngen = -1;
  Hold(std::filesystem::path sti, std::intptr_t haandtag)
      : sti_(std::move(sti)), haandtag_(haandtag) {}
  // Lets go, and removes the file.
  void slip() noexcept;

  std::filesystem::path sti_;
  std::intptr_t haandtag_ = kIngen;
};

// The file that holds the save `fil`: hidden beside it, and never taken for a save.
inline std::filesystem::path holdFil(const std::filesystem::path& fil) {
  return fil.parent_path() / (u8"." + fil.filename().u8string() + u8".spilles");
}

}  // namespace gem::platform
