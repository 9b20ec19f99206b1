// The files below a folder named with -r, for the commands that take a folder as standing for
// every source in it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zegelaar::console {

// A file found in a folder: its path, and the folder it lies in relative to the walked one
// ("" at the top, else ending in a slash).
struct Gevonden {
    std::string pad;
    std::string deelmap;
};

// Every file in `map` and below it that `neemt` accepts, in sorted path order. Links to
// folders are not followed; a folder that cannot be read is left out.
std::vector<Gevonden> Doorloop(const std::string& map,
                               const std::function<bool(const std::string&)>& neemt);

}  // namespace zegelaar::console
