/*
 * Turns an error code into Danish words for the player by matching it against portable error
 * conditions. On Windows, windowsTilstand first maps some codes of the system category itself.
 */
#include "Fejlaarsag.h"

#include <cerrno>
#include <optional>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

namespace gem {

namespace {

// The reasons by the portable conditions, so the codes of any system (errno, Windows' own) find
// the same words.
const std::pair<std::errc, const char*> kAarsager[] = {
    {std::errc::no_such_file_or_directory, "mappen eller filen findes ikke"},
    {std::errc::permission_denied, "du har ikke adgang til den"},
    {std::errc::operation_not_permitted, "du har ikke adgang til den"},
    {std::errc::no_space_on_device, "disken er fuld"},
    {std::errc::read_only_file_system, "drevet kan kun laeses, ikke skrives paa"},
    {std::errc::not_a_directory, "en del af stien er en fil og ikke en mappe"},
    {std::errc::is_a_directory, "det er en mappe og ikke en fil"},
    {std::errc::filename_too_long, "stien er for lang"},
    {std::errc::io_error, "disken kunne ikke laeses eller skrives"},
    {std::errc::too_many_files_open, "der er for mange aabne filer"},
    {std::errc::too_many_files_open_in_system, "der er for mange aabne filer"},
    {std::errc::too_many_symbolic_link_levels, "stien har for mange henvisninger i ring"},
    {std::errc::device_or_resource_busy, "filen er i brug"},
    {std::errc::file_too_large, "filen er for stor"},
    {std::errc::not_enough_memory, "der er ikke hukommelse nok"},
};

// The condition of a Windows code where the library maps none: its own table may be short.
std::optional<std::errc> windowsTilstand([[maybe_unused]] const std::error_code& fejl) {
#ifdef _WIN32
  // Only codes of the system category are Windows' own; any other category is left to the
  // library's equivalence.
  if (fejl.category() != std::system_category()) return std::nullopt;
  switch (fejl.value()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return std::errc::no_such_file_or_directory;
    case ERROR_ACCESS_DENIED:
      return std::errc::permission_denied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::errc::no_space_on_device;
    case ERROR_WRITE_PROTECT:
      return std::errc::read_only_file_system;
    case ERROR_DIRECTORY:
      return std::errc::not_a_directory;
    case ERROR_FILENAME_EXCED_RANGE:
      return std::errc::filename_too_long;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return std::errc::device_or_resource_busy;
    default:
      break;
  }
#endif
  return std::nullopt;
}

}  // namespace

std::string fejlaarsag(const std::error_code& fejl) {
  const std::optional<std::errc> windows = windowsTilstand(fejl);
  // The first matching entry wins. When windowsTilstand found a condition, only that condition is
  // compared; otherwise the code's own equivalence with each condition decides.
  for (const auto& [tilstand, tekst] : kAarsager) {
    if (windows ? *windows == tilstand : fejl == tilstand) return tekst;
  }
#ifdef EDQUOT
  // EDQUOT has no std::errc name, so it is compared as a generic code, and only where the system
  // defines it.
  if (fejl == std::error_code(EDQUOT, std::generic_category())) {
    return "din plads paa disken er brugt op";
  }
#endif
  // Any other reason is named by its raw value, whatever category it came from.
  return "styresystemet meldte fejl nr. " + std::to_string(fejl.value());
}

}  // namespace gem
