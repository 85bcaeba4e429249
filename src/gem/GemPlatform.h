#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// What each operating system supplies to the saves; one source file per system.
namespace gem::platform {

// The folder for saves: RUVOVUD_GEMMER when set, else the system's folder for the user's data.
// Nothing when the environment names no folder at all.
std::optional<std::filesystem::path> gemmeMappe();

// Writes `indhold` to `fil` through a new file in the same folder that is flushed to the disk and
// then renamed over `fil`, so that a crash at any moment leaves either the old file or the new
// one, whole. Throws std::system_error, leaving no new file behind, when any step fails.
void skrivAtomisk(const std::filesystem::path& fil, std::string_view indhold);

// As skrivAtomisk, but only while no file is named `fil`: false, with nothing written, when one
// is, even one that another process creates at the same moment.
bool skrivAtomiskSomNy(const std::filesystem::path& fil, std::string_view indhold);

}  // namespace gem::platform
