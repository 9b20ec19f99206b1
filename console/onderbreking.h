// Interruption of the console program (Ctrl-C, a terminal that closes, kill): the unfinished
// file of the running action is removed before the program ends, as gzip and zstd do. The
// engines announce that file through the dialogue; a finished file is never touched.
#pragma once

#include <string>

namespace zegelaar::console {

// Catches SIGINT, SIGTERM, SIGHUP and SIGPIPE (on Windows: Ctrl-C, Ctrl-Break and closing the
// console window). The program then ends with 128 + the signal's number (on Windows with the
// status of an interrupted console program). A SIGPIPE while no file is being written is let
// through as an error on the write, so that a closed standard output is reported as such.
void VangOnderbreking();

// The file to remove on an interruption; a path too long to keep names nothing.
void ZetOnvoltooidBestand(const std::string& pad);
void WisOnvoltooidBestand();

}  // namespace zegelaar::console
