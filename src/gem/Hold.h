#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

// One source file per system, as for the rest of what a system supplies to the saves; the page's
// holds nothing, as the page keeps a world's saves to one tab itself.
namespace gem::platform {

// The hold a game has on the save it plays on, so that one game is played in one place at a time:
// a file beside the save that the system lets go of as soon as the process ends, however it ends.
// It names the process that holds it, for a person who looks.
class Hold {
 public:
  // Holds nothing.
  Hold() = default;

  // Takes the hold of the save `fil` for this process, then lets go of what this held before.
  // False, holding what it held, when a running game (another process, or another hold in this
  // one) has it; a hold left by a game that has ended is taken over, and what such a game left
  // half-written beside the save is removed. Where no hold can be made (a folder that cannot be
  // written to), this holds nothing, and the game is played as if every save were free.
  bool tag(const std::filesystem::path& fil);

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
