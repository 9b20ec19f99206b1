// The unpack engine. Input comes block by block from the packed file or from its pieces in
// turn; output goes to the target in whole blocks. Input that ends before the zlib stream
// does is reported, never taken for a finished file.
#include "uitpakken.h"

#include <memory>
#include <optional>

#include "auditfileomvang.h"
#include "bestandsnaam.h"
#include "bestandstoegang.h"
#include "blok.h"
#include "falen.h"
#include "ingepaktinvoer.h"
#include "inpakkop.h"
#include "maakinflater.h"
#include "tekst.h"
#include "tijdelijkbestand.h"
#include "zelfdebestand.h"

namespace zegelaar {

namespace {

constexpr const char* foutKopGeweigerd =
    "Het bestand is versleuteld voor verzending naar de Tolvaart\nof het bestand is beschadigd.";
constexpr const char* titelKopGeweigerd = "Uitpakken niet mogelijk";
constexpr const char* meldingDoelNietGemaakt = "Doelbestand kan niet gemaakt worden.";
constexpr const char* meldingDecompressieFout = "Fout bij decompressie";
constexpr const char* titelUitpakken = "Uitpakken Auditfile";

// Before anything is written: is the target the source, may it be replaced (it stays until the
// new audit file takes its name), can the new one be made beside it.
int MaakDoel(Gebruikersdialoog& dialoog, const std::string& bron, std::string_view stukPatroon,
             TijdelijkBestand& doelBestand) {
    const std::string& doel = doelBestand.Doel();
    if (DoelIsBron(bron, doel, stukPatroon)) {
        return Faal(dialoog, VulIn(meldingDoelIsBron, doel), uitpakDoelNietGemaakt);
    }
    if (NaamBezet(doel) && !dialoog.VraagJaNee(VulIn(vraagVervangen, doel))) {
        return Faal(dialoog, meldingAfgebroken, uitpakNietVervangen);
    }
    if (!doelBestand.Maak()) {
        return Faal(dialoog, meldingDoelNietGemaakt, uitpakDoelNietGemaakt);
    }
    return uitpakGelukt;
}

// Writes the last output and gives the audit file its name. Returns 0 or the failure's
// result, its message shown.
int PlaatsDoel(Gebruikersdialoog& dialoog, TijdelijkBestand& doelBestand, const unsigned char* rest,
               std::size_t restLengte) {
    const bool geschreven = SchrijfAlles(doelBestand.get(), rest, restLengte);
    return MeldPlaatsing(dialoog, geschreven ? doelBestand.Plaats() : Plaatsing::schrijfFout,
                         doelBestand.Doel(), uitpakLaatsteSchrijfFout, uitpakNietGeplaatst);
}

// The inflating passes over one packed file's stream: the input window over the blocks of the
// file or its pieces, the output window over one block that goes to the target when full.
class Ontpakker {
  public:
    Ontpakker(Ingepaktinvoer& invoer, Inflatevenster& s, Inflater& inflater, unsigned char* uitvoer,
              TijdelijkBestand& doelBestand, std::uint32_t bronLaag)
        : invoer_(invoer),
          s_(s),
          inflater_(inflater),
          uitvoer_(uitvoer),
          doelBestand_(doelBestand),
          bronLaag_(bronLaag) {
        s_.next_out = uitvoer_;
        s_.avail_out = static_cast<std::uint32_t>(blokGrootte);
    }

    // Inflates until the stream ends. Returns 0 or the failure's result, its message shown.
    int Ontpak(Gebruikersdialoog& dialoog, OpenVoortgang& voortgang) {
        for (;;) {
            if (const int r = Doorgang(dialoog, voortgang); r != uitpakGelukt) {
                return r;
            }
            if (inflate_ == Inflateuitslag::einde) {
                return uitpakGelukt;
            }
            // More to do while input is left, or while a full output block may hold back more.
            if (inflate_ != Inflateuitslag::bezig || (s_.avail_in == 0 && !uitvoerVol_)) {
                // A damaged stream, input that ran out before the stream ended, or a stream
                // that wants a dictionary: the file is not whole, and what was decoded goes
                // with it.
                return Faal(dialoog, meldingDecompressieFout, uitpakDecompressieFout);
            }
        }
    }

    // Writes what the last pass left in the output block and gives the audit file its name.
    int Plaats(Gebruikersdialoog& dialoog) {
        return PlaatsDoel(dialoog, doelBestand_, uitvoer_, blokGrootte - s_.avail_out);
    }

    // All bytes of the audit file: the whole blocks written and what Plaats writes last.
    std::uint64_t Omvang() const { return geschreven_ + (blokGrootte - s_.avail_out); }

  private:
    // One pass under the wait cursor: inflate, refill the input, write a full output block,
    // show the progress.
    int Doorgang(Gebruikersdialoog& dialoog, OpenVoortgang& voortgang) {
        Wachtcursor wacht(dialoog);
        inflate_ = inflater_.Inflate(s_);
        uitvoerVol_ = s_.avail_out == 0;
        // A stream that ended needs no further piece: one left over from an earlier, larger
        // cut belongs to no set, whatever it is.
        if (s_.avail_in == 0 && !invoer_.Einde() && inflate_ != Inflateuitslag::einde) {
            if (const std::string stuk = invoer_.VulAan(s_); !stuk.empty()) {
                return Faal(dialoog, VulIn(meldingStukNietOpen, stuk), uitpakBronNietOpen);
            }
        }
        if (uitvoerVol_ && !LegeUitvoer()) {
            return Faal(dialoog, meldingSchrijfFout, uitpakSchrijfFout);
        }
        const std::uint64_t gedaan = geschreven_ + (blokGrootte - s_.avail_out);
        // A source of 4 GiB or more counts as the smallest size that is not yet passed.
        voortgang.ZetPositie(Voortgangspositie(gedaan, Auditfileomvang(bronLaag_, gedaan)));
        return uitpakGelukt;
    }

    // Writes the full output block and puts the output window back over it.
    bool LegeUitvoer() {
        if (!SchrijfAlles(doelBestand_.get(), uitvoer_, blokGrootte) ||
            !BeginNaarSchijf(doelBestand_.get())) {
            return false;
        }
        geschreven_ += blokGrootte;
        s_.next_out = uitvoer_;
        s_.avail_out = static_cast<std::uint32_t>(blokGrootte);
        return true;
    }

    Ingepaktinvoer& invoer_;
    Inflatevenster& s_;
    Inflater& inflater_;
    unsigned char* uitvoer_;
    TijdelijkBestand& doelBestand_;
    std::uint32_t bronLaag_;        // the low 32 bits of the audit file's size, from the header
    std::uint64_t geschreven_ = 0;  // bytes of whole output blocks already in the target
    Inflateuitslag inflate_ = Inflateuitslag::bezig;  // what the last pass's inflate returned
    bool uitvoerVol_ = false;                         // whether it filled the output block
};

// One unpack's work, from opening the source until the audit file is in place. The source,
// the buffers and the inflater end with it; the progress window that it opens in `voortgang`
// does not. `geschreven` hears the size of an audit file that took its name.
int PakUit(Gebruikersdialoog& dialoog, const std::string& bron, std::string_view kenmerk,
           std::string_view stukPatroon, TijdelijkBestand& doelBestand,
           std::optional<OpenVoortgang>& voortgang, std::uint64_t& geschreven) {
    Bestand bronBestand = OpenOmTeLezen(bron);
    Bestandsstatus bronStatus;
    if (!bronBestand || !LeesStatus(bronBestand.get(), bronStatus)) {
        return Faal(dialoog, meldingBronNietOpen, uitpakBronNietOpen);
    }
    Blokbuffer invoerBuffer = MaakBlokbuffer();
    Blokbuffer uitvoer = MaakBlokbuffer();
    if (!invoerBuffer || !uitvoer) {
        return Faal(dialoog, meldingGeenBuffers, uitpakGeenBuffers);
    }
    const std::string_view patroon = StukpatroonVan(bron, stukPatroon);
    Ingepaktinvoer invoer(bron, patroon, std::move(bronBestand), invoerBuffer.get());
    Inflatevenster s;
    invoer.LeesBlok(s);
    if (!ControleerKop(s.next_in, s.avail_in, kenmerk)) {
        dialoog.ToonFout(foutKopGeweigerd, titelKopGeweigerd);
        return uitpakKopGeweigerd;
    }
    const InpakKop kop = DecodeerKop(s.next_in);
    s.next_in += kopGrootte;
    s.avail_in -= static_cast<std::uint32_t>(kopGrootte);
    if (const int r = MaakDoel(dialoog, bron, patroon, doelBestand); r != uitpakGelukt) {
        return r;
    }
    doelBestand.ZetRechten(bronStatus.rechten);
    const auto bronLaag = static_cast<std::uint32_t>(kop.bronGrootte);
    voortgang.emplace(dialoog.Voortgang(), titelUitpakken, Voortgangsstap::uitpakken,
                      AuditfileomvangVoorIngepakt(bronLaag, bronStatus.grootte));
    const std::unique_ptr<Inflater> inflater = MaakInflater();
    if (!inflater) {
        return Faal(dialoog, meldingInflateInitFout, uitpakInitFout);
    }
    Ontpakker ontpakker(invoer, s, *inflater, uitvoer.get(), doelBestand, bronLaag);
    if (const int r = ontpakker.Ontpak(dialoog, *voortgang); r != uitpakGelukt) {
        return r;
    }
    if (const int r = ontpakker.Plaats(dialoog); r != uitpakGelukt) {
        return r;
    }
    geschreven = ontpakker.Omvang();
    return uitpakGelukt;
}

}  // namespace

int UitpakkenBestand(Gebruikersdialoog& dialoog, const std::string& bron, const std::string& doel,
                     std::string_view kenmerk, std::string_view stukPatroon,
                     std::uint64_t* geschreven) {
    // The target and the progress window outlive the work: the source, the buffers and the
    // inflater are gone before the wait for "Sluiten", and after a failure the window closes
    // before the unfinished target is removed.
    TijdelijkBestand doelBestand(dialoog, doel);
    std::uint64_t omvang = 0;
    const int r = MetVoortgang([&](std::optional<OpenVoortgang>& voortgang) {
        return PakUit(dialoog, bron, kenmerk, stukPatroon, doelBestand, voortgang, omvang);
    });
    if (geschreven) {
        *geschreven = omvang;
    }
    return r;
}

}  // namespace zegelaar
