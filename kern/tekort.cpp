// Measuring the files on disk against the header.
#include "tekort.h"

#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "blok.h"
#include "kopoordeel.h"

namespace zegelaar {

namespace {

std::uint64_t Grootte(const std::string& pad) {
    Bestandsstatus status;
    return LeesStatus(pad, status) ? status.grootte : 0;
}

// Every piece but the last is one whole block; the set ends at the first shorter piece.
Tekort ZoekInReeks(const std::string& pad, std::string_view stukPatroon, std::uint64_t beloofd) {
    Tekort tekort;
    tekort.beloofd = beloofd;
    std::uint64_t samen = 0;
    for (std::uint32_t n = 0;; ++n) {
        const std::string stuk = DiskettestukNaam(pad, stukPatroon, n);
        if (!PadBestaat(stuk)) {
            // Past 4 GiB the header's count has wrapped and says nothing about the set.
            if (samen < beloofd && beloofd < (std::uint64_t{1} << 32)) {
                tekort.soort = Tekort::Soort::stukOntbreekt;
                tekort.ontbrekendStuk = stuk;
                tekort.stukken = n;
            }
            return tekort;
        }
        const std::uint64_t omvang = Grootte(stuk);
        samen += omvang;
        if (omvang != blokGrootte) {
            return tekort;
        }
    }
}

}  // namespace

Tekort ZoekTekort(const std::string& pad, const InpakKop& kop) {
    const std::uint64_t beloofd = BeloofdeOmvang(kop);
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(pad);
    if (gevonden.eersteStuk && gevonden.soort) {
        return ZoekInReeks(pad, gevonden.soort->stukPatroon, beloofd);
    }
    Tekort tekort;
    tekort.beloofd = beloofd;
    tekort.aanwezig = Grootte(pad);
    if (tekort.aanwezig < beloofd) {
        tekort.soort = Tekort::Soort::afgekapt;
    }
    return tekort;
}

}  // namespace zegelaar
