// The built console program started in a forked child, as a user starts it from a folder.
#pragma once

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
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

// Starts the program in `map` with standard input from /dev/null and its output in the files
// .uit and .fouten there.
inline pid_t StartZonderTerminal(const std::string& map,
                                 const std::vector<std::string>& argumenten) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "r", stdin);
        std::freopen((map + "/.uit").c_str(), "w", stdout);
        std::freopen((map + "/.fouten").c_str(), "w", stderr);
        WordProgramma(map, argumenten);
    }
    return pid;
}

// Waits until `klaar` holds or the program has ended; true in the first case.
inline bool WachtTot(pid_t pid, const std::function<bool()>& klaar) {
    using namespace std::chrono_literals;
    const auto tot = std::chrono::steady_clock::now() + 120s;
    while (std::chrono::steady_clock::now() < tot) {
        if (klaar()) {
            return true;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// Waits for the program's end: its exit status, -1 when it did not exit by itself.
inline int Afloop(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zegelaar::test
