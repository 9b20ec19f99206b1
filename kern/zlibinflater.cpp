// zlib's inflate over the engine's windows, with the 15 window bits of inflateInit.
#include "zlibinflater.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "zlibstroom.h"

namespace zegelaar {

namespace {

class ZlibInflater final : public Inflater {
  public:
    bool Begin() {
        stroom_.actief = inflateInit(&stroom_.s) == Z_OK;
        return stroom_.actief;
    }

    int Inflate(Inflatevenster& v) override {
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
        // zlib tells this fault from the others only by its message.
        controlegetalfout_ = r == Z_DATA_ERROR && s.msg != nullptr &&
                             std::strcmp(s.msg, "incorrect data check") == 0;
        return r;
    }

    bool Controlegetalfout() const override { return controlegetalfout_; }

    std::uint32_t Controlegetal() const override {
        return static_cast<std::uint32_t>(stroom_.s.adler);
    }

  private:
    Inflatestroom stroom_;
    bool controlegetalfout_ = false;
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
