// Paths and header bytes as the console prints them.
#pragma once

#include <string>

namespace zegelaar::console {

// Text with every byte that is not printable shown as \xNN; `alleenAscii` escapes bytes
// from 0x80 up too (a header's bytes), otherwise those pass (a path in UTF-8).
std::string Zichtbaar(const std::string& tekst, bool alleenAscii);

}  // namespace zegelaar::console
