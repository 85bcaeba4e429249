/*
 * Checks that gem::fejlaarsag turns an error code into a Danish reason for a failed save, whether
 * the code comes in the generic or the system category. The system-category rows are chosen per
 * platform, since the same reason has different numbers on Windows and elsewhere. A code with no
 * text of its own, EPROTO here, falls back to "styresystemet meldte fejl nr." followed by the
 * code's number.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "gem/Fejlaarsag.h"

namespace {

// The reasons a save fails for are told in Danish, whichever category the code comes in.
TEST(Fejlaarsag, GrundenSigesPaaDansk) {
  const struct {
    std::error_code kode;
    std::string tekst;
  } tilfaelde[] = {
      {std::make_error_code(std::errc::no_such_file_or_directory),
       "mappen eller filen findes ikke"},
#ifdef _WIN32
      {std::error_code(3, std::system_category()), "mappen eller filen findes ikke"},
      {std::error_code(5, std::system_category()), "du har ikke adgang til den"},
      {std::error_code(112, std::system_category()), "disken er fuld"},
#else
      {std::error_code(ENOENT, std::system_category()), "mappen eller filen findes ikke"},
      {std::error_code(ENOSPC, std::system_category()), "disken er fuld"},
#endif
      {std::error_code(EACCES, std::generic_category()), "du har ikke adgang til den"},
      {std::error_code(EPERM, std::generic_category()), "du har ikke adgang til den"},
      {std::error_code(ENOSPC, std::generic_category()), "disken er fuld"},
      {std::error_code(EROFS, std::generic_category()), "drevet kan kun laeses, ikke skrives paa"},
      {std::error_code(ENOTDIR, std::generic_category()),
       "en del af stien er en fil og ikke en mappe"},
      {std::error_code(EISDIR, std::generic_category()), "det er en mappe og ikke en fil"},
      {std::error_code(EIO, std::generic_category()), "disken kunne ikke laeses eller skrives"},
      {std::error_code(EMFILE, std::generic_category()), "der er for mange aabne filer"},
#ifdef EDQUOT
      {std::error_code(EDQUOT, std::generic_category()), "din plads paa disken er brugt op"},
#endif
      {std::error_code(EPROTO, std::generic_category()),
       "styresystemet meldte fejl nr. " + std::to_string(EPROTO)},
  };
  // On failure, the code's own message() is streamed so the failing row can be told apart; several
  // rows share one expected text.
  for (const auto& t : tilfaelde) EXPECT_EQ(gem::fejlaarsag(t.kode), t.tekst) << t.kode.message();
}

}  // namespace
