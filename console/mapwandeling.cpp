// Walking a folder. Sorting the relative paths as bytes gives the same order on every file
// system, whatever order the directory entries come in.
#include "mapwandeling.h"

#include <algorithm>
#include <filesystem>

namespace zegelaar::console {

namespace fs = std::filesystem;

std::vector<Gevonden> Doorloop(const std::string& map,
                               const std::function<bool(const std::string&)>& neemt) {
    std::vector<std::string> relatief;
    const std::string begin = fs::path(map).generic_string();
    std::error_code fout;
    fs::recursive_directory_iterator it(map, fs::directory_options::skip_permission_denied, fout);
    for (; !fout && it != fs::recursive_directory_iterator(); it.increment(fout)) {
        std::error_code statusfout;
        if (it->is_directory(statusfout) || !it->is_regular_file(statusfout)) {
            continue;
        }
        // The iterator's paths start with the folder as given; fs::relative would resolve links.
        std::string deel = it->path().generic_string().substr(begin.size());
        deel.erase(0, deel.find_first_not_of('/'));
        if (neemt(deel)) {
            relatief.push_back(deel);
        }
    }
    std::sort(relatief.begin(), relatief.end());
    const bool scheiding = !map.empty() && (map.back() == '/' || map.back() == '\\');
    std::vector<Gevonden> gevonden;
    for (const std::string& deel : relatief) {
        const std::size_t laatste = deel.rfind('/');
        gevonden.push_back({map + (scheiding ? "" : "/") + deel,
                            laatste == std::string::npos ? "" : deel.substr(0, laatste + 1)});
    }
    return gevonden;
}

}  // namespace zegelaar::console
