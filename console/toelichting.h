// The line of detail under a failed `controleer` or `uitpakken`.
#pragma once

#include <string>

namespace zegelaar::console {

// What the file is, or which piece is missing; empty when there is nothing to add.
// `kopGeweigerd`: the unpacker refused the header, and a file packed for sending is then told
// as what it is.
std::string Toelichting(const std::string& pad, bool kopGeweigerd = false);

}  // namespace zegelaar::console
