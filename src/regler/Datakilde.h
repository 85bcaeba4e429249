#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One data file: the name it was asked for by and its whole text.
struct Filtekst {
  std::string navn;
  std::string tekst;
};

// Where a world's data files come from: a folder on disk, or texts held in memory (a test, a
// fuzzer, a world merged by a tool). Files are asked for by name, one at a time, so only the file
// being read is held in memory.
class Datakilde {
 public:
  // The files below `mappe`; an empty folder name takes each file name as a path of its own.
  static Datakilde fraMappe(std::filesystem::path mappe);
  // Files given by name; a name not given reads as an empty file.
  static Datakilde fraTekster(std::map<std::string, std::string> tekster);

  // The whole text of the file `navn` in Latin-1: byte for byte as it stands, or decoded when the
  // file is UTF-8 (see Filkodning.h). A file that is missing or cannot be read gives empty text, as
  // an empty file would.
  std::string tekst(const std::string& navn) const;
  Filtekst hent(const std::string& navn) const { return {navn, tekst(navn)}; }

  // `lytter` is shown every file as it is read, by name and whole text, so that what else is
  // made of the files (the saves' digest of the world) needs no second read of them.
  using Lytter = std::function<void(const std::string& navn, std::string_view tekst)>;
  void lyt(Lytter lytter) { lytter_ = std::move(lytter); }

 private:
  std::optional<std::filesystem::path> mappe_;
  std::map<std::string, std::string> tekster_;
  Lytter lytter_;
};

// The whole text of the file at `sti` as its bytes stand, for what must see them undecoded (the
// checker); empty when it is missing or cannot be read.
std::string laesHeleFilen(const std::filesystem::path& sti);
