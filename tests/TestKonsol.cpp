// The console layer. With no terminal (the test program says so at start) it clears nothing,
// pauses for nothing and converts no bytes; reading a line drops a trailing carriage return and
// reports the end of input.
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <string>

#include "Hjaelp.h"
#include "Konsol.h"

namespace {

TEST(Konsol, RydSkriverIntetUdenTerminal) {
  test::FangStroem ud(std::cout);
  konsol::ryd();
  konsol::ryd();
  EXPECT_EQ(ud.tekst(), "");
}

TEST(Konsol, PauseSkriverIntetOgLaeserIntetUdenTerminal) {
  test::GivInd ind("x\nanden linje\n");
  test::FangStroem ud(std::cout);
  konsol::pause();
  konsol::pause();
  EXPECT_EQ(ud.tekst(), "");
  std::string linje;
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "x");
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "anden linje");
}

TEST(Konsol, LaesLinjeGiverLinjenUdenLinjeskift) {
  test::GivInd ind("gaa nord\nse\n");
  std::string linje;
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "gaa nord");
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "se");
  EXPECT_FALSE(konsol::laesLinje(linje));
}

TEST(Konsol, LaesLinjeFjernerEtAfsluttendeCarriageReturn) {
  test::GivInd ind("gaa nord\r\n\r\na\r\r\na\rb\r\n");
  std::string linje;
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "gaa nord");
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "");
  // Only one carriage return, and only at the end.
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "a\r");
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "a\rb");
  EXPECT_FALSE(konsol::laesLinje(linje));
}

TEST(Konsol, LaesLinjeLaeserSidsteLinjeUdenLinjeskift) {
  test::GivInd ind("foerste\nsidste");
  std::string linje;
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "foerste");
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "sidste");
  EXPECT_FALSE(konsol::laesLinje(linje));

  test::GivInd cr("slut\r");
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "slut");
  EXPECT_FALSE(konsol::laesLinje(linje));
}

TEST(Konsol, LaesLinjeGiverFalskVedTomInddata) {
  test::GivInd ind("");
  std::string linje = "uroert";
  EXPECT_FALSE(konsol::laesLinje(linje));
  EXPECT_FALSE(konsol::laesLinje(linje));
}

TEST(Konsol, TommeLinjerErLinjer) {
  test::GivInd ind("\n\n");
  std::string linje = "x";
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "");
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, "");
  EXPECT_FALSE(konsol::laesLinje(linje));
}

TEST(Konsol, LaesLinjeBevarerBlanktegnOgBytes) {
  const std::string tekst = "  tal med  S\xf8ren \xe6\xf8\xe5\xc6\xd8\xc5 \t";
  test::GivInd ind(tekst + "\n");
  std::string linje;
  ASSERT_TRUE(konsol::laesLinje(linje));
  EXPECT_EQ(linje, tekst);
}

TEST(Konsol, ForberedRoererIkkeStroemmeneUdenTerminal) {
  std::streambuf* const ud = std::cout.rdbuf();
  std::streambuf* const ind = std::cin.rdbuf();
  konsol::forbered();
  // The game's signal handling must not outlive this test: Ctrl-C stops the test program.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
#ifdef SIGHUP
  std::signal(SIGHUP, SIG_DFL);
#endif
  EXPECT_EQ(std::cout.rdbuf(), ud);
  EXPECT_EQ(std::cin.rdbuf(), ind);
  test::FangStroem fang(std::cout);
  std::cout << "\xe6\xf8\xe5";
  EXPECT_EQ(fang.tekst(), "\xe6\xf8\xe5");
}

TEST(Konsol, AntagIngenTerminalKanKaldesIgen) {
  konsol::antagIngenTerminal();
  test::FangStroem ud(std::cout);
  konsol::ryd();
  konsol::pause();
  EXPECT_EQ(ud.tekst(), "");
}

}  // namespace
