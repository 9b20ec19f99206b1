// The pack's last steps, the same for one thread and for several.
#include "inpakstappen.h"

#include "falen.h"

namespace zegelaar {

namespace {

// A source that was read through to a different length, or whose size, last write or file
// changed under the engine, yields a packed file of contents that never stood on disk as one.
bool BronOnveranderd(const Inpakbron& bron, std::uint64_t totaalIn) {
    Bestandsidentiteit open;
    Bestandsidentiteit naam;
    return totaalIn == bron.voor.grootte && LeesIdentiteit(bron.bestand, open) &&
           open == bron.voor && LeesIdentiteit(bron.pad, naam) && naam == bron.voor;
}

bool SchrijfDefinitieveKop(std::FILE* doel, InpakKop& kop, const Inpaktelling& telling) {
    kop.adler32 = telling.adler;
    kop.totaalIn = static_cast<std::uint32_t>(telling.totaalIn);
    kop.totaalUit = static_cast<std::uint32_t>(telling.totaalUit);
    const Kopbytes definitief = CodeerKop(kop);
    return LeegBuffer(doel) && ZoekPositie(doel, 0) &&
           SchrijfAlles(doel, definitief.data(), definitief.size());
}

}  // namespace

int RondInpakkenAf(Gebruikersdialoog& dialoog, const Inpakbron& bron, InpakKop kop,
                   TijdelijkBestand& doel, const Inpaktelling& telling) {
    if (std::ferror(bron.bestand)) {
        return Faal(dialoog, meldingBronNietOpen, inpakBronNietOpen);
    }
    if (!BronOnveranderd(bron, telling.totaalIn)) {
        return Faal(dialoog, meldingBronVeranderd, inpakBronVeranderd);
    }
    if (!SchrijfDefinitieveKop(doel.get(), kop, telling)) {
        return Faal(dialoog, meldingSchrijfFout, inpakKopSchrijfFout);
    }
    return MeldPlaatsing(dialoog, doel.Plaats(), doel.Doel(), inpakKopSchrijfFout,
                         inpakNietGeplaatst);
}

}  // namespace zegelaar
