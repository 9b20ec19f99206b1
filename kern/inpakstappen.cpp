// The pack's last steps, the same for one thread and for several.
#include "inpakstappen.h"

#include "falen.h"
#include "resultaatcodes.h"

namespace zegelaar {

namespace {

// A source that was read through to a different length, or whose size, last write or file
// changed under the engine, yields a packed file of contents that never stood on disk as one.
bool BronOnveranderd(const Inpakbegin& begin, std::uint64_t totaalIn) {
    Bestandsidentiteit open;
    Bestandsidentiteit naam;
    return totaalIn == begin.bronVoor.grootte && LeesIdentiteit(begin.bron.get(), open) &&
           open == begin.bronVoor && LeesIdentiteit(begin.bronPad, naam) && naam == begin.bronVoor;
}

bool SchrijfDefinitieveKop(std::FILE* doel, InpakKop& kop, std::uint32_t adler,
                           std::uint64_t totaalIn, std::uint64_t totaalUit) {
    kop.adler32 = adler;
    kop.totaalIn = static_cast<std::uint32_t>(totaalIn);
    kop.totaalUit = static_cast<std::uint32_t>(totaalUit);
    const Kopbytes definitief = CodeerKop(kop);
    return LeegBuffer(doel) && ZoekPositie(doel, 0) &&
           SchrijfAlles(doel, definitief.data(), definitief.size());
}

}  // namespace

int RondInpakkenAf(Gebruikersdialoog& dialoog, const Inpakbegin& begin, std::uint32_t adler,
                   std::uint64_t totaalIn, std::uint64_t totaalUit) {
    if (std::ferror(begin.bron.get())) {
        return Faal(dialoog, meldingBronNietOpen, inpakBronNietOpen);
    }
    if (!BronOnveranderd(begin, totaalIn)) {
        return Faal(dialoog, meldingBronVeranderd, inpakBronVeranderd);
    }
    if (!SchrijfDefinitieveKop(begin.doel.get(), begin.kop, adler, totaalIn, totaalUit)) {
        return Faal(dialoog, meldingSchrijfFout, inpakKopSchrijfFout);
    }
    return MeldPlaatsing(dialoog, begin.doel.Plaats(), begin.doel.Doel(), inpakKopSchrijfFout,
                         inpakNietGeplaatst);
}

}  // namespace zegelaar
