#include <windows.h>

#include <string>
#include <utility>

#include "Hold.h"

namespace gem::platform {

// A file no other process may open, which the system removes as the handle closes, as it does when
// the process ends, however it ends: a game that died leaves nothing that holds.
bool Hold::tag(const std::filesystem::path& fil) {
  std::filesystem::path sti = holdFil(fil);
  const HANDLE h = CreateFileW(sti.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_SHARING_VIOLATION) return false;
    *this = Hold();
    return true;
  }
  // What the file says is for a person who looks; the handle is what holds.
  const std::string hvem = std::to_string(GetCurrentProcessId()) + "\r\n";
  DWORD skrevet = 0;
  WriteFile(h, hvem.data(), static_cast<DWORD>(hvem.size()), &skrevet, nullptr);
  *this = Hold(std::move(sti), reinterpret_cast<std::intptr_t>(h));
  return true;
}

void Hold::slip() noexcept {
  if (haandtag_ == kIngen) return;
  CloseHandle(reinterpret_cast<HANDLE>(haandtag_));
  haandtag_ = kIngen;
}

}  // namespace gem::platform
