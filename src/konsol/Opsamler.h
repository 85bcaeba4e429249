#pragma once

#include <streambuf>
#include <string>
#include <utility>

#include "KunForsider.h"

// A stream's buffer that gathers what is written to it until the stream is flushed; what becomes
// of it then is the `sync` of the buffer built on it.
namespace konsol {

class Opsamler : public std::streambuf {
 protected:
  int_type overflow(int_type tegn) override {
    if (!traits_type::eq_int_type(tegn, traits_type::eof())) {
      samlet_ += traits_type::to_char_type(tegn);
    }
    return traits_type::not_eof(tegn);
  }
  std::streamsize xsputn(const char* tekst, std::streamsize antal) override {
    samlet_.append(tekst, static_cast<std::size_t>(antal));
    return antal;
  }
  // What was written since it was last taken.
  std::string tagSamlet() { return std::exchange(samlet_, {}); }

 private:
  std::string samlet_;
};

}  // namespace konsol
