// Which inflaters this build has, and making one.
#include "maakinflater.h"

#include "zlibinflater.h"
#ifdef ZEGELAAR_ISAL
#include "isalinflater.h"
#endif

namespace zegelaar {

// ISA-L wins whenever the build has it, because InflaterBeschikbaar reports isal as available only
// then.
Inflatersoort StandaardInflater() {
    return InflaterBeschikbaar(Inflatersoort::isal) ? Inflatersoort::isal : Inflatersoort::zlib;
}

bool InflaterBeschikbaar([[maybe_unused]] Inflatersoort soort) {
#ifdef ZEGELAAR_ISAL
    // With ISA-L built in, both kinds exist, so every soort answers true.
    return true;
#else
    return soort == Inflatersoort::zlib;
#endif
}

std::unique_ptr<Inflater> MaakInflater(Inflatersoort soort) {
#ifdef ZEGELAAR_ISAL
    if (soort == Inflatersoort::isal) {
        return MaakIsalInflater();
    }
#endif
    // Any other kind, including isal in a build without ISA-L, yields null.
    return soort == Inflatersoort::zlib ? MaakZlibInflater() : nullptr;
}

}  // namespace zegelaar
