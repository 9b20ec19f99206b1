// ISA-L's inflate over the engine's windows. ISA-L takes only the deflate data and the
// Adler-32 trailer; the two header bytes are read here. A stream whose header is not the one
// the packer writes (deflate, 32 KiB window, no dictionary, valid check bits) goes to zlib
// whole, so that every verdict on a header is zlib's own. ISA-L is laxer than zlib in one
// way: it takes a dynamic block whose Huffman codes are incomplete and fails only when a
// missing code is used, where zlib refuses the block at once (see docs/prestaties.md).
#include "isalinflater.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "zlibinflater.h"

namespace zegelaar {

namespace {

// Header bytes of a stream with a 32 KiB window and no dictionary, as zlib tests them.
bool GewoneKop(unsigned char cmf, unsigned char flg) {
    return cmf == 0x78 && (cmf * 256u + flg) % 31 == 0 && (flg & 0x20) == 0;
}

class IsalInflater final : public Inflater {
  public:
    IsalInflater() {
        isal_inflate_init(&staat_);
        staat_.crc_flag = ISAL_ZLIB_NO_HDR_VER;
    }

    Inflateuitslag Inflate(Inflatevenster& v) override {
        const unsigned char* const in = v.next_in;  // the header bytes count as progress
        if (!begonnen_) {
            Begin(v);
        }
        if (zlib_) {
            return zlib_->Inflate(v);
        }
        if (uitslag_ != Inflateuitslag::bezig) {
            return uitslag_;
        }
        const Inflateuitslag r = InflateIsal(v, in);
        if (r != Inflateuitslag::bezig && r != Inflateuitslag::geenVoortgang) {
            uitslag_ = r;
        }
        return r;
    }

    std::uint32_t Controlegetal() const override {
        return zlib_ ? zlib_->Controlegetal() : staat_.crc;
    }

  private:
    // Reads the header when the first window holds it and it is the usual one; otherwise the
    // stream is zlib's from its first byte.
    void Begin(Inflatevenster& v) {
        begonnen_ = true;
        if (v.avail_in >= 2 && GewoneKop(v.next_in[0], v.next_in[1])) {
            v.next_in += 2;
            v.avail_in -= 2;
            return;
        }
        zlib_ = MaakZlibInflater();
        if (!zlib_) {
            uitslag_ = Inflateuitslag::geenGeheugen;
        }
    }

    // `in` is where the caller's input window began.
    Inflateuitslag InflateIsal(Inflatevenster& v, const unsigned char* in) {
        const unsigned char* const voor = v.next_in;
        const unsigned char* const uit = v.next_out;
        staat_.next_in = const_cast<unsigned char*>(v.next_in);
        staat_.avail_in = v.avail_in;
        staat_.next_out = v.next_out;
        staat_.avail_out = v.avail_out;
        const int r = isal_inflate(&staat_);
        v.next_in = staat_.next_in;
        v.avail_in = staat_.avail_in;
        v.next_out = staat_.next_out;
        v.avail_out = staat_.avail_out;
        if (r == ISAL_INCORRECT_CHECKSUM) {
            return Inflateuitslag::controlegetalFout;
        }
        if (r != ISAL_DECOMP_OK) {
            return Inflateuitslag::beschadigd;
        }
        if (staat_.block_state == ISAL_BLOCK_FINISH) {
            GeefTerug(v, voor);
            return Inflateuitslag::einde;
        }
        const bool stil = v.next_in == in && v.next_out == uit;
        return stil ? Inflateuitslag::geenVoortgang : Inflateuitslag::bezig;
    }

    // ISA-L reads ahead into its bit buffer; whole bytes left there after the trailer are
    // behind the stream and go back to the input window, as far as they came from it.
    void GeefTerug(Inflatevenster& v, const unsigned char* in) {
        std::uint32_t terug = static_cast<std::uint32_t>(staat_.read_in_length / 8);
        terug = std::min(terug, static_cast<std::uint32_t>(v.next_in - in));
        v.next_in -= terug;
        v.avail_in += terug;
        staat_.read_in_length = 0;
        staat_.read_in = 0;
    }

    inflate_state staat_;
    std::unique_ptr<Inflater> zlib_;
    bool begonnen_ = false;
    // an end or a fault stays, as it does in zlib
    Inflateuitslag uitslag_ = Inflateuitslag::bezig;
};

}  // namespace

std::unique_ptr<Inflater> MaakIsalInflater() {
    return std::unique_ptr<Inflater>(new (std::nothrow) IsalInflater);
}

}  // namespace zegelaar
