// Where the console's commands read and write, and the size of a file as they report it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace zegelaar::console {

class Vrager;
class Voortgangsmelder;

// Where a command reads and writes, and whether those are terminals.
struct Omgeving {
    std::FILE* uit = stdout;
    std::FILE* fouten = stderr;
    std::FILE* invoer = stdin;
    bool foutenIsTerminal = false;
    bool invoerIsTerminal = false;
    // Where questions go when this file's output is held back behind other files'.
    Vrager* vrager = nullptr;
    // Where the file's progress goes when its own line is not drawn.
    Voortgangsmelder* melder = nullptr;
};

// A file's size; 0 when its status can't be read.
std::uint64_t Omvang(const std::string& pad);

}  // namespace zegelaar::console
