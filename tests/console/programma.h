// The built console program started in a forked child, as a user starts it from a folder.
#pragma once

#include <unistd.h>

#include <string>
#include <vector>

namespace zegelaar::test {

// In a child just forked: goes to `map` and becomes the program with `argumenten`. Never
// returns; status 127 when that fails.
[[noreturn]] inline void WordProgramma(const std::string& map,
                                       const std::vector<std::string>& argumenten) {
    if (chdir(map.c_str()) == 0) {
        std::vector<char*> argv{const_cast<char*>(ZEGELAAR_PROGRAMMA)};
        for (const std::string& a : argumenten) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(ZEGELAAR_PROGRAMMA, argv.data());
    }
    _exit(127);
}

}  // namespace zegelaar::test
