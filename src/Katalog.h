#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// Objects filed under the numeric IDs the data files use. IDs need not be unique: a lookup finds
// the first object filed under an ID, as a scan from the start would, but without the scan.
template <typename T>
class Katalog {
 public:
  void tilfoej(int id, std::unique_ptr<T> objekt) {
    foerste_.try_emplace(id, objekter_.size());
    ider_.push_back(id);
    objekter_.push_back(std::move(objekt));
  }

  // The first object filed under `id`, or nullptr.
  T* find(int id) const {
    const auto plads = foerste_.find(id);
    return plads == foerste_.end() ? nullptr : objekter_[plads->second].get();
  }

  std::size_t stoerrelse() const { return objekter_.size(); }
  T* operator[](std::size_t i) const { return objekter_[i].get(); }
  int id(std::size_t i) const { return ider_[i]; }

 private:
  std::vector<std::unique_ptr<T>> objekter_;
  std::vector<int> ider_;
  std::unordered_map<int, std::size_t> foerste_;
};
