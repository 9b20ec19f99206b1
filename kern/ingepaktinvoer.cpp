// Reading a packed file or a set of pieces. Every piece but the last is exactly one block, so
// a short read ends the input and a full one is followed by a look for the next piece.
#include "ingepaktinvoer.h"

#include "bestandsnaam.h"
#include "blok.h"

namespace zegelaar {

void Ingepaktinvoer::LeesBlok(Inflatevenster& s) {
    const std::size_t n = LeesVol(bestand_.get(), buffer_, blokGrootte);
    s.next_in = buffer_;
    s.avail_in = static_cast<std::uint32_t>(n);
    einde_ = n < blokGrootte;
}

std::string Ingepaktinvoer::VulAan(Inflatevenster& s) {
    if (stukPatroon_.empty()) {
        LeesBlok(s);
        return {};
    }
    bestand_.reset();
    const std::string stuk = DiskettestukNaam(bron_, stukPatroon_, volgendStuk_++);
    // Existence, not readability, decides whether a piece is there: an unreadable piece must
    // be reported, not taken for the end of the set.
    if (!PadBestaat(stuk)) {
        einde_ = true;
        return {};
    }
    bestand_ = OpenOmTeLezen(stuk);
    if (!bestand_) {
        return stuk;
    }
    ++geopend_;
    LeesBlok(s);
    return {};
}

}  // namespace zegelaar
