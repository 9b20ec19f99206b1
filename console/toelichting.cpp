// One line of detail under a failed check or unpack, from what the files on disk say: what the
// chosen file is, the piece that is missing from a set, or a file shorter than its header says.
#include <string>

#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "blok.h"
#include "omgeving.h"
#include "oordeel.h"
#include "toelichting.h"
#include "zichtbaar.h"

namespace zegelaar::console {

namespace {

// The bytes the header promises: itself, the filler bytes and the stream. Only the stream's
// low 32 bits are kept, so this holds for files below 4 GiB.
std::uint64_t Beloofd(const InpakKop& kop) {
    return kopGrootte + static_cast<std::uint32_t>(kop.aantalVulbytes) + kop.totaalUit;
}

}  // namespace

std::string Toelichting(const std::string& pad, bool kopGeweigerd) {
    if (!PadBestaat(pad)) {
        return {};
    }
    const Oordeel oordeel = Beoordeel(pad);
    if (!oordeel.inOrde || !oordeel.kop) {
        return Zichtbaar(pad, false) + " is " + oordeel.uitspraak + ".";
    }
    if (oordeel.voorVerzending && kopGeweigerd) {
        return Zichtbaar(pad, false) +
               " is ingepakt voor verzending naar de Tolvaart; het is niet "
               "versleuteld, maar Zegelaar pakt het niet uit.";
    }
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(pad);
    const std::uint64_t beloofd = Beloofd(*oordeel.kop);
    if (!gevonden.eersteStuk) {
        if (oordeel.grootte < beloofd) {
            return Zichtbaar(pad, false) + " is afgekapt: " + std::to_string(oordeel.grootte) +
                   " van de " + std::to_string(beloofd) + " bytes die de kop noemt.";
        }
        return {};
    }
    // Every piece but the last is one whole block; the set ends at the first shorter piece.
    std::uint64_t samen = 0;
    for (std::uint32_t n = 0;; ++n) {
        const std::string stuk = DiskettestukNaam(pad, gevonden.soort->stukPatroon, n);
        if (!PadBestaat(stuk)) {
            if (samen < beloofd && beloofd < (std::uint64_t{1} << 32)) {
                return Zichtbaar(stuk, false) + " ontbreekt: de reeks houdt op na " +
                       std::to_string(n) + (n == 1 ? " stuk." : " stukken.");
            }
            return {};
        }
        const std::uint64_t omvang = Omvang(stuk);
        samen += omvang;
        if (omvang != blokGrootte) {
            return {};
        }
    }
}

}  // namespace zegelaar::console
