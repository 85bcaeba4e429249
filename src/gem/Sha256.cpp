#include "Sha256.h"

#include <algorithm>

namespace gem {

namespace {

constexpr std::array<std::uint32_t, 64> kK = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t drej(std::uint32_t x, int n) {
  return (x >> n) | (x << (32 - n));
}

// One round. The eight working variables are named where they stand instead of shifted along: the
// rounds are written out eight at a time with the names turned, so that no value is moved.
inline void runde(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t& d,
                  std::uint32_t e, std::uint32_t f, std::uint32_t g, std::uint32_t& h,
                  std::uint32_t kw) {
  const std::uint32_t t1 = h + (drej(e, 6) ^ drej(e, 11) ^ drej(e, 25)) + (g ^ (e & (f ^ g))) + kw;
  const std::uint32_t t2 = (drej(a, 2) ^ drej(a, 13) ^ drej(a, 22)) + ((a & b) | (c & (a | b)));
  d += t1;
  h = t1 + t2;
}

}  // namespace

Sha256::Sha256()
    : h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::tilfoej(std::string_view data) {
  laengde_ += data.size();
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  std::size_t n = data.size();
  // Whole blocks are hashed where they lie; only the pieces between them go through the buffer.
  while (n > 0) {
    if (iBuffer_ == 0 && n >= buffer_.size()) {
      blok(p);
      p += buffer_.size();
      n -= buffer_.size();
      continue;
    }
    const std::size_t del = std::min(n, buffer_.size() - iBuffer_);
    std::copy_n(p, del, buffer_.begin() + static_cast<std::ptrdiff_t>(iBuffer_));
    iBuffer_ += del;
    p += del;
    n -= del;
    if (iBuffer_ == buffer_.size()) {
      blok(buffer_.data());
      iBuffer_ = 0;
    }
  }
}

std::string Sha256::hex() {
  const std::uint64_t bits = laengde_ * 8;
  // A one bit, zeros up to 56 bytes into a block, then the length in bits, big-endian.
  buffer_[iBuffer_++] = 0x80;
  if (iBuffer_ > 56) {
    while (iBuffer_ < 64) buffer_[iBuffer_++] = 0;
    blok(buffer_.data());
    iBuffer_ = 0;
  }
  while (iBuffer_ < 56) buffer_[iBuffer_++] = 0;
  for (int i = 7; i >= 0; --i) buffer_[iBuffer_++] = static_cast<unsigned char>(bits >> (8 * i));
  blok(buffer_.data());

  static const char kCifre[] = "0123456789abcdef";
  std::string ud;
  for (const std::uint32_t ord : h_) {
    for (int i = 28; i >= 0; i -= 4) ud += kCifre[(ord >> i) & 0xf];
  }
  return ud;
}

void Sha256::blok(const unsigned char* data) {
  std::uint32_t w[64];
  for (int i = 0; i < 16; ++i) {
    w[i] = static_cast<std::uint32_t>(data[4 * i]) << 24 |
           static_cast<std::uint32_t>(data[4 * i + 1]) << 16 |
           static_cast<std::uint32_t>(data[4 * i + 2]) << 8 | data[4 * i + 3];
  }
  for (int i = 16; i < 64; ++i) {
    const std::uint32_t s0 = drej(w[i - 15], 7) ^ drej(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 = drej(w[i - 2], 17) ^ drej(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3];
  std::uint32_t e = h_[4], f = h_[5], g = h_[6], h = h_[7];
  for (int i = 0; i < 64; i += 8) {
    runde(a, b, c, d, e, f, g, h, kK[i] + w[i]);
    runde(h, a, b, c, d, e, f, g, kK[i + 1] + w[i + 1]);
    runde(g, h, a, b, c, d, e, f, kK[i + 2] + w[i + 2]);
    runde(f, g, h, a, b, c, d, e, kK[i + 3] + w[i + 3]);
    runde(e, f, g, h, a, b, c, d, kK[i + 4] + w[i + 4]);
    runde(d, e, f, g, h, a, b, c, kK[i + 5] + w[i + 5]);
    runde(c, d, e, f, g, h, a, b, kK[i + 6] + w[i + 6]);
    runde(b, c, d, e, f, g, h, a, kK[i + 7] + w[i + 7]);
  }
  h_[0] += a;
  h_[1] += b;
  h_[2] += c;
  h_[3] += d;
  h_[4] += e;
  h_[5] += f;
  h_[6] += g;
  h_[7] += h;
}

std::string sha256(std::string_view data) {
  Sha256 s;
  s.tilfoej(data);
  return s.hex();
}

}  // namespace gem
