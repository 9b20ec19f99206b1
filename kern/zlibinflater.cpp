// zlib's inflate over the engine's windows, with the 15 window bits of inflateInit.
#include "zlibinflater.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "zlibstroom.h"

namespace zegelaar {

namespace {

// inflate's result in the engines' words. zlib tells the trailer's fault from the others only
// by its message; a stream error (a state zlib no longer trusts) counts as damage.
Inflateuitslag Uitslag(int r, const char* melding) {
    switch (r) {
        case Z_OK:
            return Inflateuitslag::bezig;
        case Z_BUF_ERROR:
            return Inflateuitslag::geenVoortgang;
        case Z_STREAM_END:
            return Inflateuitslag::einde;
        case Z_NEED_DICT:
            return Inflateuitslag::woordenboek;
        case Z_MEM_ERROR:
            return Inflateuitslag::geenGeheugen;
        case Z_DATA_ERROR:
            if (melding != nullptr && std::strcmp(melding, "incorrect data check") == 0) {
                return Inflateuitslag::controlegetalFout;
            }
            return Inflateuitslag::beschadigd;
        default:
            return Inflateuitslag::beschadigd;
    }
}

class ZlibInflater final : public Inflater {
  public:
    bool Begin() {
        stroom_.actief = inflateInit(&stroom_.s) == Z_OK;
        return stroom_.actief;
    }

    Inflateuitslag Inflate(Inflatevenster& v) override {
        z_stream& s = stroom_.s;
        s.next_in = const_cast<unsigned char*>(v.next_in);
        s.avail_in = v.avail_in;
        s.next_out = v.next_out;
        s.avail_out = v.avail_out;
        const int r = inflate(&s, Z_NO_FLUSH);
        v.next_in = s.next_in;
        v.avail_in = s.avail_in;
        v.next_out = s.next_out;
        v.avail_out = s.avail_out;
        return Uitslag(r, s.msg);
    }

    std::uint32_t Controlegetal() const override {
        return static_cast<std::uint32_t>(stroom_.s.adler);
    }

  private:
    Inflatestroom stroom_;
};

}  // namespace

std::unique_ptr<Inflater> MaakZlibInflater() {
    auto inflater = std::unique_ptr<ZlibInflater>(new (std::nothrow) ZlibInflater);
    if (!inflater || !inflater->Begin()) {
        return nullptr;
    }
    return inflater;
}

}  // namespace zegelaar
