// Reading an audit file or inflating a packed one into the buffer a parser hands over.
#include "bytebronnen.h"

#include <algorithm>

#include "bestandsnaam.h"
#include "blok.h"
#include "inpakkop.h"
#include "maakinflater.h"

namespace zegelaar {

std::ptrdiff_t Bestandsbron::Lees(std::span<unsigned char> buffer) {
    const std::size_t n = LeesVol(bestand_.get(), buffer.data(), buffer.size());
    // Bytes read before an error are still returned. The error is reported as -1 only when nothing
    // came in; with ferror still set, that happens on the next call. At the end of the file the
    // result is 0.
    if (n == 0 && std::ferror(bestand_.get()) != 0) {
        return -1;
    }
    return static_cast<std::ptrdiff_t>(n);
}

Ingepaktbron::Ingepaktbron(const std::string& pad, std::uint64_t grens)
    : pad_(pad), grens_(grens), buffer_(MaakBlokbuffer()) {
    Bestand bestand = OpenOmTeLezen(pad_);
    // Without a file or buffer, nothing is set up and Geopend gives false.
    if (!bestand || !buffer_) {
        return;
    }
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(pad_);
    invoer_.emplace(pad_, StukpatroonVan(pad_, gevonden), std::move(bestand), buffer_.get());
    invoer_->LeesBlok(venster_);
    // The header must lie whole in the first block; otherwise invoer_ is dropped and the source
    // stays unopened.
    if (venster_.avail_in < kopGrootte) {
        invoer_.reset();
        return;
    }
    const InpakKop kop = DecodeerKop(venster_.next_in);
    // The filler is skipped only when the header names exactly vulbytesVoorVerzending; any other
    // count skips the header alone.
    const std::uint32_t overslaan =
        static_cast<std::uint32_t>(kopGrootte) +
        (kop.aantalVulbytes == vulbytesVoorVerzending ? vulbytesVoorVerzending : 0);
    // The min keeps the window within the bytes read when the first block ends inside the filler.
    const std::uint32_t hier = std::min(overslaan, venster_.avail_in);
    venster_.next_in += hier;
    venster_.avail_in -= hier;
    inflater_ = MaakInflater();
}

// Refills the empty input window; false when the input has ended or a piece can't be opened.
bool Ingepaktbron::VulInvoer() {
    if (invoer_->Einde()) {
        return false;
    }
    // A non-empty answer names a piece that could not be opened, which counts as a fault rather
    // than an end.
    if (!invoer_->VulAan(venster_).empty()) {
        fout_ = true;
        return false;
    }
    return venster_.avail_in > 0;
}

std::ptrdiff_t Ingepaktbron::Lees(std::span<unsigned char> buffer) {
    if (!Geopend() || fout_ || begrensd_) {
        return -1;
    }
    std::size_t ruimte = buffer.size();
    if (grens_ != 0) {
        // With grens 1000 and 900 bytes made, a 4096-byte buffer gets room for 100. The next call
        // sees the cap reached, then returns -1 from then on.
        if (uitgepakt_ >= grens_) {
            begrensd_ = true;
            return -1;
        }
        ruimte = static_cast<std::size_t>(std::min<std::uint64_t>(ruimte, grens_ - uitgepakt_));
    }
    venster_.next_out = buffer.data();
    // avail_out is 32 bits, so a larger buffer is filled only in part.
    venster_.avail_out = static_cast<std::uint32_t>(std::min<std::size_t>(ruimte, UINT32_MAX));
    const std::uint32_t gevraagd = venster_.avail_out;
    while (!einde_ && venster_.avail_out > 0) {
        if (venster_.avail_in == 0 && !VulInvoer()) {
            if (!fout_) {
                fout_ = true;  // the stream stops before its end
            }
            break;
        }
        const Inflateuitslag r = inflater_->Inflate(venster_);
        if (r == Inflateuitslag::einde) {
            einde_ = true;
        } else if (r != Inflateuitslag::bezig &&
                   !(r == Inflateuitslag::geenVoortgang && venster_.avail_in == 0)) {
            fout_ = true;
            break;
        }
    }
    const std::uint32_t gemaakt = gevraagd - venster_.avail_out;
    uitgepakt_ += gemaakt;
    // Bytes made before a fault are still returned; the fault shows as -1 on the next call. After
    // the stream's end, calls make nothing and give 0.
    if (gemaakt == 0 && fout_) {
        return -1;
    }
    return static_cast<std::ptrdiff_t>(gemaakt);
}

}  // namespace zegelaar
