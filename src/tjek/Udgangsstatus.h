#pragma once

// The exit statuses the world author's tools share, so that a script can tell them apart the same
// way whichever tool it runs.
namespace udgangsstatus {

// Done, and the world is as it should be.
inline constexpr int kOk = 0;
// The world was read, but has errors, did not play through, or the result could not be written.
inline constexpr int kVerdenFejler = 1;
// The command line cannot be used, or no world was found where it was named.
inline constexpr int kIngenVerden = 2;

}  // namespace udgangsstatus
