// The built console program started in a forked child, as a user starts it from a folder.
#pragma once

#include <pty.h>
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

// Starts the program in `map` on a new pseudo-terminal of `kolommen` columns, its standard
// input, output and error; the child's id, with the terminal's own side in `meester`.
inline pid_t StartOpTerminal(const std::string& map, const std::vector<std::string>& argumenten,
                             unsigned short kolommen, int& meester) {
    winsize grootte{};
    grootte.ws_row = 24;
    grootte.ws_col = kolommen;
    const pid_t kind = forkpty(&meester, nullptr, nullptr, &grootte);
    if (kind == 0) {
        WordProgramma(map, argumenten);
    }
    return kind;
}

}  // namespace zegelaar::test
