// The buffer that gathers a stream's text until it is flushed, beneath the console's screen and
// the page's outbox: every way of writing arrives, in order, once, and only at the flush.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Opsamler.h"

namespace {

class Flushes : public konsol::Opsamler {
 public:
  std::vector<std::string> modtaget;

 protected:
  int sync() override {
    modtaget.push_back(tagSamlet());
    return 0;
  }
};

TEST(Opsamler, GiverAltSkrevetVedFlush) {
  Flushes buffer;
  std::ostream stroem(&buffer);
  stroem << "tal " << 42 << ' ';
  stroem.put('\xe6');
  stroem.write("\0ende", 5);
  EXPECT_TRUE(buffer.modtaget.empty());
  stroem << std::flush;
  stroem << std::flush;
  stroem << "igen" << std::endl;
  EXPECT_EQ(buffer.modtaget,
            (std::vector<std::string>{std::string("tal 42 \xe6\0ende", 13), "", "igen\n"}));
}

}  // namespace
