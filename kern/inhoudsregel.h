// The summary of an audit file or packed file in one line, for a window that has room for
// no more than that.
#pragma once

#include <string>

#include "inhoudsoverzicht.h"

namespace zegelaar {

// The summary of an audit file itself, or of a packed file or first piece from its stream; at
// most overzichtGrens bytes are read or inflated.
Inhoudsoverzicht LeesOverzichtVan(const std::string& pad);

// One line of what an audit file or packed file (or first piece) holds, UTF-8, e.g.
// "Houtvast Installatietechniek B.V. · boekjaar 2025 (2025-01-01 t/m 2025-12-31) · XAF 3.2 ·
// Boekhouder Online 7.4.2", or why there is none: "geen auditfile in XML", "inhoud niet te
// lezen". Reads at most 4 MiB inflated.
std::string Inhoudsregel(const std::string& pad);

// The line for a summary already read.
std::string Inhoudsregel(const Inhoudsoverzicht& overzicht);

}  // namespace zegelaar
