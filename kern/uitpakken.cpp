// The unpack engine. Input comes block by block from the packed file or from its pieces in
// turn; output goes to the target in whole blocks. Input that ends before the zlib stream
// does is reported, never taken for a finished file.
#include "uitpakken.h"

#include <zlib.h>

#include <memory>

#include "bestandstoegang.h"
#include "blok.h"
#include "inflater.h"
#include "ingepaktinvoer.h"
#include "inpakkop.h"
#include "tekst.h"
#include "tijdelijkbestand.h"
#include "zelfdebestand.h"

namespace zegelaar {

namespace {

constexpr const char* foutKopGeweigerd =
    "Het bestand is versleuteld voor verzending naar de Tolvaart\nof het bestand is beschadigd.";
constexpr const char* titelKopGeweigerd = "Uitpakken niet mogelijk";
constexpr const char* meldingDoelNietGemaakt = "Doelbestand kan niet gemaakt worden.";
constexpr const char* meldingInitFout = "Interne fout:\nfout bij inflateInit()";
constexpr const char* meldingStukNietOpen = "Diskettebestand\n%s\nkan niet geopend worden.";
constexpr const char* meldingDecompressieFout = "Fout bij decompressie";
constexpr const char* titelUitpakken = "Uitpakken Auditfile";

// The audit file's size for the progress: the header keeps only its low 32 bits, so a source
// of 4 GiB or more counts as the smallest size with those bits that is not yet passed.
std::uint64_t Bronomvang(std::uint32_t laag, std::uint64_t gedaan) {
    std::uint64_t omvang = laag;
    while (omvang < gedaan) {
        omvang += std::uint64_t{1} << 32;
    }
    return omvang;
}

// Before anything is written: is the target the source, may it be replaced (it stays until the
// new audit file takes its name), can the new one be made beside it.
int MaakDoel(Gebruikersdialoog& dialoog, const std::string& bron, std::string_view stukPatroon,
             TijdelijkBestand& doelBestand) {
    const std::string& doel = doelBestand.Doel();
    if (DoelIsBron(bron, doel, stukPatroon)) {
        dialoog.ToonMelding(VulIn(meldingDoelIsBron, doel));
        return uitpakDoelNietGemaakt;
    }
    if (BestandBestaat(doel) && !dialoog.VraagJaNee(VulIn(vraagVervangen, doel))) {
        dialoog.ToonMelding(meldingAfgebroken);
        return uitpakNietVervangen;
    }
    if (!doelBestand.Maak()) {
        dialoog.ToonMelding(meldingDoelNietGemaakt);
        return uitpakDoelNietGemaakt;
    }
    return uitpakGelukt;
}

// Writes the last output and gives the audit file its name. Returns 0 or the failure's
// result, its message shown.
int PlaatsDoel(Gebruikersdialoog& dialoog, TijdelijkBestand& doelBestand, const unsigned char* rest,
               std::size_t restLengte) {
    const bool geschreven = SchrijfAlles(doelBestand.get(), rest, restLengte);
    switch (geschreven ? doelBestand.Plaats() : Plaatsing::schrijfFout) {
        case Plaatsing::gelukt:
            return uitpakGelukt;
        case Plaatsing::schrijfFout:
            dialoog.ToonMelding(meldingSchrijfFout);
            return uitpakLaatsteSchrijfFout;
        case Plaatsing::naamFout:
            break;
    }
    dialoog.ToonMelding(VulIn(meldingNietGeplaatst, doelBestand.Doel()));
    return uitpakNietGeplaatst;
}

}  // namespace

int UitpakkenBestand(Gebruikersdialoog& dialoog, const std::string& bron, const std::string& doel,
                     std::string_view kenmerk, std::string_view stukPatroon) {
    Bestand bronBestand = OpenOmTeLezen(bron);
    if (!bronBestand) {
        dialoog.ToonMelding(meldingBronNietOpen);
        return uitpakBronNietOpen;
    }
    const bool stukModus = !bron.empty() && bron.back() == '0' && !stukPatroon.empty();
    Blokbuffer invoerBuffer = MaakBlokbuffer();
    Blokbuffer uitvoer = MaakBlokbuffer();
    if (!invoerBuffer || !uitvoer) {
        dialoog.ToonMelding(meldingGeenBuffers);
        return uitpakGeenBuffers;
    }
    Inflatevenster s;
    s.next_out = uitvoer.get();
    s.avail_out = static_cast<uInt>(blokGrootte);
    const std::string_view patroon = stukModus ? stukPatroon : std::string_view{};
    Ingepaktinvoer invoer(bron, patroon, std::move(bronBestand), invoerBuffer.get());
    invoer.LeesBlok(s);

    if (!ControleerKop(s.next_in, s.avail_in, kenmerk)) {
        dialoog.ToonFout(foutKopGeweigerd, titelKopGeweigerd);
        return uitpakKopGeweigerd;
    }
    const InpakKop kop = DecodeerKop(s.next_in);

    TijdelijkBestand doelBestand(dialoog, doel);
    if (const int r = MaakDoel(dialoog, bron, patroon, doelBestand); r != 0) {
        return r;
    }
    s.next_in += kopGrootte;
    s.avail_in -= static_cast<uInt>(kopGrootte);
    OpenVoortgang voortgang(dialoog.Voortgang(), titelUitpakken);
    std::unique_ptr<Inflater> inflater = MaakInflater();
    if (!inflater) {
        dialoog.ToonMelding(meldingInitFout);
        return uitpakInitFout;
    }

    std::uint64_t geschreven = 0;  // bytes of whole output blocks already in the target
    for (;;) {
        int r;
        bool uitvoerVol;
        {
            Wachtcursor wacht(dialoog);
            r = inflater->Inflate(s);
            uitvoerVol = s.avail_out == 0;
            // A stream that ended needs no further piece: one left over from an earlier,
            // larger cut belongs to no set, whatever it is.
            if (s.avail_in == 0 && !invoer.Einde() && r != Z_STREAM_END) {
                if (const std::string stuk = invoer.VulAan(s); !stuk.empty()) {
                    dialoog.ToonMelding(VulIn(meldingStukNietOpen, stuk));
                    return uitpakBronNietOpen;
                }
            }
            if (uitvoerVol) {
                if (!SchrijfAlles(doelBestand.get(), uitvoer.get(), blokGrootte)) {
                    dialoog.ToonMelding(meldingSchrijfFout);
                    return uitpakSchrijfFout;
                }
                geschreven += blokGrootte;
                s.next_out = uitvoer.get();
                s.avail_out = static_cast<uInt>(blokGrootte);
            }
            const std::uint64_t gedaan = geschreven + (blokGrootte - s.avail_out);
            voortgang.ZetPositie(Voortgangspositie(
                gedaan, Bronomvang(static_cast<std::uint32_t>(kop.bronGrootte), gedaan)));
        }
        if (r == Z_STREAM_END) {
            break;
        }
        // More to do while input is left, or while a full output block may hold back more.
        if (r == Z_OK && (s.avail_in != 0 || uitvoerVol)) {
            continue;
        }
        // A damaged stream, input that ran out before the stream ended, or a stream that wants
        // a dictionary: the file is not whole, and what was decoded goes with it.
        dialoog.ToonMelding(meldingDecompressieFout);
        return uitpakDecompressieFout;
    }
    if (const int r = PlaatsDoel(dialoog, doelBestand, uitvoer.get(), blokGrootte - s.avail_out);
        r != 0) {
        return r;
    }
    voortgang.ZetPositie(100);
    inflater.reset();
    invoer.Sluit();
    invoerBuffer.reset();
    uitvoer.reset();
    voortgang.WachtOpSluiten();
    return uitpakGelukt;
}

}  // namespace zegelaar
