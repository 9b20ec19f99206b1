// Small made-up audit files in every version and with the quirks and faults real exports show,
// for the tables of the content reader's tests. The same options give the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace zegelaar::gereedschap {

enum class Proefversie { xaf31, xaf32, xaf321, xaf40, xaf40kort, xaf2, onbekend };

// What goes wrong in the file; each fault alone.
enum class Proeffout {
    geen,
    scheveBoeking,      // one transaction's credit line is lower than its debit
    verkeerdTotaal,     // the declared total debit is not the lines' sum
    ontbrekendeRegel,   // a line is left out but counted in the declared count and totals
    dubbeleRekening,    // a ledger account is defined twice
    slechtBedrag,       // an amount written with a decimal comma
    afgekapt,           // the file stops halfway
    buitenBoekjaar,     // a transaction dated after the year's end
    onbekendeRekening,  // a line on an account the ledger lacks
    openingScheef,      // the opening balance does not balance
};

struct Proefopties {
    Proefversie versie = Proefversie::xaf32;
    bool byteVolgordeTeken = false;
    bool crlf = false;
    // "" writes no XML declaration; "UTF-8", "ISO-8859-1" and "windows-1252" encode the
    // company's name accordingly.
    std::string codering = "UTF-8";
    std::string bedrijfsnaam = "Houtvast Installatietechniek B.V.";
    bool commentaarVooraf = false;
    bool totalenNaDagboeken = false;
    bool kopVeldenDoorElkaar = false;
    bool zonderValutaEnVersie = false;  // no curCode, no softwareVersion, empty taxRegIdent
    bool openingZonderSoort = false;    // opening balance lines without amntTp
    Proeffout fout = Proeffout::geen;
};

// The bytes of the file.
std::string MaakProefauditfile(const Proefopties& opties);

// The first line of a classic audit file for the same company and year, and two entries.
std::string MaakKlassiekeProef();

}  // namespace zegelaar::gereedschap
