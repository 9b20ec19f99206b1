// One run of the console program in a work folder, with or without an injected failure.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "telling.h"
#include "werkmap.h"

namespace zegelaar::test::injectie {

// Which call fails, and how; an empty `soort` only counts.
struct Injectie {
    std::string soort;
    std::uint64_t nummer = 0;
    int fout = 0;
};

struct Uitslag {
    bool beeindigd = false;  // false: it hung and was killed
    int signaal = 0;         // the signal that ended it, or 0
    int code = -1;           // exit code when it ended by itself
    std::string uit;
    std::string fouten;
    Telling telling{};
};

// Starts the program in `map` (an absolute path) with the library `bibliotheek` preloaded,
// standard output and error in files of `hulpmap`, and waits at most `seconden`.
Uitslag Draai(const std::string& bibliotheek, const std::string& hulpmap, const std::string& map,
              const std::vector<std::string>& argumenten, const Injectie& injectie, int seconden);

// Every file in a folder by name, with its bytes.
std::map<std::string, Bytes> Inhoud(const std::string& map);

// Makes `map` hold exactly these files.
void Vul(const std::string& map, const std::map<std::string, Bytes>& bestanden);

}  // namespace zegelaar::test::injectie
