#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gem {

// SHA-256, fed in pieces. Names the world a save belongs to and guards a save's own bytes.
class Sha256 {
 public:
  Sha256();
  void tilfoej(std::string_view data);
  // The digest as 64 lowercase hex digits. Ends the hashing: feed no more afterwards.
  std::string hex();

 private:
  void blok(const unsigned char* data);

  std::array<std::uint32_t, 8> h_;
  std::array<unsigned char, 64> buffer_{};
  std::size_t iBuffer_ = 0;
  std::uint64_t laengde_ = 0;
};

// The digest of `data` in one go.
std::string sha256(std::string_view data);

}  // namespace gem
