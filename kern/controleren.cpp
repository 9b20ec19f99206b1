// Checking a packed file: the same reading as the unpacker's, with nothing written, and a
// sentence for each way the file differs from what the packer writes.
#include "controleren.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "blok.h"
#include "ingepaktinvoer.h"
#include "kopoordeel.h"
#include "maakinflater.h"
#include "tekst.h"

namespace zegelaar {

namespace {

// The sentence for a stream that did not end; a stream the inflater had no memory for is
// told as a damaged one.
std::string StroomFout(Inflateuitslag r) {
    switch (r) {
        case Inflateuitslag::woordenboek:
            return "De zlib-stroom vraagt om een woordenboek; zo'n stroom schrijft Zegelaar "
                   "nooit.";
        case Inflateuitslag::bezig:
        case Inflateuitslag::geenVoortgang:
            return "De zlib-stroom houdt op voordat hij af is: het bestand is afgekapt of er "
                   "ontbreekt een stuk.";
        case Inflateuitslag::controlegetalFout:
            return "Het controlegetal aan het eind van de zlib-stroom klopt niet met de "
                   "uitgepakte gegevens.";
        default:
            return "De zlib-stroom is beschadigd.";
    }
}

// Skips the filler bytes and inflates the stream to its end or its first fault, adding to
// `gelezen` the input read after the header and counting the output. Returns inflate's last
// result, or nothing when a piece can't be opened or no output buffer had (its sentence added).
std::optional<Inflateuitslag> InflateerStroom(Ingepaktinvoer& invoer, Inflater& inflater,
                                              Inflatevenster& s, Controleverslag& verslag,
                                              OpenVoortgang* voortgang,
                                              const Uitvoerontvanger& bijUitvoer,
                                              std::uint64_t& gelezen, std::uint64_t totaal) {
    std::uint32_t vul = static_cast<std::uint32_t>(verslag.kop.aantalVulbytes);
    Blokbuffer uitvoer = MaakBlokbuffer();
    if (!uitvoer) {
        verslag.fouten.push_back(meldingGeenBuffers);
        return std::nullopt;
    }
    Inflateuitslag r = Inflateuitslag::bezig;
    for (;;) {
        const std::uint32_t overslaan = std::min(vul, s.avail_in);
        s.next_in += overslaan;
        s.avail_in -= overslaan;
        vul -= overslaan;
        if (vul == 0) {
            s.next_out = uitvoer.get();
            s.avail_out = static_cast<std::uint32_t>(blokGrootte);
            r = inflater.Inflate(s);
            verslag.uitgepakt += blokGrootte - s.avail_out;
            if (bijUitvoer && s.avail_out != blokGrootte) {
                bijUitvoer(
                    std::span<const unsigned char>(uitvoer.get(), blokGrootte - s.avail_out));
            }
            if (r != Inflateuitslag::bezig) {
                return r;
            }
        }
        if (s.avail_in == 0) {
            if (invoer.Einde()) {
                if (vul != 0 || s.avail_out != 0) {
                    return r;
                }
                continue;  // a full output block may hold back more
            }
            if (const std::string stuk = invoer.VulAan(s); !stuk.empty()) {
                verslag.fouten.push_back(VulIn(meldingStukNietOpen, stuk));
                return std::nullopt;
            }
            gelezen += s.avail_in;
            if (voortgang) {
                voortgang->ZetPositie(Voortgangspositie(kopGrootte + gelezen, totaal));
            }
        }
    }
}

// What the stream's end `r` leaves to count: the pieces, the Adler-32, the packed bytes, and a
// sentence for a stream that did not end or for bytes behind it.
void TelStroom(Ingepaktinvoer& invoer, const Inflater& inflater, Inflatevenster& s,
               Inflateuitslag r, std::uint64_t gelezen, Controleverslag& verslag) {
    // Bytes behind the stream, in the file in hand only: a later piece may be left over from
    // an earlier, larger cut and belongs to no set.
    std::uint64_t rest = s.avail_in;
    while (r == Inflateuitslag::einde && !invoer.Einde()) {
        invoer.LeesBlok(s);
        rest += s.avail_in;
    }
    verslag.stukken = invoer.Stukken();
    if (r == Inflateuitslag::einde) {
        verslag.adler = inflater.Controlegetal();
    }
    verslag.ingepakt = gelezen - rest - static_cast<std::uint32_t>(verslag.kop.aantalVulbytes);
    if (r != Inflateuitslag::einde) {
        verslag.fouten.push_back(StroomFout(r));
    } else if (rest != 0) {
        verslag.fouten.push_back("Na het einde van de zlib-stroom volgen nog " +
                                 std::to_string(rest) + " bytes.");
    }
}

// Skips the filler bytes, inflates the stream to its end and counts what it read and wrote,
// showing it in `venster` when there is one.
void Inflateer(Ingepaktinvoer& invoer, Inflater& inflater, Inflatevenster& s,
               Controleverslag& verslag, Voortgangsvenster* venster,
               const Uitvoerontvanger& bijUitvoer, std::uint64_t bestandsgrootte) {
    // A first piece holds only part of what its header promises; a whole file holds it all.
    const std::uint64_t totaal = std::max(bestandsgrootte, BeloofdeOmvang(verslag.kop));
    std::optional<OpenVoortgang> voortgang;
    if (venster) {
        voortgang.emplace(*venster, titelControleren, Voortgangsstap::controleren, totaal);
    }
    std::uint64_t gelezen = s.avail_in;  // input bytes after the header
    if (const std::optional<Inflateuitslag> r =
            InflateerStroom(invoer, inflater, s, verslag, voortgang ? &*voortgang : nullptr,
                            bijUitvoer, gelezen, totaal)) {
        TelStroom(invoer, inflater, s, *r, gelezen, verslag);
    }
}

// Reads the header at the input window's start and moves the window behind it; false, with
// the sentence added, when the file is too short for one or names filler Zegelaar never writes.
bool LeesKop(Inflatevenster& s, Controleverslag& verslag) {
    if (s.avail_in < kopGrootte) {
        verslag.fouten.push_back("Het bestand is korter dan de kop van 76 bytes.");
        return false;
    }
    verslag.kop = DecodeerKop(s.next_in);
    verslag.kopGelezen = true;
    if (verslag.kop.aantalVulbytes != 0 && verslag.kop.aantalVulbytes != vulbytesVoorVerzending) {
        verslag.fouten.push_back("De kop noemt " + std::to_string(verslag.kop.aantalVulbytes) +
                                 " vulbytes; Zegelaar schrijft er 0 of 5.");
        return false;
    }
    s.next_in += kopGrootte;
    s.avail_in -= static_cast<std::uint32_t>(kopGrootte);
    return true;
}

void VergelijkMetKop(Controleverslag& verslag) {
    const InpakKop& kop = verslag.kop;
    if (kop.adler32 != verslag.adler) {
        verslag.fouten.push_back("Het controlegetal in de kop (" + Hex(kop.adler32) +
                                 ") wijkt af van dat van de uitgepakte gegevens (" +
                                 Hex(verslag.adler) + ").");
    }
    if (kop.totaalIn != static_cast<std::uint32_t>(verslag.uitgepakt)) {
        verslag.fouten.push_back("De kop noemt " + std::to_string(kop.totaalIn) +
                                 " uitgepakte bytes (totaalIn); de stroom geeft er " +
                                 std::to_string(verslag.uitgepakt) + ".");
    }
    if (kop.totaalUit != static_cast<std::uint32_t>(verslag.ingepakt)) {
        verslag.fouten.push_back("De kop noemt " + std::to_string(kop.totaalUit) +
                                 " ingepakte bytes (totaalUit); de stroom telt er " +
                                 std::to_string(verslag.ingepakt) + ".");
    }
}

}  // namespace

Controleverslag ControleerIngepakt(const std::string& pad, Voortgangsvenster* voortgang,
                                   const Uitvoerontvanger& bijUitvoer) {
    Controleverslag verslag;
    Bestand bestand = OpenOmTeLezen(pad);
    Blokbuffer invoerBuffer = MaakBlokbuffer();
    if (!bestand || !invoerBuffer) {
        verslag.fouten.push_back(bestand ? meldingGeenBuffers
                                         : "Het bestand kan niet geopend worden om te lezen.");
        return verslag;
    }
    Bestandsstatus status;
    if (!LeesStatus(bestand.get(), status)) {
        status.grootte = 0;
    }
    const IngepaktGevonden gevonden = ZoekSoortVanIngepakt(pad);
    Ingepaktinvoer invoer(pad, StukpatroonVan(pad, gevonden), std::move(bestand),
                          invoerBuffer.get());
    Inflatevenster s;
    invoer.LeesBlok(s);
    verslag.stukken = 1;
    if (!LeesKop(s, verslag)) {
        return verslag;
    }
    const std::unique_ptr<Inflater> inflater = MaakInflater();
    if (!inflater) {
        verslag.fouten.push_back(meldingInflateInitFout);
        return verslag;
    }
    Inflateer(invoer, *inflater, s, verslag, voortgang, bijUitvoer, status.grootte);
    if (verslag.fouten.empty()) {
        VergelijkMetKop(verslag);
    }
    return verslag;
}

}  // namespace zegelaar
