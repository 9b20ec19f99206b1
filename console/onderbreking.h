// Interruption of the console program (Ctrl-C, a terminal that closes, kill): the unfinished
// files of the running actions are removed before the program ends, as gzip and zstd do. The
// engines announce those files through the dialogue; a finished file is never touched.
#pragma once

#include <string>

namespace zegelaar::console {

// Catches SIGINT, SIGTERM, SIGHUP and SIGPIPE (on Windows: Ctrl-C, Ctrl-Break and closing the
// console window). The program then ends with 128 + the signal's number (on Windows with the
// status of an interrupted console program). A SIGPIPE while no file is being written is let
// through as an error on the write, so that a closed standard output is reported as such.
void VangOnderbreking();

// As many unfinished files as can stand at once: one per worker, and workers are at most this.
inline constexpr int onvoltooidePlaatsen = 64;

// Takes a free place for a file to remove on an interruption and returns it; -1 when all are
// taken. A path too long to keep names nothing. Any thread may
// call these.
int ZetOnvoltooidBestand(const std::string& pad);
void WisOnvoltooidBestand(int plaats);

}  // namespace zegelaar::console
