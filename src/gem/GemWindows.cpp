#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "GemPlatform.h"

namespace gem::platform {

namespace {

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  HANDLE get() const { return h_; }
  BOOL luk() {
    const BOOL r = CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
    return r;
  }

 private:
  HANDLE h_;
};

[[noreturn]] void fejl(const std::string& hvad) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), hvad);
}

std::filesystem::path midlertidig(const std::filesystem::path& fil) {
  static unsigned taeller = 0;
  return fil.parent_path() /
         (fil.filename().wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++taeller) + L".tmp");
}

// A file written whole and flushed to the disk beside the file it is to become; removed again
// unless it takes that file's name.
class NyFil {
 public:
  NyFil(const std::filesystem::path& fil, std::string_view indhold) : sti_(midlertidig(fil)) {
    Handle h(CreateFileW(sti_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) fejl("CreateFileW");
    skrevet_ = true;
    while (!indhold.empty()) {
      DWORD skrevet = 0;
      const DWORD del = static_cast<DWORD>(std::min<std::size_t>(indhold.size(), 1u << 20));
      if (!WriteFile(h.get(), indhold.data(), del, &skrevet, nullptr)) fejl("WriteFile");
      indhold.remove_prefix(skrevet);
    }
    if (!FlushFileBuffers(h.get())) fejl("FlushFileBuffers");
    if (!h.luk()) fejl("CloseHandle");
  }
  NyFil(const NyFil&) = delete;
  NyFil& operator=(const NyFil&) = delete;
  ~NyFil() {
    if (skrevet_) DeleteFileW(sti_.c_str());
  }

  // Renames the file to `fil`; with MOVEFILE_REPLACE_EXISTING in `maade` over any file of that
  // name, else only while no file has it, in one step no other process can come between: false
  // when a file has it.
  bool flyt(const std::filesystem::path& fil, DWORD maade) {
    if (!MoveFileExW(sti_.c_str(), fil.c_str(), maade | MOVEFILE_WRITE_THROUGH)) {
      const DWORD kode = GetLastError();
      if (kode == ERROR_ALREADY_EXISTS || kode == ERROR_FILE_EXISTS) return false;
      fejl("MoveFileExW");
    }
    skrevet_ = false;
    return true;
  }

 private:
  std::filesystem::path sti_;
  bool skrevet_ = false;
};

}  // namespace

std::optional<std::filesystem::path> gemmeMappe() {
  if (const wchar_t* mappe = _wgetenv(L"RUVOVUD_GEMMER"); mappe != nullptr && *mappe != L'\0') {
    return std::filesystem::path(mappe);
  }
  if (const wchar_t* data = _wgetenv(L"APPDATA"); data != nullptr && *data != L'\0') {
    return std::filesystem::path(data) / L"ruvovud";
  }
  return std::nullopt;
}

void skrivAtomisk(const std::filesystem::path& fil, std::string_view indhold) {
  NyFil ny(fil, indhold);
  ny.flyt(fil, MOVEFILE_REPLACE_EXISTING);
}

bool skrivAtomiskSomNy(const std::filesystem::path& fil, std::string_view indhold) {
  NyFil ny(fil, indhold);
  return ny.flyt(fil, 0);
}

}  // namespace gem::platform
