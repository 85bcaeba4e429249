#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gem {

// SHA-256, fed in pieces. Names the world a save belongs to and guards a save's own bytes.
class Sha256 {
 public:
  // How the blocks are hashed: by the processor's own SHA instructions where it has them, or in
  // plain C++ everywhere; both give the same digest.
  enum class Maade { hurtigst, portabel };

  explicit Sha256(Maade maade = Maade::hurtigst);
  void tilfoej(std::string_view data);
  // The digest as 64 lowercase hex digits. Ends the hashing: feed no more afterwards.
  std::string hex();

 private:
  // Hashes `antal` whole blocks of 64 bytes.
  using Blokke = void (*)(std::uint32_t* h, const unsigned char* data, std::size_t antal);

  Blokke blokke_;
  std::array<std::uint32_t, 8> h_;
  std::array<unsigned char, 64> buffer_{};
  std::size_t iBuffer_ = 0;
  std::uint64_t laengde_ = 0;
};

// The digest of `data` in one go.
std::string sha256(std::string_view data);

}  // namespace gem
