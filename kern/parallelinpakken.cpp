// The calling thread's half of a parallel pack: it reads the pieces, hands them to the
// workers, and joins their output in order into whole blocks of the target, with the zlib
// header in front, the combined Adler-32 behind, and the progress after each step.
#include "parallelinpakken.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "blok.h"
#include "falen.h"
#include "resultaatcodes.h"
#include "stukkenpers.h"

namespace zegelaar {

namespace {

// The zlib header as deflate writes it at levels 8 and 9 with a 32 KiB window: deflate
// method, maximum compression flag, and the check bits that make it a multiple of 31.
constexpr unsigned char zlibKop[2] = {0x78, 0xDA};

// The output buffer as it fills; whole blocks go to the target.
class Uitvoerblok {
  public:
    Uitvoerblok(std::FILE* doel, unsigned char* buffer, std::size_t gevuld)
        : doel_(doel), buffer_(buffer), gevuld_(gevuld) {}

    // Copies what fits of n bytes and returns how many that were.
    std::size_t Vul(const unsigned char* data, std::size_t n) {
        const std::size_t deel = std::min(n, blokGrootte - gevuld_);
        std::memcpy(buffer_ + gevuld_, data, deel);
        gevuld_ += deel;
        return deel;
    }
    bool Vol() const { return gevuld_ == blokGrootte; }
    // Writes what the buffer holds and empties it.
    bool Schrijf() {
        const bool gelukt = SchrijfAlles(doel_, buffer_, gevuld_);
        gevuld_ = 0;
        return gelukt;
    }

  private:
    std::FILE* doel_;
    unsigned char* buffer_;
    std::size_t gevuld_;
};

// Reads piece n into its slot, with the tail of piece n - 1 in front as its dictionary. Every
// piece but the last is a whole block, so that tail is always 32 KiB; a short read ends the
// source.
void LeesStuk(std::FILE* bron, Stukkenpers& pers, std::uint64_t n) {
    Stuk& stuk = pers.Plek(n);
    stuk.woordenboek = 0;
    if (n > 0) {
        Stuk& vorig = pers.Plek(n - 1);
        std::memcpy(stuk.Data() - woordenboekGrootte,
                    vorig.Data() + blokGrootte - woordenboekGrootte, woordenboekGrootte);
        stuk.woordenboek = woordenboekGrootte;
    }
    stuk.lengte = LeesVol(bron, stuk.Data(), blokGrootte);
    stuk.laatste = stuk.lengte < blokGrootte;
}

// The zlib trailer: the Adler-32 of the whole source, big-endian.
void CodeerAdler(std::uint32_t adler, unsigned char* uit) {
    uit[0] = static_cast<unsigned char>(adler >> 24);
    uit[1] = static_cast<unsigned char>(adler >> 16);
    uit[2] = static_cast<unsigned char>(adler >> 8);
    uit[3] = static_cast<unsigned char>(adler);
}

// The one stream as the calling thread joins it: the bytes go to the target in whole blocks,
// with the progress after each block and after each piece.
class Samenvoeging {
  public:
    Samenvoeging(const Inpakbegin& begin, OpenVoortgang& voortgang)
        : blok_(begin.doel.get(), begin.uitvoer.get(), begin.kopEnVul),
          voortgang_(voortgang),
          bronGrootte_(begin.bronVoor.grootte) {}

    // Adds stream bytes, writing each block as it fills; false when one is not written whole.
    bool Voeg(const unsigned char* data, std::size_t n) {
        totaalUit_ += n;
        for (std::size_t gedaan = 0; gedaan < n;) {
            gedaan += blok_.Vul(data + gedaan, n - gedaan);
            if (blok_.Vol()) {
                if (!blok_.Schrijf()) {
                    return false;
                }
                ToonVoortgang();
            }
        }
        return true;
    }

    // Adds a deflated piece and its source bytes.
    bool VoegStuk(const Stuk& stuk) {
        adler_ = static_cast<std::uint32_t>(
            adler32_combine(adler_, stuk.adler, static_cast<z_off_t>(stuk.lengte)));
        totaalIn_ += stuk.lengte;
        if (!Voeg(stuk.uitvoer.get(), stuk.uitvoerLengte)) {
            return false;
        }
        ToonVoortgang();
        return true;
    }

    // Ends the stream with the trailer and writes the last block.
    bool SchrijfSlot() {
        unsigned char slot[4];
        CodeerAdler(adler_, slot);
        return Voeg(slot, sizeof slot) && blok_.Schrijf();
    }

    std::uint32_t Adler() const { return adler_; }
    std::uint64_t TotaalIn() const { return totaalIn_; }
    std::uint64_t TotaalUit() const { return totaalUit_; }

  private:
    void ToonVoortgang() { voortgang_.ZetPositie(Voortgangspositie(totaalIn_, bronGrootte_)); }

    Uitvoerblok blok_;
    OpenVoortgang& voortgang_;
    std::uint64_t bronGrootte_;
    std::uint32_t adler_ = 1;
    std::uint64_t totaalIn_ = 0;
    std::uint64_t totaalUit_ = 0;
};

// Sets up the workers. Returns 0 or the failure's result, its message shown.
int StartPers(Gebruikersdialoog& dialoog, Stukkenpers& pers, int niveau, unsigned draden) {
    switch (pers.Start(niveau, draden)) {
        case Stukkenpers::Begin::gelukt:
            break;
        case Stukkenpers::Begin::geenGeheugen:
            return Faal(dialoog, meldingGeenBuffers, inpakGeenBuffers);
        case Stukkenpers::Begin::initFout:
            return Faal(dialoog, meldingInitFout, inpakInitFout);
    }
    return inpakGelukt;
}

// Reads the source piece by piece into the press, keeping every slot busy, and joins the
// deflated pieces in order, one wait cursor per piece. Returns 0 or the failure's result, its
// message shown.
int PersBron(Gebruikersdialoog& dialoog, std::FILE* bron, Stukkenpers& pers, Samenvoeging& stroom) {
    std::uint64_t gegeven = 0;
    bool eindeBron = false;
    for (std::uint64_t n = 0;; ++n) {
        Wachtcursor wacht(dialoog);
        // Keep every slot busy: refill the ones whose pieces have been joined.
        while (!eindeBron && gegeven - n < pers.Capaciteit()) {
            LeesStuk(bron, pers, gegeven);
            eindeBron = pers.Plek(gegeven).laatste;
            pers.Geef(gegeven++);
        }
        if (n == gegeven) {
            return inpakGelukt;
        }
        const Stuk& stuk = pers.WachtOp(n);
        if (!stuk.gelukt) {
            return Faal(dialoog, meldingCompressieFout, inpakCompressieFout);
        }
        if (!stroom.VoegStuk(stuk)) {
            return Faal(dialoog, meldingSchrijfFout, inpakSchrijfFout);
        }
    }
}

}  // namespace

int InpakkenParallel(Gebruikersdialoog& dialoog, const Inpakbegin& begin, int niveau,
                     unsigned draden) {
    Stukkenpers pers;
    if (const int r = StartPers(dialoog, pers, niveau, draden); r != inpakGelukt) {
        return r;
    }
    Samenvoeging stroom(begin, begin.voortgang.emplace(dialoog.Voortgang(), titelInpakken));
    stroom.Voeg(zlibKop, sizeof zlibKop);  // fits: the block holds no more than the header yet
    if (const int r = PersBron(dialoog, begin.bron.get(), pers, stroom); r != inpakGelukt) {
        return r;
    }
    if (!stroom.SchrijfSlot() || !LeegBuffer(begin.doel.get())) {
        return Faal(dialoog, meldingSchrijfFout, inpakSchrijfFout);
    }
    return RondInpakkenAf(dialoog, begin, stroom.Adler(), stroom.TotaalIn(), stroom.TotaalUit());
}

}  // namespace zegelaar
