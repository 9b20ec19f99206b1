// The block of 1,400,000 bytes: the engines' read and write size and the size of one
// diskette piece, and the buffers of that size that each engine call owns.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <new>

namespace zegelaar {

inline constexpr std::size_t blokGrootte = 1400000;

using Blokbuffer = std::unique_ptr<unsigned char[]>;

// A block-sized buffer, or null when memory runs out (reported by the caller, not thrown).
inline Blokbuffer MaakBlokbuffer() {
    return Blokbuffer(new (std::nothrow) unsigned char[blokGrootte]);
}

// Progress position of `gedaan` out of `totaal`: gedaan ÷ (totaal ÷ 100) as the engines have
// always shown it (a 199-byte source can reach 199), computed in 64 bits. Below 100 bytes
// that divisor is 0, so such sizes use the plain percentage; an empty source is done at once.
inline std::int32_t Voortgangspositie(std::uint64_t gedaan, std::uint64_t totaal) {
    std::uint64_t positie;
    if (totaal >= 100) {
        positie = gedaan / (totaal / 100);
    } else if (totaal > 0) {
        positie = gedaan * 100 / totaal;
    } else {
        positie = 100;
    }
    constexpr auto grens = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(positie < grens ? positie : grens);
}

// Reads until n bytes, the end of the file or an error; a signal that interrupts the read is
// no error and the reading goes on. Returns the bytes read: fewer than n at the end or on an
// error, which ferror then tells apart.
inline std::size_t LeesVol(std::FILE* bestand, unsigned char* data, std::size_t n) {
    std::size_t gelezen = 0;
    while (gelezen < n) {
        errno = 0;
        gelezen += std::fread(data + gelezen, 1, n - gelezen, bestand);
        if (gelezen == n || !std::ferror(bestand) || errno != EINTR) {
            break;
        }
        std::clearerr(bestand);
    }
    return gelezen;
}

// Writes n bytes, going on after a signal that interrupts the writing; true only when all
// were written.
inline bool SchrijfAlles(std::FILE* bestand, const unsigned char* data, std::size_t n) {
    std::size_t geschreven = 0;
    while (geschreven < n) {
        errno = 0;
        geschreven += std::fwrite(data + geschreven, 1, n - geschreven, bestand);
        if (geschreven == n || errno != EINTR) {
            break;
        }
        std::clearerr(bestand);
    }
    return geschreven == n;
}

// Hands the stream's buffer to the file, going on after an interrupting signal.
inline bool LeegBuffer(std::FILE* bestand) {
    for (;;) {
        errno = 0;
        if (std::fflush(bestand) == 0) {
            return true;
        }
        if (errno != EINTR) {
            return false;
        }
        std::clearerr(bestand);
    }
}

}  // namespace zegelaar
