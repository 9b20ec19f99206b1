// Cutting a packed file into diskette pieces. The packed file itself stays; each piece is a
// plain slice of it, so joining the pieces gives the packed file back.
#include "knippen.h"

#include <optional>

#include "bestandsnaam.h"
#include "blok.h"
#include "falen.h"
#include "inpakken.h"
#include "platform.h"
#include "tekst.h"
#include "tijdelijkbestand.h"

namespace zegelaar {

namespace {

constexpr const char* vraagKnippen =
    "Het ingepakte bestand is groter dan 1,4 MB.\nWilt u dat dit bestand in stukken van 1,4 MB\n"
    "wordt geknipt voor verzending op diskettes?";
constexpr const char* meldingGeenKopieerbuffer = "Onvoldoende geheugen voor kopieerbuffer";
constexpr const char* meldingStukNietGemaakt = "Diskettebestand\n%s\nkan niet gemaakt worden.";
constexpr const char* meldingNietTeLezen =
    "Het ingepakte bestand\n%s\nkan niet verder gelezen worden.";
constexpr const char* titelKnippen = "Ingepakte Auditfile knippen";

// Writes one piece beside its name and renames it over an earlier piece of that name, so that
// every piece under its own name is whole. Returns 0 or the failure's result, its message shown.
int SchrijfStuk(Gebruikersdialoog& dialoog, const std::string& stuk, const unsigned char* data,
                std::size_t aantal) {
    TijdelijkBestand stukBestand(dialoog, stuk);
    if (!stukBestand.Maak()) {
        return Faal(dialoog, VulIn(meldingStukNietGemaakt, stuk), inpakStukNietGemaakt);
    }
    const bool geschreven = SchrijfAlles(stukBestand.get(), data, aantal);
    return MeldPlaatsing(dialoog, geschreven ? stukBestand.Plaats() : Plaatsing::schrijfFout, stuk,
                         inpakSchrijfFout, inpakNietGeplaatst);
}

}  // namespace

int KnippenInStukken(Gebruikersdialoog& dialoog, const std::string& pad,
                     std::string_view stukPatroon) {
    if (!BestandBestaat(pad)) {
        return inpakGelukt;
    }
    Bestand ingepakt = OpenOmTeLezen(pad);
    Bestandsstatus status;
    if (!ingepakt || !LeesStatus(ingepakt.get(), status) || status.grootte <= blokGrootte) {
        return inpakGelukt;
    }
    if (!dialoog.VraagJaNee(vraagKnippen)) {
        return inpakGelukt;
    }
    Blokbuffer buffer = MaakBlokbuffer();
    if (!buffer) {
        dialoog.ToonMelding(meldingGeenKopieerbuffer);
        return inpakGeenKopieerbuffer;
    }

    OpenVoortgang voortgang(dialoog.Voortgang(), titelKnippen);
    std::optional<Wachtcursor> wacht(std::in_place, dialoog);
    std::uint64_t gekopieerd = 0;
    for (std::uint32_t n = 0; gekopieerd < status.grootte; ++n) {
        const std::string stuk = DiskettestukNaam(pad, stukPatroon, n);
        // A piece named like the packed file itself would be deleted before it is read.
        if (ZelfdeBestand(stuk, pad)) {
            dialoog.ToonMelding(VulIn(meldingStukNietGemaakt, stuk));
            return inpakStukNietGemaakt;
        }
        // Read first, so that a packed file that shrank leaves no empty piece behind.
        const std::size_t aantal = std::fread(buffer.get(), 1, blokGrootte, ingepakt.get());
        if (aantal == 0) {
            dialoog.ToonMelding(VulIn(meldingNietTeLezen, pad));
            return inpakBronNietOpen;
        }
        if (const int r = SchrijfStuk(dialoog, stuk, buffer.get(), aantal); r != 0) {
            return r;
        }
        gekopieerd += aantal;
        voortgang.ZetPositie(Voortgangspositie(gekopieerd, status.grootte));
    }
    wacht.reset();
    buffer.reset();
    voortgang.ZetPositie(100);
    voortgang.WachtOpSluiten();
    return inpakGelukt;
}

}  // namespace zegelaar
