/*
 * Computes SHA-256 digests for the game. Sha256 keeps the eight-word state, a 64-byte buffer for a
 * block still being filled, and the total byte count. tilfoej hashes whole blocks straight from
 * the caller's data and buffers the rest, and hex pads the final block and reads out the state.
 * Each block goes through blokke_, which the constructor sets either to the portable C++ rounds
 * or, on x86-64 processors that report support, to the SHA instruction path.
 */
#include "Sha256.h"

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
// Defined only for x86-64 builds with GCC or Clang; it gates both the instruction path and the
// processor check.
#define RUVOVUD_SHA_NI 1
#endif

namespace gem {

namespace {

// One constant per round: round i adds kK[i] to schedule word i. The instruction path loads four
// of them at a time from &kK[4 * g].
constexpr std::array<std::uint32_t, 64> kK = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Rotates right. Every call passes n from 2 to 25, so neither shift reaches 32.
constexpr std::uint32_t drej(std::uint32_t x, int n) {
  return (x >> n) | (x << (32 - n));
}

// One round. The eight working variables are named where they stand instead of shifted along: the
// rounds are written out eight at a time with the names turned, so that no value is moved.
inline void runde(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t& d,
                  std::uint32_t e, std::uint32_t f, std::uint32_t g, std::uint32_t& h,
                  std::uint32_t kw) {
  // The choice term g ^ (e & (f ^ g)) takes f's bit where e has a 1 and g's where e has a 0: with
  // e = 1, it gives g ^ f ^ g = f.
  const std::uint32_t t1 = h + (drej(e, 6) ^ drej(e, 11) ^ drej(e, 25)) + (g ^ (e & (f ^ g))) + kw;
  // The majority term is 1 wherever at least two of a, b and c are 1.
  const std::uint32_t t2 = (drej(a, 2) ^ drej(a, 13) ^ drej(a, 22)) + ((a & b) | (c & (a | b)));
  // Only d and h are written: the new e lands in d's slot and the new a in h's slot, which is why
  // each call passes the names shifted by one.
  d += t1;
  h = t1 + t2;
}

void blokPortabelt(std::uint32_t* tilstand, const unsigned char* data) {
  std::uint32_t w[64];
  for (int i = 0; i < 16; ++i) {
    // Reads the block as sixteen big-endian words.
    w[i] = static_cast<std::uint32_t>(data[4 * i]) << 24 |
           static_cast<std::uint32_t>(data[4 * i + 1]) << 16 |
           static_cast<std::uint32_t>(data[4 * i + 2]) << 8 | data[4 * i + 3];
  }
  for (int i = 16; i < 64; ++i) {
    const std::uint32_t s0 = drej(w[i - 15], 7) ^ drej(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 = drej(w[i - 2], 17) ^ drej(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  std::uint32_t a = tilstand[0], b = tilstand[1], c = tilstand[2], d = tilstand[3];
  std::uint32_t e = tilstand[4], f = tilstand[5], g = tilstand[6], h = tilstand[7];
  // After eight calls the names are back where they started, so each pass of this loop begins with
  // a to h in their own places.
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
  // Adds the block's result to the state the block started from.
  tilstand[0] += a;
  tilstand[1] += b;
  tilstand[2] += c;
  tilstand[3] += d;
  tilstand[4] += e;
  tilstand[5] += f;
  tilstand[6] += g;
  tilstand[7] += h;
}

void blokkePortabelt(std::uint32_t* h, const unsigned char* data, std::size_t antal) {
  for (std::size_t i = 0; i < antal; ++i) blokPortabelt(h, data + 64 * i);
}

#ifdef RUVOVUD_SHA_NI
// The processor's SHA instructions: two rounds an instruction, and the message schedule four
// words at a time. The state is kept in the order the instructions want it, ABEF and CDGH.
__attribute__((target("sha,sse4.1,ssse3"))) void blokkeMedShaNi(std::uint32_t* h,
                                                                const unsigned char* data,
                                                                std::size_t antal) {
  const __m128i bytevending = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
  const __m128i dcba =
      _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h)), 0xb1);
  const __m128i efgh =
      _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + 4)), 0x1b);
  __m128i abef = _mm_alignr_epi8(dcba, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, dcba, 0xf0);
  // The state before the block is kept so that it can be added back after the 64 rounds, as
  // blokPortabelt does.
  for (std::size_t blok = 0; blok < antal; ++blok, data += 64) {
    const __m128i abefFoer = abef, cdghFoer = cdgh;
    __m128i m[4];
    for (int i = 0; i < 4; ++i) {
      m[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)),
                              bytevending);
    }
    // Each g does four rounds, two per sha256rnds2, so 16 passes make 64. m is a ring of four
    // groups of four words, and nu holds words 4g to 4g+3.
    for (int g = 0; g < 16; ++g) {
      __m128i& nu = m[g % 4];
      __m128i& forrige = m[(g + 3) % 4];
      __m128i& naeste = m[(g + 1) % 4];
      __m128i kw = _mm_add_epi32(nu, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kK[4 * g])));
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, kw);
      // For g from 3 to 14, this writes words 4(g+1) to 4(g+1)+3 into the slot that held the group
      // from four steps back. For example, g = 3 fills m[0] with words 16 to 19.
      if (g >= 3 && g <= 14) {
        naeste = _mm_add_epi32(naeste, _mm_alignr_epi8(nu, forrige, 4));
        naeste = _mm_sha256msg2_epu32(naeste, nu);
      }
      // Moves the upper two sums to the low half for the second pair of rounds.
      kw = _mm_shuffle_epi32(kw, 0x0e);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, kw);
      // For g from 1 to 12, this starts the group before nu, which is finished two passes later.
      // For example, g = 1 starts group 0, which g = 3 turns into words 16 to 19.
      if (g >= 1 && g <= 12) forrige = _mm_sha256msg1_epu32(forrige, nu);
    }
    abef = _mm_add_epi32(abef, abefFoer);
    cdgh = _mm_add_epi32(cdgh, cdghFoer);
  }
  // Puts the state back from ABEF and CDGH into plain word order in h.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1b);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xb1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(h), _mm_blend_epi16(feba, dchg, 0xf0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(h + 4), _mm_alignr_epi8(dchg, feba, 8));
}

// True only when the processor reports both the SHA instructions and SSE4.1.
bool harShaNi() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  const bool sha = __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & (1u << 29)) != 0;
  const bool sse41 = __get_cpuid(1, &a, &b, &c, &d) && (c & (1u << 19)) != 0;
  return sha && sse41;
}
#endif

}  // namespace

Sha256::Sha256(Maade maade)
    : blokke_(blokkePortabelt), h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {
#ifdef RUVOVUD_SHA_NI
  // Static, so the processor is asked only once per process.
  static const bool kMedShaNi = harShaNi();
  // Maade::portabel always keeps the C++ rounds.
  if (maade == Maade::hurtigst && kMedShaNi) blokke_ = blokkeMedShaNi;
#else
  static_cast<void>(maade);
#endif
}

void Sha256::tilfoej(std::string_view data) {
  laengde_ += data.size();
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  std::size_t n = data.size();
  // Whole blocks are hashed where they lie; only the pieces between them go through the buffer.
  while (n > 0) {
    // With the buffer empty and 150 bytes coming in, two blocks (128 bytes) are hashed in place
    // and the last 22 bytes go to the buffer.
    if (iBuffer_ == 0 && n >= buffer_.size()) {
      const std::size_t antal = n / buffer_.size();
      blokke_(h_.data(), p, antal);
      p += antal * buffer_.size();
      n -= antal * buffer_.size();
      continue;
    }
    const std::size_t del = std::min(n, buffer_.size() - iBuffer_);
    std::copy_n(p, del, buffer_.begin() + static_cast<std::ptrdiff_t>(iBuffer_));
    iBuffer_ += del;
    p += del;
    n -= del;
    // A buffer that fills is hashed at once, so between calls iBuffer_ stays from 0 to 63, and hex
    // always has room for the 0x80 byte.
    if (iBuffer_ == buffer_.size()) {
      blokke_(h_.data(), buffer_.data(), 1);
      iBuffer_ = 0;
    }
  }
}

std::string Sha256::hex() {
  const std::uint64_t bits = laengde_ * 8;
  // A one bit, zeros up to 56 bytes into a block, then the length in bits, big-endian.
  buffer_[iBuffer_++] = 0x80;
  // When fewer than 8 bytes are left after the 0x80 byte, the length cannot fit. For example, 60
  // buffered bytes become 61, so that block is filled with zeros and hashed, and the length goes
  // in a new block of zeros.
  if (iBuffer_ > 56) {
    while (iBuffer_ < 64) buffer_[iBuffer_++] = 0;
    blokke_(h_.data(), buffer_.data(), 1);
    iBuffer_ = 0;
  }
  while (iBuffer_ < 56) buffer_[iBuffer_++] = 0;
  // Writes the bit count into bytes 56 to 63, with the high byte first.
  for (int i = 7; i >= 0; --i) buffer_[iBuffer_++] = static_cast<unsigned char>(bits >> (8 * i));
  blokke_(h_.data(), buffer_.data(), 1);

  static const char kCifre[] = "0123456789abcdef";
  std::string ud;
  for (const std::uint32_t ord : h_) {
    // Each state word gives eight digits, high nibble first, so the eight words give 64 digits.
    for (int i = 28; i >= 0; i -= 4) ud += kCifre[(ord >> i) & 0xf];
  }
  return ud;
}

std::string sha256(std::string_view data) {
  Sha256 s;
  s.tilfoej(data);
  return s.hex();
}

}  // namespace gem
