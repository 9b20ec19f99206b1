// Writing beside the final name, then renaming over it in one step.
#include "tijdelijkbestand.h"

#include <utility>

namespace zegelaar {

namespace {

// Tries before giving up on a folder where every name seems taken.
constexpr unsigned maximumPogingen = 100;

// Bytes of the final name kept in the temporary one: file systems allow 255 per name, and the
// temporary name adds a dot in front and its mark behind.
constexpr std::size_t maximumNaamdeel = 100;

// The longest beginning of `naam` of at most `maximum` bytes that ends between two characters:
// never inside a double-byte character of the ANSI code page, nor inside a UTF-8 sequence.
std::size_t HeleTekens(const std::string& naam, std::size_t maximum) {
    std::size_t grens = 0;
    for (std::size_t i = 0; i <= naam.size() && i <= maximum; ++i) {
        const bool vervolg =
            i < naam.size() && (static_cast<unsigned char>(naam[i]) & 0xC0) == 0x80;
        if (!vervolg) {
            grens = i;
        }
        if (i < naam.size() && IsDubbelbyteVoorloper(naam[i])) {
            ++i;
        }
    }
    return grens;
}

}  // namespace

TijdelijkBestand::TijdelijkBestand(Gebruikersdialoog& dialoog, std::string doel)
    : dialoog_(dialoog), doel_(std::move(doel)) {}

TijdelijkBestand::~TijdelijkBestand() {
    Ruim();
}

std::string TijdelijkBestand::Naam(const std::string& doel, unsigned long proces, unsigned poging) {
    const std::size_t begin = NaamBegin(doel);
    const std::string naam = doel.substr(begin);
    return doel.substr(0, begin) + "." + naam.substr(0, HeleTekens(naam, maximumNaamdeel)) + "." +
           std::to_string(proces) + "-" + std::to_string(poging) + ".zegelaar-tijdelijk";
}

bool TijdelijkBestand::Maak() {
    if (!NaamPast(doel_) || (!IsKoppeling(doel_) && PadBestaat(doel_) && !BestandBestaat(doel_))) {
        return false;
    }
    // Made, renamed and removed by its bare name in the target's folder, so that its longer
    // name never pushes a path beyond what the system takes.
    if (!map_.OpenVoor(doel_)) {
        return false;
    }
    const std::size_t begin = NaamBegin(doel_);
    const unsigned long proces = Procesnummer();
    for (unsigned poging = 0; poging < maximumPogingen && !bestand_; ++poging) {
        naam_ = Naam(doel_.substr(begin), proces, poging);
        pad_ = doel_.substr(0, begin) + naam_;
        // Announced before it exists: an interruption in between then removes nothing worse
        // than a name that is not there.
        dialoog_.BeginTijdelijkBestand(pad_);
        bestand_ = map_.MaakNieuwBestand(naam_);
        if (!bestand_) {
            dialoog_.EindigTijdelijkBestand();
            if (!map_.NaamBestaat(naam_)) {
                break;  // the folder itself refuses; another name won't help
            }
        }
    }
    if (!bestand_) {
        pad_.clear();
    }
    return bestand_ != nullptr;
}

// Replacing a file never lets more users read or write it than could before: the bits are the
// source's, narrowed to those of the file that stood there.
Plaatsing TijdelijkBestand::Plaats() {
    unsigned rechten = rechten_;
    if (unsigned bestaand = 0; LeesEigenRechten(doel_, bestaand)) {
        rechten &= bestaand;
    }
    const bool opSchijf = GeefRechten(bestand_.get(), rechten) && SchrijfNaarSchijf(bestand_.get());
    const bool gesloten = SluitGeschreven(std::move(bestand_));
    if (!opSchijf || !gesloten) {
        Ruim();
        return Plaatsing::schrijfFout;
    }
    // Announced as ended before the rename: an interruption after it must not remove the
    // finished file under its final name.
    dialoog_.EindigTijdelijkBestand();
    if (!map_.GeefNaam(naam_, doel_.substr(NaamBegin(doel_)))) {
        map_.VerwijderBestand(naam_);
        pad_.clear();
        return Plaatsing::naamFout;
    }
    pad_.clear();
    return Plaatsing::gelukt;
}

void TijdelijkBestand::Ruim() {
    if (pad_.empty()) {
        return;
    }
    bestand_.reset();
    map_.VerwijderBestand(naam_);
    dialoog_.EindigTijdelijkBestand();
    pad_.clear();
}

}  // namespace zegelaar
