// The header verdict.
#include "kopoordeel.h"

#include "blok.h"

#include <algorithm>
#include <cstdio>

namespace zegelaar {

namespace {

// Only the first six characters name the kind; the rest is the producing program's.
bool ZelfdeKenmerk(const InpakKop& kop, std::string_view kenmerk) {
    // The size test keeps begin() + 6 inside `kenmerk`. The header's magic always has 12
    // characters.
    return kenmerk.size() >= 6 &&
           std::equal(kenmerk.begin(), kenmerk.begin() + 6, kop.kenmerk.begin());
}

// Returns the first processable kind in table order, or null. It ignores the kind being unpacked.
const Auditfilesoort* SoortMetKenmerk(const InpakKop& kop) {
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        if (IsVerwerkbaar(*soort) && ZelfdeKenmerk(kop, soort->kenmerk)) {
            return soort;
        }
    }
    return nullptr;
}

}  // namespace

Kopoordeel BeoordeelKop(const InpakKop& kop, std::string_view kenmerk) {
    Kopoordeel oordeel;
    oordeel.kenmerkKlopt = ZelfdeKenmerk(kop, kenmerk);
    oordeel.kenmerkVan = SoortMetKenmerk(kop);
    oordeel.versieBekend = kop.versie == kopVersie;
    const bool bit = (kop.toevalsWoord & verzendBit) != 0;
    // If voorVerzending is 1 but bit 3 is clear, gemerkt is true while gewoon and voorVerzending
    // are both false, so Tegenstrijdig holds.
    oordeel.gemerkt = kop.voorVerzending != 0 || bit;
    oordeel.gewoon = !oordeel.gemerkt && kop.aantalVulbytes == 0;
    oordeel.voorVerzending =
        kop.voorVerzending == 1 && bit && kop.aantalVulbytes == vulbytesVoorVerzending;
    return oordeel;
}

std::uint64_t BeloofdeOmvang(const InpakKop& kop) {
    // With 5 filler bytes and a 1000-byte stream, this gives 76 + 5 + 1000 = 1081.
    return kopGrootte + static_cast<std::uint32_t>(kop.aantalVulbytes) + kop.totaalUit;
}

std::optional<InpakKop> LeesKop(std::FILE* bestand) {
    Kopbytes bytes{};
    // Reads from the file's current position. A short read gives none; the contents are not
    // checked.
    if (LeesVol(bestand, bytes.data(), bytes.size()) != bytes.size()) {
        return std::nullopt;
    }
    return DecodeerKop(bytes.data());
}

std::string Hex(std::uint32_t woord) {
    // Sixteen bytes hold the eight digits and the terminator: 0x1A2B becomes "00001a2b".
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%08x", static_cast<unsigned>(woord));
    return tekst;
}

}  // namespace zegelaar
