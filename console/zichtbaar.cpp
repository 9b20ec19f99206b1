// Escaping what a terminal would not show as it is.
#include "zichtbaar.h"

#include <cstdio>

namespace zegelaar::console {

std::string Zichtbaar(const std::string& tekst, bool alleenAscii) {
    std::string uit;
    for (const char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7f && b != '\\' && (b < 0x80 || !alleenAscii)) {
            uit += c;
        } else {
            char teken[8];
            std::snprintf(teken, sizeof teken, "\\x%02x", b);
            uit += teken;
        }
    }
    return uit;
}

}  // namespace zegelaar::console
