// What the injecting library and the driver that starts it share: the kinds of file call it
// counts, the ways one can be made to fail, and the counters both see in one mapped file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zegelaar::test::injectie {

// Kinds of call, each counted apart. A call counts only when it touches the work folder.
enum class Aanroep : std::uint8_t {
    open,       // open, openat, creat, fopen of a file
    fdopen,     // a stream made over an open descriptor
    fcntl,      // descriptor flags
    lees,       // read, pread, fread
    schrijf,    // write, pwrite, fwrite, fputs, fputc, fflush
    fsync,      // fsync, fdatasync of a file
    bereik,     // sync_file_range
    mapopen,    // opening a folder
    mapsync,    // fsync of a folder
    hernoem,    // rename, renameat, renameat2
    verwijder,  // unlink, unlinkat, remove
    sluit,      // close, fclose
    status,     // stat, lstat, fstat, fstatat, statx
};
inline constexpr std::size_t aantalAanroepen = 13;

inline constexpr std::string_view aanroepNamen[aantalAanroepen] = {
    "open",    "fdopen",  "fcntl",   "lees",      "schrijf", "fsync", "bereik",
    "mapopen", "mapsync", "hernoem", "verwijder", "sluit",   "status"};

// A failing write can also be a short one: part of the bytes written, then "no room".
inline constexpr int kortSchrijven = -1;

// The mapped file: how many calls of each kind the run made, and whether the chosen call was
// reached and failed (a run that never reached it tested nothing).
struct Telling {
    std::uint64_t aantal[aantalAanroepen];
    std::uint64_t geraakt;
};

// Environment of a run.
inline constexpr const char* omgevingMap = "ZEGELAAR_INJECTIE_MAP";          // absolute path
inline constexpr const char* omgevingTelling = "ZEGELAAR_INJECTIE_TELLING";  // the mapped file
inline constexpr const char* omgevingSoort = "ZEGELAAR_INJECTIE_SOORT";      // a name above
inline constexpr const char* omgevingNummer = "ZEGELAAR_INJECTIE_N";         // 1 = first call
inline constexpr const char* omgevingFout = "ZEGELAAR_INJECTIE_FOUT";  // errno, or kortSchrijven

}  // namespace zegelaar::test::injectie
