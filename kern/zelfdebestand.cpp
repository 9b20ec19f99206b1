// Refusing a target that is the source itself.
#include "zelfdebestand.h"

#include "bestandsnaam.h"
#include "bestandstoegang.h"

namespace zegelaar {

// True when doel is the same file as bron or, given a non-empty stukPatroon, the same file as one
// of bron's numbered pieces.
bool DoelIsBron(const std::string& bron, const std::string& doel, std::string_view stukPatroon) {
    if (ZelfdeBestand(bron, doel)) {
        return true;
    }
    if (stukPatroon.empty()) {
        return false;
    }
    // Pieces are probed from number 1 upward. The first name that does not exist ends the search
    // with false, so any piece after a gap is never compared.
    for (std::uint32_t n = 1;; ++n) {
        const std::string stuk = DiskettestukNaam(bron, stukPatroon, n);
        if (!BestandBestaat(stuk)) {
            return false;
        }
        if (ZelfdeBestand(stuk, doel)) {
            return true;
        }
    }
}

}  // namespace zegelaar
