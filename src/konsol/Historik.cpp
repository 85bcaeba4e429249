/*
 * Keeps typed commands as Latin-1 lines capped at kMaksLinjer, loaded once from a UTF-8 file. Each
 * accepted line rewrites the whole file through a temporary beside it, then renames that over the
 * old one.
 */
#include "Historik.h"

#include <cstddef>
#include <fstream>
#include <system_error>
#include <utility>

#include "Tegnsaet.h"

namespace konsol {

namespace fs = std::filesystem;

fs::path Historik::standardSti(const char* xdgDataHome, const char* home) {
  fs::path data;
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
    data = xdgDataHome;
  } else if (home != nullptr && *home != '\0') {
    data = fs::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return data / "ruvovud" / "historik";
}

Historik::Historik(fs::path fil) : fil_(std::move(fil)) {
  if (fil_.empty()) return;
  std::ifstream ind(fil_, std::ios::binary);
  std::string linje;
  while (std::getline(ind, linje)) {
    // Drops the CR of a file written with CRLF line ends; blank lines are not kept.
    if (!linje.empty() && linje.back() == '\r') linje.pop_back();
    if (!linje.empty()) linjer_.push_back(tegnsaet::utf8TilLatin1(linje));
  }
  // Keeps only the newest kMaksLinjer: with 1200 lines read, the first 200 are erased.
  if (linjer_.size() > kMaksLinjer) {
    linjer_.erase(linjer_.begin(), linjer_.end() - static_cast<std::ptrdiff_t>(kMaksLinjer));
  }
}

void Historik::tilfoej(const std::string& linje) {
  if (linje.empty() || (!linjer_.empty() && linjer_.back() == linje)) return;
  linjer_.push_back(linje);
  // At most one line over the cap here, so erasing the oldest is enough.
  if (linjer_.size() > kMaksLinjer) linjer_.erase(linjer_.begin());
  gem();
}

void Historik::gem() const {
  if (fil_.empty()) return;
  std::error_code fejl;
  fs::create_directories(fil_.parent_path(), fejl);
  // Written beside the file and then renamed, so a game that is killed meanwhile leaves the old
  // file whole.
  fs::path ny = fil_;
  ny += ".ny";
  {
    std::ofstream ud(ny, std::ios::binary | std::ios::trunc);
    for (const std::string& linje : linjer_) ud << tegnsaet::latin1TilUtf8(linje) << '\n';
    ud.flush();
    if (!ud) {
      fs::remove(ny, fejl);
      return;
    }
  }
  fs::rename(ny, fil_, fejl);
  // A failed rename leaves the old file as it was; the temporary is removed.
  if (fejl) fs::remove(ny, fejl);
}

}  // namespace konsol
