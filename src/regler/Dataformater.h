#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

// The data files of a world and the layout of their lines: each field by name and kind. The readers
// take their fields from it by name, and the checker, the authors' guide and the authors' page's
// field panel read the same table, with the texts that teach it (Dataformatlaere.h).
namespace datafiler {

// A world's data files by name, as its folder holds them.
inline constexpr const char* kVerden = "verden.csv";
inline constexpr const char* kRustninger = "ting-armor.csv";
inline constexpr const char* kSkjolde = "ting-skjold.csv";
inline constexpr const char* kVaaben = "ting-vaaben.csv";
inline constexpr const char* kMonstre = "monster.csv";
inline constexpr const char* kTing = "ting.csv";
inline constexpr const char* kNpcer = "npc.csv";
inline constexpr const char* kMlink = "mlink.csv";
inline constexpr const char* kVlink = "vLink.csv";
inline constexpr const char* kRlink = "rLink.csv";
inline constexpr const char* kSlink = "sLink.csv";
inline constexpr const char* kLevel = "level.csv";

// The names of the room's six exit fields, in the order of the directions.
inline constexpr std::array<const char*, 6> kUdgangsfelter = {"udgang mod nord", "udgang mod ost",
                                                              "udgang mod syd",  "udgang mod vest",
                                                              "udgang op",       "udgang ned"};

// One field of a line: its name, the one the checker gives ("felt 7 (navn)") and the readers ask
// for, and its kind. What it means to an author is told apart (Dataformatlaere.h), by its row
// here, so that the game links the layout and not the texts that teach it.
struct Kolonne {
  const char* navn;
  bool tal;
  // A field that names a line of another file by its ID: that file.
  const char* henviser = nullptr;
};

// The table is constant data, so the game spends no code on building it.
struct Filformat {
  const char* navn;
  std::span<const Kolonne> felter;
  // The game cannot do without the file: it is an error when it is missing.
  bool kraevet = false;
  // The first field is an ID that other lines refer to, so it must be unique.
  bool unikId = false;
  // A line with too few fields keeps its place, its missing fields read as 0 (the level table);
  // elsewhere such a line builds nothing.
  bool kortLinjeTaeller = false;
};

// Every data file, in the order the game reads them; the level table last.
std::span<const Filformat> filformater();

// The layout of the file `navn`; throws std::logic_error when no data file has that name.
const Filformat& filformat(std::string_view navn);

// The fields one reader takes from one file's lines, each found by its name in the file's layout
// once, before the first line: the lines are then cut by number, as fast as by a number written
// in the reader, and a name the layout does not have stops the loading at once.
class Feltplan {
 public:
  explicit Feltplan(std::string_view fil);

  // The place of the field `navn` in the line; throws std::logic_error when the layout has none.
  int operator()(std::string_view navn);
  // How many fields a complete line closes.
  int antal() const { return static_cast<int>(format_->felter.size()); }
  const Filformat& format() const { return *format_; }
  // The layout's fields nobody asked for, in the layout's order.
  std::vector<std::string_view> ubrugte() const;

 private:
  const Filformat* format_;
  std::vector<bool> brugt_;
};

}  // namespace datafiler
