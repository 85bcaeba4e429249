#include "Verdensmappe.h"

#include <string_view>
#include <system_error>

#include "Tegnsaet.h"

#ifdef _WIN32
#include <windows.h>
#endif

// The installed world's folder, relative to the installed program; set by the build.
#ifndef RUVOVUD_INSTALLERET_VERDEN
#define RUVOVUD_INSTALLERET_VERDEN "../share/ruvovud"
#endif

namespace verdensmappe {

namespace fs = std::filesystem;

namespace {

bool harVerden(const fs::path& mappe) {
  std::error_code fejl;
  return fs::is_regular_file(mappe / kVerdensfil, fejl);
}

bool erMappe(const fs::path& sti) {
  std::error_code fejl;
  return fs::is_directory(sti, fejl);
}

// The path as the author would recognise it: absolute, without "." and "..", and without a
// separator at its end.
fs::path ren(const fs::path& sti) {
  std::error_code fejl;
  fs::path absolut = fs::absolute(sti, fejl).lexically_normal();
  if (fejl) return sti;
  if (!absolut.has_filename() && absolut.has_relative_path()) absolut = absolut.parent_path();
  return absolut;
}

std::string vis(const fs::path& sti) {
  return "\"" + ren(sti).string() + "\"";
}

// Our words in the source are Latin-1, as the game's are; the messages are UTF-8, like the paths in
// them.
std::string ord(std::string_view latin1) {
  return tegnsaet::latin1TilUtf8(latin1);
}

const std::string kRaad =
    ord("\nG\xe5 med cd til den mappe, der rummer verdenens dat/, og start derfra, eller giv "
        "mappen med --verden MAPPE.");

Fund valgtVerden(const fs::path& valgt) {
  if (!erMappe(valgt)) return {{}, "mappen " + vis(valgt) + " findes ikke."};
  if (!harVerden(valgt)) {
    std::string fejl =
        std::string("verdensfilen ") + kVerdensfil + " findes ikke i mappen " + vis(valgt) + ".";
    // A common slip: naming dat/ itself rather than the folder that holds it.
    std::error_code ukendt;
    if (fs::is_regular_file(valgt / datafiler::kVerden, ukendt)) {
      fejl += ord("\nMappen ser ud til at v\xe6re selve dat/; giv mappen over den: --verden ") +
              vis(ren(valgt).parent_path());
    }
    return {{}, fejl};
  }
  return {valgt / "dat", {}};
}

}  // namespace

fs::path programFil() {
#ifdef _WIN32
  // Started from Explorer, the working directory is not the program's folder and the first
  // argument may be a bare name; Windows knows the whole path.
  std::wstring fil(MAX_PATH, L'\0');
  DWORD laengde = 0;
  while ((laengde = GetModuleFileNameW(nullptr, fil.data(), static_cast<DWORD>(fil.size()))) ==
         fil.size()) {
    fil.resize(fil.size() * 2);
  }
  fil.resize(laengde);
  return fil;
#else
  // Linux names the running program here whatever the command line said.
  std::error_code fejl;
  fs::path program = fs::read_symlink("/proc/self/exe", fejl);
  return fejl ? fs::path() : program;
#endif
}

Fund find(const fs::path& valgt, const fs::path& installeret) {
  if (!valgt.empty()) return valgtVerden(valgt);
  // The working directory comes first and is named as the game always named it.
  if (harVerden(".")) return {"dat", {}};
  std::error_code ukendt;
  // Started inside a world's dat/, the author means that world, not the installed one.
  if (fs::is_regular_file(datafiler::kVerden, ukendt)) {
    const fs::path her = ren(fs::current_path(ukendt));
    return {{},
            std::string("verdensfilen ") + kVerdensfil + " findes ikke i arbejdsmappen " +
                vis(her) +
                ord(".\nArbejdsmappen ser ud til at v\xe6re selve dat/; giv mappen over den: "
                    "--verden ") +
                vis(her.parent_path())};
  }
  if (!installeret.empty() && harVerden(installeret)) return {installeret / "dat", {}};

  std::string fejl = std::string("verdensfilen ") + kVerdensfil + " findes ikke i arbejdsmappen " +
                     vis(fs::current_path(ukendt));
  if (!installeret.empty() && erMappe(installeret)) {
    fejl += " og heller ikke i den installerede verden " + vis(installeret);
  }
  return {{}, fejl + "." + kRaad};
}

fs::path installeret(const char* argv0, const fs::path& relativtTilProgram) {
  fs::path program = programFil();
  if (program.empty()) {
    // Elsewhere the first argument is the best guess.
    if (argv0 == nullptr || *argv0 == '\0') return {};
    std::error_code fejl;
    program = fs::absolute(argv0, fejl);
    if (fejl) return {};
  }
  return (program.parent_path() / relativtTilProgram).lexically_normal();
}

Fund findSomSpillet(const fs::path& valgt, const char* argv0) {
  return find(valgt, installeret(argv0, RUVOVUD_INSTALLERET_VERDEN));
}

}  // namespace verdensmappe
