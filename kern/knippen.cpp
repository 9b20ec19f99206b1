// Cutting a packed file into diskette pieces. The packed file itself stays; each piece is a
// plain slice of it, so joining the pieces gives the packed file back.
#include "knippen.h"

#include <algorithm>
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
constexpr const char* meldingOudStukBlijft =
    "Het oude diskettebestand\n%s\nkan niet verwijderd worden.";
constexpr const char* titelKnippen = "Ingepakte Auditfile knippen";

// Writes one piece beside its name and renames it over an earlier piece of that name, so that
// every piece under its own name is whole. Returns 0 or the failure's result, its message shown.
int SchrijfStuk(Gebruikersdialoog& dialoog, const std::string& stuk, const unsigned char* data,
                std::size_t aantal, unsigned rechten) {
    TijdelijkBestand stukBestand(dialoog, stuk);
    if (!stukBestand.Maak()) {
        return Faal(dialoog, VulIn(meldingStukNietGemaakt, stuk), inpakStukNietGemaakt);
    }
    stukBestand.ZetRechten(rechten);
    const bool geschreven = SchrijfAlles(stukBestand.get(), data, aantal);
    return MeldPlaatsing(dialoog, geschreven ? stukBestand.Plaats() : Plaatsing::schrijfFout, stuk,
                         inpakSchrijfFout, inpakNietGeplaatst);
}

// The packed file, open and measured; null when it can't be opened or measured, which is a
// failure: a cut that is skipped without a word leaves the user without pieces.
Bestand OpenTeKnippen(const std::string& pad, Bestandsstatus& status) {
    Bestand ingepakt = OpenOmTeLezen(pad);
    if (!ingepakt || !LeesStatus(ingepakt.get(), status)) {
        return nullptr;
    }
    return ingepakt;
}

// Removes the pieces of an earlier cut from piece `vanaf` on, so that reading pieces in turn
// never goes from a current piece into an old one, and an old set never stands beside a new
// packed file as if it were its own. Only plain files are removed, never the packed file
// itself; a gap, or something else than a plain file, ends the earlier set. Returns the first
// old piece that stays because it can't be looked at or removed; empty when none stays.
std::string RuimOudeStukken(const std::string& pad, std::string_view stukPatroon,
                            std::uint32_t vanaf) {
    if (stukPatroon.find("%d") == std::string_view::npos) {
        return {};
    }
    for (std::uint32_t n = vanaf;; ++n) {
        const std::string stuk = DiskettestukNaam(pad, stukPatroon, n);
        switch (LeesNaamstaat(stuk)) {
            case Naamstaat::niets:
            case Naamstaat::ander:
                return {};
            case Naamstaat::onbekend:
                return stuk;
            case Naamstaat::bestand:
                break;
        }
        Bestandsidentiteit oud;
        Bestandsidentiteit ingepakt;
        if (!LeesIdentiteit(stuk, oud) || !LeesIdentiteit(pad, ingepakt)) {
            return stuk;
        }
        if (oud.apparaat == ingepakt.apparaat && oud.nummer == ingepakt.nummer) {
            return {};
        }
        if (!VerwijderBestand(stuk)) {
            return stuk;
        }
    }
}

// Clears the way for `stukken` new pieces: the old ones from there on go first, so that a piece
// that stays is reported before any new piece could stand beside it. Returns 0 or the failure's
// result, its message shown.
int RuimVoorStukken(Gebruikersdialoog& dialoog, const std::string& pad,
                    std::string_view stukPatroon, std::uint32_t stukken) {
    if (const std::string blijft = RuimOudeStukken(pad, stukPatroon, stukken); !blijft.empty()) {
        return Faal(dialoog, VulIn(meldingOudStukBlijft, blijft), inpakStukNietGemaakt);
    }
    return inpakGelukt;
}

// Copies the packed file piece by piece under one wait cursor, in the progress window that it
// opens in `voortgang`, counting the whole pieces in `gesneden`. Returns 0 or the failure's
// result, its message shown.
int Knip(Gebruikersdialoog& dialoog, std::FILE* ingepakt, const Bestandsstatus& status,
         const std::string& pad, std::string_view stukPatroon,
         std::optional<OpenVoortgang>& voortgang, std::uint32_t& gesneden) {
    Blokbuffer buffer = MaakBlokbuffer();
    if (!buffer) {
        return Faal(dialoog, meldingGeenKopieerbuffer, inpakGeenKopieerbuffer);
    }
    const std::uint64_t grootte = status.grootte;
    voortgang.emplace(dialoog.Voortgang(), titelKnippen, Voortgangsstap::knippen, grootte);
    Wachtcursor wacht(dialoog);
    std::uint64_t gekopieerd = 0;
    for (std::uint32_t n = 0; gekopieerd < grootte; ++n) {
        const std::string stuk = DiskettestukNaam(pad, stukPatroon, n);
        // A piece named like the packed file itself would be deleted before it is read.
        if (ZelfdeBestand(stuk, pad)) {
            return Faal(dialoog, VulIn(meldingStukNietGemaakt, stuk), inpakStukNietGemaakt);
        }
        // Read in full first, so that a packed file that shrank or could not be read on leaves
        // no short piece under a piece's name.
        const std::size_t verwacht =
            static_cast<std::size_t>(std::min<std::uint64_t>(blokGrootte, grootte - gekopieerd));
        if (LeesVol(ingepakt, buffer.get(), verwacht) != verwacht) {
            return Faal(dialoog, VulIn(meldingNietTeLezen, pad), inpakBronNietOpen);
        }
        if (const int r = SchrijfStuk(dialoog, stuk, buffer.get(), verwacht, status.rechten);
            r != 0) {
            return r;
        }
        gekopieerd += verwacht;
        gesneden = n + 1;
        voortgang->ZetPositie(Voortgangspositie(gekopieerd, grootte));
    }
    return inpakGelukt;
}

}  // namespace

namespace {

// The question and the cut, for a packed file larger than one piece. Returns 0 or the failure's
// result, its message shown.
int KnipAlsGevraagd(Gebruikersdialoog& dialoog, const std::string& pad,
                    std::string_view stukPatroon, std::uint32_t& gesneden) {
    Bestandsstatus status;
    const Bestand ingepakt = OpenTeKnippen(pad, status);
    if (!ingepakt) {
        RuimOudeStukken(pad, stukPatroon, 0);
        return Faal(dialoog, VulIn(meldingNietTeLezen, pad), inpakBronNietOpen);
    }
    if (status.grootte <= blokGrootte || !dialoog.VraagJaNee(vraagKnippen)) {
        return RuimVoorStukken(dialoog, pad, stukPatroon, 0);
    }
    const auto stukken =
        static_cast<std::uint32_t>((status.grootte + blokGrootte - 1) / blokGrootte);
    if (const int r = RuimVoorStukken(dialoog, pad, stukPatroon, stukken); r != inpakGelukt) {
        return r;
    }
    // The window outlives the copying: the buffer and the wait cursor are gone before the wait
    // for "Sluiten", and on a failure the window closes after the message.
    const int r = MetVoortgang([&](std::optional<OpenVoortgang>& voortgang) {
        return Knip(dialoog, ingepakt.get(), status, pad, stukPatroon, voortgang, gesneden);
    });
    if (r != inpakGelukt) {
        // The failure is reported; no old piece should follow the whole new ones.
        RuimOudeStukken(pad, stukPatroon, gesneden);
    }
    return r;
}

}  // namespace

int KnippenInStukken(Gebruikersdialoog& dialoog, const std::string& pad,
                     std::string_view stukPatroon, std::uint32_t* gesneden) {
    std::uint32_t nieuw = 0;
    const int r = KnipAlsGevraagd(dialoog, pad, stukPatroon, nieuw);
    if (gesneden) {
        *gesneden = nieuw;
    }
    return r;
}

}  // namespace zegelaar
