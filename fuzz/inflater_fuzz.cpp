// ISA-L's inflater against zlib's on the same bytes in the same windows. Whatever zlib
// reads whole, ISA-L reads to the same output, checksum and bytes left behind; whatever zlib
// finds cut short, asking for a dictionary, or wrong only in its trailer, ISA-L finds so too.
// ISA-L is laxer in one known way: it takes a dynamic block whose Huffman codes (for the code
// lengths, for literals and lengths, or for distances) are incomplete and fails only when a
// missing code is used, where zlib refuses the block header at once.
// So a stream that zlib refuses for such a header is one case where ISA-L may say otherwise.
// The other is timing: each tests parts of a block header at another moment, so a stream that
// ends within a bad header may be damaged to one and cut short to the other; the one that
// calls it cut short must then refuse it once more bytes follow. Any other difference stops
// the target.
//
// Input: byte 0 picks the input and output window sizes, bit 7 of byte 1 puts the usual
// header 0x78 0xDA in front of the rest (so that most inputs reach ISA-L's own path); the
// rest is the stream.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "eis.h"
#include "inflaterrit.h"
#include "maakinflater.h"
#include "standaardrun.h"

namespace {

using namespace zegelaar;
using fuzz::Eis;

// The result of one inflater on the stream, with no progress counted as busy: both mean cut
// short.
test::Inflaterrit Inflateer(Inflatersoort soort, const std::vector<unsigned char>& stroom,
                            std::size_t stapIn, std::size_t stapUit) {
    const std::unique_ptr<Inflater> inflater = MaakInflater(soort);
    Eis(inflater != nullptr);
    test::Inflaterrit rit = test::Rijd(*inflater, stroom, stapIn, stapUit);
    if (rit.r == Inflateuitslag::geenVoortgang) {
        rit.r = Inflateuitslag::bezig;
    }
    return rit;
}

// zlib's own message for the stream's first fault, read in one go; "" when there is none.
const char* ZlibMelding(const std::vector<unsigned char>& stroom) {
    static std::vector<unsigned char> uit(1 << 20);
    z_stream s{};
    inflateInit(&s);
    s.next_in = const_cast<unsigned char*>(stroom.data());
    s.avail_in = static_cast<uInt>(stroom.size());
    int r = Z_OK;
    while (r == Z_OK) {
        s.next_out = uit.data();
        s.avail_out = static_cast<uInt>(uit.size());
        r = inflate(&s, Z_NO_FLUSH);
    }
    const char* melding = s.msg ? s.msg : "";
    inflateEnd(&s);
    return melding;
}

// True when `soort` calls the stream damaged, not only in its trailer, once 400 bytes of
// zeros, and once 400 bytes of ones, follow it.
bool WeigertVervolg(Inflatersoort soort, const std::vector<unsigned char>& stroom) {
    for (const unsigned char byte : {0x00, 0xFF}) {
        std::vector<unsigned char> langer = stroom;
        langer.resize(stroom.size() + 400, byte);
        const test::Inflaterrit u = Inflateer(soort, langer, langer.size(), 1 << 20);
        if (u.r != Inflateuitslag::beschadigd) {
            return false;
        }
    }
    return true;
}

bool OnvolledigeCode(const char* melding) {
    return std::strcmp(melding, "invalid code lengths set") == 0 ||
           std::strcmp(melding, "invalid distances set") == 0 ||
           std::strcmp(melding, "invalid literal/lengths set") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::ZetStandaardrun(argc, argv, "inflater_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    if (grootte < 2 || !InflaterBeschikbaar(Inflatersoort::isal)) {
        return 0;
    }
    static const std::size_t stappen[] = {1, 2, 3, 7, 64, 1000, 32768, 1 << 20};
    const std::size_t stapIn = stappen[data[0] & 7];
    const std::size_t stapUit = stappen[(data[0] >> 3) & 7];
    std::vector<unsigned char> stroom;
    if (data[1] & 0x80) {
        stroom = {0x78, 0xDA};
    }
    stroom.insert(stroom.end(), data + 2, data + grootte);

    const test::Inflaterrit zlib = Inflateer(Inflatersoort::zlib, stroom, stapIn, stapUit);
    const test::Inflaterrit isal = Inflateer(Inflatersoort::isal, stroom, stapIn, stapUit);
    const bool zlibBeschadigd = zlib.r == Inflateuitslag::beschadigd;
    const bool isalBeschadigd = isal.r == Inflateuitslag::beschadigd;
    if (zlibBeschadigd && !isalBeschadigd) {
        Eis(OnvolledigeCode(ZlibMelding(stroom)) ||
            (isal.r == Inflateuitslag::bezig && WeigertVervolg(Inflatersoort::isal, stroom)));
        return 0;
    }
    if (isalBeschadigd && zlib.r == Inflateuitslag::bezig) {
        Eis(WeigertVervolg(Inflatersoort::zlib, stroom));
        return 0;
    }
    Eis(isal.r == zlib.r);
    if (zlib.r == Inflateuitslag::einde) {
        Eis(isal.uit == zlib.uit && isal.overgebleven == zlib.overgebleven);
        Eis(isal.controlegetal == zlib.controlegetal);
    } else {
        // Up to a fault each may stop at another point, but both wrote the same bytes.
        const std::size_t n = std::min(isal.uit.size(), zlib.uit.size());
        Eis(std::equal(isal.uit.begin(), isal.uit.begin() + static_cast<std::ptrdiff_t>(n),
                       zlib.uit.begin()));
    }
    return 0;
}
