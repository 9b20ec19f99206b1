// The line at the foot of both pages that says in short what the chosen file holds, so a user
// sees the company and year before packing or unpacking.
#pragma once

#include <string>

#include "platform/dialog.h"

// Adds the read-only line to the page, left of its action button. It is made here and not in
// the page's template, so the template's controls stay as they are; it takes no tab stop.
void MaakInhoudsregel(CDialog& pagina);

// Shows what `pad` holds, or nothing for an empty path. Reads at most the summary's 4 MiB, so
// the page does not wait long even on a file of gigabytes.
void ZetInhoudsregel(CDialog& pagina, const std::string& pad);
