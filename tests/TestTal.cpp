// Number rules (the number fields of the data files; the project's saturating arithmetic for hit
// points and experience).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "Tal.h"

namespace {

// The number fields are read like atoi: leading digits are taken and the rest is ignored, so
// "12abc" gives 12, and a field with no digits, the empty one included, gives 0.
TEST(TalSomHeltal, FoelgerAtoiVedAlmindeligeFelter) {
  EXPECT_EQ(tal::somHeltal("12abc"), 12);
  EXPECT_EQ(tal::somHeltal(" 7"), 7);
  EXPECT_EQ(tal::somHeltal("-3"), -3);
  EXPECT_EQ(tal::somHeltal("abc"), 0);
  EXPECT_EQ(tal::somHeltal(""), 0);
  EXPECT_EQ(tal::somHeltal("0"), 0);
  EXPECT_EQ(tal::somHeltal("42"), 42);
}

// Tab, newline, vertical tab, form feed, carriage return and space are all skipped before the
// sign, and a field of nothing but blanks reads as 0.
TEST(TalSomHeltal, SpringerAltBlanktegnOverSomAtoi) {
  EXPECT_EQ(tal::somHeltal("\t\n\v\f\r 9"), 9);
  EXPECT_EQ(tal::somHeltal("   -15"), -15);
  EXPECT_EQ(tal::somHeltal("   "), 0);
}

TEST(TalSomHeltal, TagerEtFortegn) {
  EXPECT_EQ(tal::somHeltal("+5"), 5);
  EXPECT_EQ(tal::somHeltal("-0"), 0);
  // Only one sign, directly in front of the digits.
  EXPECT_EQ(tal::somHeltal("--3"), 0);
  EXPECT_EQ(tal::somHeltal("+-3"), 0);
  EXPECT_EQ(tal::somHeltal("- 3"), 0);
  // A sign with no digit after it is no number and reads as 0, as a field without digits does.
  EXPECT_EQ(tal::somHeltal("-"), 0);
  EXPECT_EQ(tal::somHeltal("+"), 0);
}

// Hex prefixes, decimal points and exponents are not understood, so "0x10" is 0 and "1e3" is 1;
// leading zeros fall away, and a trailing "\r" is left unread.
TEST(TalSomHeltal, StopperVedFoersteTegnDerIkkeErEtCiffer) {
  EXPECT_EQ(tal::somHeltal("3 4"), 3);
  EXPECT_EQ(tal::somHeltal("007"), 7);
  EXPECT_EQ(tal::somHeltal("0x10"), 0);
  EXPECT_EQ(tal::somHeltal("1.9"), 1);
  EXPECT_EQ(tal::somHeltal("5\r"), 5);
  EXPECT_EQ(tal::somHeltal("7 "), 7);
  EXPECT_EQ(tal::somHeltal("x7"), 0);
  EXPECT_EQ(tal::somHeltal("1e3"), 1);
}

// The string_view's length is honoured: "123456" cut at 3 reads 123 and 456 rather than the whole
// line, and an empty view reads 0.
TEST(TalSomHeltal, LaeserKunDetGivneUdsnit) {
  const std::string linje = "123456";
  EXPECT_EQ(tal::somHeltal(std::string_view(linje).substr(0, 3)), 123);
  EXPECT_EQ(tal::somHeltal(std::string_view(linje).substr(3)), 456);
  EXPECT_EQ(tal::somHeltal(std::string_view(linje).substr(2, 0)), 0);
}

TEST(TalSomHeltal, GraenserneForIntLaesesPraecist) {
  EXPECT_EQ(tal::somHeltal("2147483647"), INT_MAX);
  EXPECT_EQ(tal::somHeltal("-2147483648"), INT_MIN);
  EXPECT_EQ(tal::somHeltal("-2147483647"), -INT_MAX);
}

// Values outside int are held at the nearer bound instead of wrapping, even beyond 64 bits, while
// a long run of leading zeros does not count as a large value, so the padded 12 still reads 12.
TEST(TalSomHeltal, VaerdierUdenForIntKlippes) {
  EXPECT_EQ(tal::somHeltal("2147483648"), INT_MAX);
  EXPECT_EQ(tal::somHeltal("-2147483649"), INT_MIN);
  EXPECT_EQ(tal::somHeltal("99999999999999999999999999999999"), INT_MAX);
  EXPECT_EQ(tal::somHeltal("-99999999999999999999999999999999"), INT_MIN);
  EXPECT_EQ(tal::somHeltal("   +00000000000000000000000000000012abc"), 12);
  EXPECT_EQ(tal::somHeltal("18446744073709551617"), INT_MAX);
}

TEST(TalPlus, RegnerAlmindeligt) {
  EXPECT_EQ(tal::plus(2, 3), 5);
  EXPECT_EQ(tal::plus(-2, -3), -5);
  EXPECT_EQ(tal::plus(10, -15), -5);
  EXPECT_EQ(tal::plus(INT_MAX, 0), INT_MAX);
  // The true sum fits in int, so nothing is clamped.
  EXPECT_EQ(tal::plus(INT_MAX, INT_MIN), -1);
}

// A sum outside int stays at the bound it passed: INT_MAX + 1 is INT_MAX and INT_MIN - 1 is
// INT_MIN.
TEST(TalPlus, MaettesIStedetForAtLoebeOver) {
  EXPECT_EQ(tal::plus(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(tal::plus(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(tal::plus(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(tal::plus(INT_MIN, INT_MIN), INT_MIN);
}

TEST(TalMinus, RegnerAlmindeligt) {
  EXPECT_EQ(tal::minus(5, 3), 2);
  EXPECT_EQ(tal::minus(3, 5), -2);
  EXPECT_EQ(tal::minus(-3, -5), 2);
  EXPECT_EQ(tal::minus(INT_MIN, INT_MIN), 0);
}

TEST(TalMinus, MaettesIStedetForAtLoebeOver) {
  EXPECT_EQ(tal::minus(INT_MIN, 1), INT_MIN);
  EXPECT_EQ(tal::minus(INT_MAX, -1), INT_MAX);
  // 0 - INT_MIN would be 2^31, one past INT_MAX, so the result is held at INT_MAX.
  EXPECT_EQ(tal::minus(0, INT_MIN), INT_MAX);
  EXPECT_EQ(tal::minus(-10, INT_MAX), INT_MIN);
}

TEST(TalGange, RegnerAlmindeligt) {
  EXPECT_EQ(tal::gange(-3, 4), -12);
  EXPECT_EQ(tal::gange(6, 2), 12);
  EXPECT_EQ(tal::gange(0, INT_MIN), 0);
  EXPECT_EQ(tal::gange(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(tal::gange(INT_MIN, 1), INT_MIN);
}

TEST(TalGange, MaettesIStedetForAtLoebeOver) {
  EXPECT_EQ(tal::gange(INT_MAX, 2), INT_MAX);
  EXPECT_EQ(tal::gange(INT_MIN, 2), INT_MIN);
  // INT_MIN * -1 is one past INT_MAX, and 65536 * 65536 = 2^32; both are held at INT_MAX, while
  // INT_MAX * -2 falls below INT_MIN and is held there.
  EXPECT_EQ(tal::gange(INT_MIN, -1), INT_MAX);
  EXPECT_EQ(tal::gange(INT_MAX, -2), INT_MIN);
  EXPECT_EQ(tal::gange(65536, 65536), INT_MAX);
}

}  // namespace
