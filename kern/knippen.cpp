// Cutting a packed file into diskette pieces. The packed file itself stays; each piece is a
// plain slice of it, so joining the pieces gives the packed file back.
#include "knippen.h"

#include <optional>

#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "blok.h"
#include "falen.h"
#include "resultaatcodes.h"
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

// The packed file, open, when it is larger than one piece and so may be cut; null otherwise.
Bestand OpenTeKnippen(const std::string& pad, std::uint64_t& grootte) {
    if (!BestandBestaat(pad)) {
        return nullptr;
    }
    Bestand ingepakt = OpenOmTeLezen(pad);
    Bestandsstatus status;
    if (!ingepakt || !LeesStatus(ingepakt.get(), status) || status.grootte <= blokGrootte) {
        return nullptr;
    }
    grootte = status.grootte;
    return ingepakt;
}

// Copies the packed file piece by piece under one wait cursor, in the progress window that it
// opens in `voortgang`, counting the whole pieces in `gesneden` when given. Returns 0 or the
// failure's result, its message shown.
int Knip(Gebruikersdialoog& dialoog, std::FILE* ingepakt, std::uint64_t grootte,
         const std::string& pad, std::string_view stukPatroon,
         std::optional<OpenVoortgang>& voortgang, std::uint32_t* gesneden) {
    Blokbuffer buffer = MaakBlokbuffer();
    if (!buffer) {
        return Faal(dialoog, meldingGeenKopieerbuffer, inpakGeenKopieerbuffer);
    }
    voortgang.emplace(dialoog.Voortgang(), titelKnippen, Voortgangsstap::knippen, grootte);
    Wachtcursor wacht(dialoog);
    std::uint64_t gekopieerd = 0;
    for (std::uint32_t n = 0; gekopieerd < grootte; ++n) {
        const std::string stuk = DiskettestukNaam(pad, stukPatroon, n);
        // A piece named like the packed file itself would be deleted before it is read.
        if (ZelfdeBestand(stuk, pad)) {
            return Faal(dialoog, VulIn(meldingStukNietGemaakt, stuk), inpakStukNietGemaakt);
        }
        // Read first, so that a packed file that shrank leaves no empty piece behind.
        const std::size_t aantal = std::fread(buffer.get(), 1, blokGrootte, ingepakt);
        if (aantal == 0) {
            return Faal(dialoog, VulIn(meldingNietTeLezen, pad), inpakBronNietOpen);
        }
        if (const int r = SchrijfStuk(dialoog, stuk, buffer.get(), aantal); r != 0) {
            return r;
        }
        gekopieerd += aantal;
        if (gesneden) {
            *gesneden = n + 1;
        }
        voortgang->ZetPositie(Voortgangspositie(gekopieerd, grootte));
    }
    return inpakGelukt;
}

}  // namespace

int KnippenInStukken(Gebruikersdialoog& dialoog, const std::string& pad,
                     std::string_view stukPatroon, std::uint32_t* gesneden) {
    std::uint64_t grootte = 0;
    const Bestand ingepakt = OpenTeKnippen(pad, grootte);
    if (!ingepakt || !dialoog.VraagJaNee(vraagKnippen)) {
        return inpakGelukt;
    }
    // The window outlives the copying: the buffer and the wait cursor are gone before the wait
    // for "Sluiten", and on a failure the window closes after the message.
    return MetVoortgang([&](std::optional<OpenVoortgang>& voortgang) {
        return Knip(dialoog, ingepakt.get(), grootte, pad, stukPatroon, voortgang, gesneden);
    });
}

}  // namespace zegelaar
