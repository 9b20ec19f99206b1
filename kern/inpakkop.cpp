// Byte layout of the packed-file header; written field by field at the fields' offsets so that
// neither struct layout nor host byte order can change a packed file.
#include "inpakkop.h"

#include "kopoordeel.h"

#include <algorithm>
#include <cstring>

namespace zegelaar {

namespace {

// Every field in the order of its bytes: each begins where the one before it ends, and the
// last ends at the header's end.
constexpr Kopveld alleVelden[] = {
    kopveld::kenmerk,          kopveld::reserve12,    kopveld::voorVerzending,
    kopveld::versie,           kopveld::reserve15,    kopveld::inpakTijd,
    kopveld::reserve20,        kopveld::bronGrootte,  kopveld::bronAanmaakTijd,
    kopveld::bronToegangsTijd, kopveld::reserve36,    kopveld::aantalVulbytes,
    kopveld::adler32,          kopveld::reserve56,    kopveld::totaalIn,
    kopveld::totaalUit,        kopveld::toevalsWoord, kopveld::reserve72,
};

// Walks the fields in table order with a running offset and returns false at the first field that
// does not start where the one before ended, whether that is a gap or an overlap. For example,
// kenmerk {0, 12} moves the offset to 12, where reserve12 must begin. The static_assert runs this
// at compile time, so a moved offset stops the build.
constexpr bool SluitAaneen() {
    std::size_t plek = 0;
    for (const Kopveld& veld : alleVelden) {
        if (veld.plek != plek) {
            return false;
        }
        plek += veld.grootte;
    }
    return plek == kopGrootte;
}
static_assert(SluitAaneen(), "the header's fields must tile its 76 bytes");

// An integer field of 1 to 4 bytes, little-endian.
void Zet(Kopbytes& b, Kopveld veld, std::uint32_t w) {
    // Writes the lowest byte first and keeps only grootte bytes, so bits above them are dropped;
    // 0x0102 written into a one-byte field stores 0x02.
    for (std::size_t i = 0; i < veld.grootte; ++i) {
        b[veld.plek + i] = static_cast<unsigned char>(w >> (8 * i));
    }
}

// Reverses Zet: the bytes 01 00 00 00 give 1. `b` must hold at least plek + grootte bytes.
std::uint32_t Lees(const unsigned char* b, Kopveld veld) {
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < veld.grootte; ++i) {
        w |= static_cast<std::uint32_t>(b[veld.plek + i]) << (8 * i);
    }
    return w;
}

// Keeps the field's 32-bit pattern in a signed type; the bytes FF FF FF FF come back as -1 on a
// two's-complement host.
std::int32_t LeesS32(const unsigned char* b, Kopveld veld) {
    return static_cast<std::int32_t>(Lees(b, veld));
}

}  // namespace

// Signed fields are cast to uint32 so that their bit pattern is written unchanged. The magic is
// copied as its 12 raw bytes.
Kopbytes CodeerKop(const InpakKop& kop) {
    Kopbytes b{};  // reserved bytes stay 0
    std::memcpy(b.data() + kopveld::kenmerk.plek, kop.kenmerk.data(), kopveld::kenmerk.grootte);
    Zet(b, kopveld::voorVerzending, kop.voorVerzending);
    Zet(b, kopveld::versie, kop.versie);
    Zet(b, kopveld::inpakTijd, static_cast<std::uint32_t>(kop.inpakTijd));
    Zet(b, kopveld::bronGrootte, static_cast<std::uint32_t>(kop.bronGrootte));
    Zet(b, kopveld::bronAanmaakTijd, static_cast<std::uint32_t>(kop.bronAanmaakTijd));
    Zet(b, kopveld::bronToegangsTijd, static_cast<std::uint32_t>(kop.bronToegangsTijd));
    Zet(b, kopveld::aantalVulbytes, static_cast<std::uint32_t>(kop.aantalVulbytes));
    Zet(b, kopveld::adler32, kop.adler32);
    Zet(b, kopveld::totaalIn, kop.totaalIn);
    Zet(b, kopveld::totaalUit, kop.totaalUit);
    Zet(b, kopveld::toevalsWoord, kop.toevalsWoord);
    return b;
}

// No field is checked here; `b` must point at 76 readable bytes, and reserved bytes are skipped.
InpakKop DecodeerKop(const unsigned char* b) {
    InpakKop kop;
    std::memcpy(kop.kenmerk.data(), b + kopveld::kenmerk.plek, kopveld::kenmerk.grootte);
    kop.voorVerzending = static_cast<std::uint8_t>(Lees(b, kopveld::voorVerzending));
    kop.versie = static_cast<std::uint8_t>(Lees(b, kopveld::versie));
    kop.inpakTijd = LeesS32(b, kopveld::inpakTijd);
    kop.bronGrootte = LeesS32(b, kopveld::bronGrootte);
    kop.bronAanmaakTijd = LeesS32(b, kopveld::bronAanmaakTijd);
    kop.bronToegangsTijd = LeesS32(b, kopveld::bronToegangsTijd);
    kop.aantalVulbytes = LeesS32(b, kopveld::aantalVulbytes);
    kop.adler32 = Lees(b, kopveld::adler32);
    kop.totaalIn = Lees(b, kopveld::totaalIn);
    kop.totaalUit = Lees(b, kopveld::totaalUit);
    kop.toevalsWoord = Lees(b, kopveld::toevalsWoord);
    return kop;
}

// The length test comes before decoding, so DecodeerKop never reads beyond `aantal` bytes. The
// verdict itself is BeoordeelKop's.
bool ControleerKop(const unsigned char* bytes, std::size_t aantal, std::string_view kenmerk) {
    if (aantal < kopGrootte || kenmerk.size() < 6) {
        return false;
    }
    return BeoordeelKop(DecodeerKop(bytes), kenmerk).Uitpakbaar();
}

}  // namespace zegelaar
