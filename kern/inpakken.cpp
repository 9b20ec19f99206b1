// The pack engine. The zlib stream's windows move over two block buffers; the first block
// written carries the provisional header and the filler bytes, and the final header is
// written over the first 76 bytes once the stream has ended.
#include "inpakken.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

#include "bestandstoegang.h"
#include "blok.h"
#include "falen.h"
#include "inpakkop.h"
#include "inpakstappen.h"
#include "knippen.h"
#include "parallelinpakken.h"
#include "tekst.h"
#include "tijdelijkbestand.h"
#include "toeval.h"
#include "zelfdebestand.h"
#include "zlibstroom.h"

namespace zegelaar {

namespace {

InpakKop VoorlopigeKop(std::string_view kenmerk, bool voorVerzending, const Bestandsstatus& status,
                       Toeval& toeval) {
    InpakKop kop;
    std::memcpy(kop.kenmerk.data(), kenmerk.data(), std::min(kenmerk.size(), kop.kenmerk.size()));
    kop.voorVerzending = voorVerzending ? 1 : 0;
    kop.versie = kopVersie;
    kop.inpakTijd = static_cast<std::int32_t>(std::time(nullptr));
    kop.bronGrootte = static_cast<std::int32_t>(static_cast<std::uint32_t>(status.grootte));
    kop.bronAanmaakTijd = static_cast<std::int32_t>(status.wijzigTijd);
    kop.bronToegangsTijd = static_cast<std::int32_t>(status.toegangsTijd);
    kop.aantalVulbytes = voorVerzending ? vulbytesVoorVerzending : 0;
    const std::uint32_t woord = toeval.Volgende();
    kop.toevalsWoord = voorVerzending ? (woord | verzendBit) : (woord & ~verzendBit);
    return kop;
}

// The encoded provisional header and the filler bytes at the start of the output buffer.
// Returns their length.
std::size_t ZetKopEnVulbytes(unsigned char* uitvoer, const InpakKop& kop, Toeval& toeval) {
    const Kopbytes voorlopig = CodeerKop(kop);
    std::memcpy(uitvoer, voorlopig.data(), voorlopig.size());
    std::size_t kopEnVul = voorlopig.size();
    for (std::int32_t i = 0; i < kop.aantalVulbytes; ++i) {
        uitvoer[kopEnVul++] = static_cast<unsigned char>(toeval.Volgende() % 255);
    }
    return kopEnVul;
}

// The one-thread compressor: a zlib stream whose input window moves over the input buffer and
// whose output window moves over the output buffer, behind the header and filler bytes.
class Blokpers : public Inpakpers {
  public:
    Blokpers(const Perswerk& werk, int niveau) : werk_(werk), niveau_(niveau) {
        s_.next_in = werk.invoer;
        s_.avail_in = 0;
        s_.next_out = werk.uitvoer + werk.kopEnVul;
        s_.avail_out = static_cast<uInt>(blokGrootte - werk.kopEnVul);
    }

    // Reads the first block and sets up the compressor.
    int Start(Gebruikersdialoog& dialoog) override {
        LeesBlok();
        stroom_.actief = deflateInit2(&s_, niveau_, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        return stroom_.actief ? inpakGelukt : Faal(dialoog, meldingInitFout, inpakInitFout);
    }

    Persuitkomst Pers(Gebruikersdialoog& dialoog, OpenVoortgang& voortgang) override {
        if (const int r = Comprimeer(dialoog, voortgang); r != inpakGelukt) {
            return {r, {}};
        }
        if (const int r = Beeindig(dialoog); r != inpakGelukt) {
            return {r, {}};
        }
        return {inpakGelukt, {static_cast<std::uint32_t>(s_.adler), gelezen_, s_.total_out}};
    }

  private:
    // The compression passes, each under a wait cursor and followed by its progress, until the
    // source is consumed. Returns 0 or the failure's result, its message shown.
    int Comprimeer(Gebruikersdialoog& dialoog, OpenVoortgang& voortgang);

    // Finishes the stream and writes its last block, without progress or wait cursor. Returns
    // 0 or the failure's result, its message shown.
    int Beeindig(Gebruikersdialoog& dialoog);

    // Reads the next source block into the input window; a short read ends the source.
    void LeesBlok() {
        const std::size_t n = LeesVol(werk_.bron, werk_.invoer, blokGrootte);
        s_.next_in = werk_.invoer;
        s_.avail_in = static_cast<uInt>(n);
        gelezen_ += n;
        eindeBron_ = n < blokGrootte;
    }

    // Writes the full output buffer and puts the output window back over it.
    bool LegeUitvoer() {
        if (!SchrijfAlles(werk_.doel, werk_.uitvoer, blokGrootte)) {
            return false;
        }
        s_.next_out = werk_.uitvoer;
        s_.avail_out = static_cast<uInt>(blokGrootte);
        return true;
    }

    Perswerk werk_;
    int niveau_;
    Deflatestroom stroom_;
    z_stream& s_ = stroom_.s;
    std::uint64_t gelezen_ = 0;
    bool eindeBron_ = false;
};

int Blokpers::Comprimeer(Gebruikersdialoog& dialoog, OpenVoortgang& voortgang) {
    int r;
    do {
        Wachtcursor wacht(dialoog);
        r = deflate(&s_, Z_NO_FLUSH);
        voortgang.ZetPositie(Voortgangspositie(gelezen_ - s_.avail_in, werk_.bronGrootte));
        if (s_.avail_in == 0 && !eindeBron_) {
            LeesBlok();
        }
        if (s_.avail_out == 0 && !LegeUitvoer()) {
            return Faal(dialoog, meldingSchrijfFout, inpakSchrijfFout);
        }
    } while (r == Z_OK && s_.avail_in != 0);
    // Z_BUF_ERROR only says that no input was left to consume; anything else is a fault.
    if (r != Z_OK && r != Z_BUF_ERROR) {
        return Faal(dialoog, meldingCompressieFout, inpakCompressieFout);
    }
    return inpakGelukt;
}

int Blokpers::Beeindig(Gebruikersdialoog& dialoog) {
    int r;
    do {
        r = deflate(&s_, Z_FINISH);
        if (s_.avail_out == 0 && !LegeUitvoer()) {
            return Faal(dialoog, meldingSchrijfFout, inpakSchrijfFout);
        }
    } while (r == Z_OK);
    if (r != Z_STREAM_END) {
        return Faal(dialoog, meldingCompressieFout, inpakCompressieFout);
    }
    if (!SchrijfAlles(werk_.doel, werk_.uitvoer, blokGrootte - s_.avail_out) ||
        !LeegBuffer(werk_.doel)) {
        return Faal(dialoog, meldingSchrijfFout, inpakSchrijfFout);
    }
    return inpakGelukt;
}

// The compressor for the number of threads: the one-thread stream, or the parallel one.
std::unique_ptr<Inpakpers> MaakPers(const Perswerk& werk, int niveau, unsigned draden) {
    if (draden > 1) {
        return MaakParallellePers(werk, niveau, draden);
    }
    return std::make_unique<Blokpers>(werk, niveau);
}

// The pack's one progress window and one end, whichever compressor writes the stream: the
// window opens in `voortgang` once the compressor is set up, and the header is finished once
// the stream is whole. Returns 0 or the failure's result, its message shown; `telling` hears
// the stream's counts.
int Pers(Gebruikersdialoog& dialoog, Inpakpers& pers, const Inpakbron& bron, const InpakKop& kop,
         TijdelijkBestand& doel, std::optional<OpenVoortgang>& voortgang, Inpaktelling& telling) {
    if (const int r = pers.Start(dialoog); r != inpakGelukt) {
        return r;
    }
    OpenVoortgang& venster = voortgang.emplace(dialoog.Voortgang(), titelInpakken,
                                               Voortgangsstap::inpakken, bron.voor.grootte);
    const Persuitkomst uitkomst = pers.Pers(dialoog, venster);
    if (uitkomst.resultaat != inpakGelukt) {
        return uitkomst.resultaat;
    }
    telling = uitkomst.telling;
    return RondInpakkenAf(dialoog, bron, kop, doel, uitkomst.telling);
}

// Makes the target beside its final name, unless it is the source itself. Returns 0 or the
// failure's result, its message shown.
int MaakDoel(Gebruikersdialoog& dialoog, const std::string& bron, TijdelijkBestand& doelBestand) {
    if (DoelIsBron(bron, doelBestand.Doel(), {})) {
        return Faal(dialoog, VulIn(meldingDoelIsBron, doelBestand.Doel()), inpakDoelNietOpen);
    }
    if (!doelBestand.Maak()) {
        return Faal(dialoog, meldingDoelNietOpen, inpakDoelNietOpen);
    }
    return inpakGelukt;
}

// One pack's work, from the provisional header until the packed file is in place. The source,
// the header and both buffers end with it; the progress window that the compression opens in
// `voortgang` does not. `verslag` hears the sizes of a packed file that took its name.
int PakIn(Gebruikersdialoog& dialoog, const std::string& bron, bool voorVerzending,
          std::string_view kenmerk, unsigned draden, TijdelijkBestand& doelBestand,
          std::optional<OpenVoortgang>& voortgang, Inpakverslag& verslag) {
    // The source, open, with its state before the first read; then the provisional header from
    // its status. A status that can't be read is a failure, never a header of zeros.
    Bestand bronBestand = OpenOmTeLezen(bron);
    Inpakbron inpakbron{bron, bronBestand.get(), {}};
    Bestandsstatus status;
    if (!bronBestand || !LeesIdentiteit(bronBestand.get(), inpakbron.voor) ||
        !LeesStatus(bron, status)) {
        return Faal(dialoog, meldingBronNietOpen, inpakBronNietOpen);
    }
    Toeval toeval(static_cast<std::uint32_t>(std::time(nullptr)));
    InpakKop kop = VoorlopigeKop(kenmerk, voorVerzending, status, toeval);
    if (const int r = MaakDoel(dialoog, bron, doelBestand); r != inpakGelukt) {
        return r;
    }
    doelBestand.ZetRechten(status.rechten);

    // The two buffers, the output one starting with the header and the filler bytes.
    Blokbuffer invoer = MaakBlokbuffer();
    Blokbuffer uitvoer = MaakBlokbuffer();
    if (!invoer || !uitvoer) {
        return Faal(dialoog, meldingGeenBuffers, inpakGeenBuffers);
    }
    const std::size_t kopEnVul = ZetKopEnVulbytes(uitvoer.get(), kop, toeval);

    const Perswerk werk{bronBestand.get(), doelBestand.get(), invoer.get(),
                        uitvoer.get(),     kopEnVul,          inpakbron.voor.grootte};
    const std::unique_ptr<Inpakpers> pers = MaakPers(werk, voorVerzending ? 9 : 8, draden);
    Inpaktelling telling;
    if (const int r = Pers(dialoog, *pers, inpakbron, kop, doelBestand, voortgang, telling);
        r != inpakGelukt) {
        return r;
    }
    verslag.bronGrootte = telling.totaalIn;
    verslag.ingepakt = kopEnVul + telling.totaalUit;
    return inpakGelukt;
}

}  // namespace

int InpakkenBestand(Gebruikersdialoog& dialoog, const std::string& bron, const std::string& doel,
                    bool voorVerzending, std::string_view kenmerk, std::string_view stukPatroon,
                    unsigned draden, Inpakverslag* verslag) {
    // The target and the progress window outlive the work: the source, the buffers and the
    // compressor are gone before the wait for "Sluiten", and after a failure the window
    // closes before the unfinished target is removed.
    TijdelijkBestand doelBestand(dialoog, doel);
    Inpakverslag gedaan;
    if (const int r = MetVoortgang([&](std::optional<OpenVoortgang>& voortgang) {
            return PakIn(dialoog, bron, voorVerzending, kenmerk, draden, doelBestand, voortgang,
                         gedaan);
        });
        r != inpakGelukt) {
        return r;
    }
    const int r = KnippenInStukken(dialoog, doel, stukPatroon, &gedaan.stukken);
    if (verslag) {
        *verslag = gedaan;
    }
    return r;
}

}  // namespace zegelaar
