// Writing the small audit files: a header, a company with its ledger and relations, an opening
// balance and two journals' worth of transactions, with the declared totals worked out from the
// lines as written (so a fault in a line shows as the exporter would have left it).
#include "proefauditfile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zegelaar::gereedschap {

namespace {

// One transaction line: rekening and bedrag go into the file as text, while centen feeds the
// declared totals, so the two can differ on purpose, as "250" written for 25000 cents.
struct Proefregel {
    std::string_view rekening;
    std::string_view bedrag;  // as written
    std::int64_t centen;      // for the declared totals
    char soort;
};

struct Proefboeking {
    std::string_view dagboek;
    std::string_view nr;
    std::string_view datum;
    std::vector<Proefregel> regels;
};

// xaf2 gets no namespace, and MaakProefauditfile then writes the root without an xmlns attribute.
std::string_view Naamruimte(Proefversie v) {
    switch (v) {
        case Proefversie::xaf31:
            return "http://www.auditfiles.nl/XAF/3.1";
        case Proefversie::xaf32:
            return "http://www.auditfiles.nl/XAF/3.2";
        case Proefversie::xaf321:
            return "http://www.auditfiles.nl/XmlAuditfileFinancieel3.2.1";
        case Proefversie::xaf40:
            return "http://www.auditfiles.nl/XmlauditfileXAF_4.0";
        case Proefversie::xaf40kort:
            return "http://www.auditfiles.nl/XAF/4.0";
        case Proefversie::onbekend:
            return "urn:voorbeeld:loonaangifte";
        case Proefversie::xaf2:
            return "";
    }
    return "";
}

// UTF-8 text in the single-byte encodings the options name; only the characters used here.
std::string Codeer(std::string_view utf8, std::string_view codering) {
    // Any other encoding, or none, keeps the UTF-8 bytes unchanged.
    if (codering != "ISO-8859-1" && codering != "windows-1252") {
        return std::string(utf8);
    }
    std::string uit;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            uit += static_cast<char>(b);
        } else if (b == 0xc3 && i + 1 < utf8.size()) {
            // A 0xc3 lead byte and its continuation become one byte by adding 0x40 to the
            // continuation: 0xc3 0xa9 gives 0xe9.
            uit += static_cast<char>(0x40 + static_cast<unsigned char>(utf8[++i]));
        } else if (b == 0xe2 && i + 2 < utf8.size() && utf8.substr(i, 3) == "\xe2\x80\x98") {
            // Two fixed three-byte sequences map to single bytes; non-ASCII bytes matching none of
            // these branches are not written.
            uit += '\x91';
            i += 2;
        } else if (b == 0xe2 && i + 2 < utf8.size() && utf8.substr(i, 3) == "\xe2\x80\x99") {
            uit += '\x92';
            i += 2;
        }
    }
    return uit;
}

// The value is inserted as given, without escaping, so it must already be valid XML text.
std::string Veld(std::string_view naam, std::string_view waarde) {
    std::string veld;
    veld.append("<").append(naam).append(">").append(waarde);
    return veld.append("</").append(naam).append(">\n");
}

// Formats cents with two decimals: 12100 gives "121.00" and 25005 gives 250, ".", "0" and "5",
// that is "250.05".
std::string Centen(std::int64_t c) {
    std::string t = std::to_string(c / 100) + ".";
    const std::int64_t rest = c % 100;
    return t + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Three balanced transactions, two in journal VK and one in BNK; each fault below alters only the
// lines or date it names.
std::vector<Proefboeking> Boekingen(Proeffout fout) {
    std::vector<Proefboeking> b{
        {"VK", "1", "2025-03-14", {{"1300", "121.00", 12100, 'D'}, {"8000", "121.00", 12100, 'C'}}},
        {"VK", "2", "2025-06-30", {{"1300", "250", 25000, 'D'}, {"8000", "250.00", 25000, 'C'}}},
        {"BNK",
         "3",
         "2025-07-01",
         {{"1100", "371.00", 37100, 'D'}, {"1300", "371.00", 37100, 'C'}}},
    };
    switch (fout) {
        case Proeffout::scheveBoeking:
            // The credit becomes 240.00 against a 250 debit, so transaction 2 no longer balances
            // and the totals differ by 10.00.
            b[1].regels[1] = {"8000", "240.00", 24000, 'C'};
            break;
        // Only the written amounts change; the cents stay, so the declared totals still match the
        // small values.
        case Proeffout::teGroteBedragen:
            b[2].regels[0].bedrag = "90000000000000000.00";
            b[2].regels[1].bedrag = "90000000000000000.00";
            b[1].regels[0].bedrag = "90000000000000000.00";
            b[1].regels[1].bedrag = "90000000000000000.00";
            break;
        case Proeffout::slechtBedrag:
            // A comma as decimal separator, in the written amount only.
            b[0].regels[0].bedrag = "121,00";
            break;
        case Proeffout::buitenBoekjaar:
            // Dated after the endDate 2025-12-31 that Kop writes.
            b[2].datum = "2026-01-02";
            break;
        case Proeffout::onbekendeRekening:
            // An account missing from the ledger list that Bedrijf writes.
            b[2].regels[0].rekening = "1199";
            break;
        default:
            break;
    }
    return b;
}

std::string Transacties(const Proefopties& o) {
    const std::vector<Proefboeking> boekingen = Boekingen(o.fout);
    // Line count and totals are taken from every line's cents, including a line left unwritten
    // below.
    std::uint64_t regels = 0;
    std::int64_t debet = 0;
    std::int64_t credit = 0;
    std::string dagboeken;
    std::string_view open;
    for (std::size_t i = 0; i < boekingen.size(); ++i) {
        const Proefboeking& t = boekingen[i];
        // A journal is opened on each change of dagboek, so transactions of one journal must be
        // adjacent, as in Boekingen.
        if (t.dagboek != open) {
            dagboeken += open.empty() ? "" : "</journal>\n";
            dagboeken += "<journal>\n" + Veld("jrnID", t.dagboek) + Veld("desc", "Dagboek") +
                         Veld("jrnTp", t.dagboek == "VK" ? "S" : "B");
            open = t.dagboek;
        }
        dagboeken += "<transaction>\n" + Veld("nr", t.nr) + Veld("desc", "Boeking") +
                     Veld("periodNumber", "1") + Veld("trDt", t.datum);
        for (std::size_t r = 0; r < t.regels.size(); ++r) {
            const Proefregel& l = t.regels[r];
            ++regels;
            (l.soort == 'D' ? debet : credit) += l.centen;
            // This is the third transaction's credit line.
            if (o.fout == Proeffout::ontbrekendeRegel && i == 2 && r == 1) {
                continue;  // counted above, as the exporter did, but not written
            }
            dagboeken += "<trLine>\n" + Veld("nr", std::to_string(r + 1)) +
                         Veld("accID", l.rekening) + Veld("docRef", "F2025") +
                         Veld("effDate", t.datum) + Veld("desc", "Regel") + Veld("amnt", l.bedrag) +
                         Veld("amntTp", std::string(1, l.soort)) + "</trLine>\n";
        }
        dagboeken += "</transaction>\n";
    }
    dagboeken += "</journal>\n";
    if (o.fout == Proeffout::verkeerdTotaal) {
        // One euro more on the debit side: 12100 + 25000 + 37100 = 74200 cents normally gives
        // 742.00 on both sides, here totalDebit becomes 743.00.
        debet += 100;
    }
    const std::string totalen = Veld("linesCount", std::to_string(regels)) +
                                Veld("totalDebit", Centen(debet)) +
                                Veld("totalCredit", Centen(credit));
    // totalenNaDagboeken puts the totals after the journals instead of before them.
    return "<transactions>\n" + (o.totalenNaDagboeken ? dagboeken + totalen : totalen + dagboeken) +
           "</transactions>\n";
}

std::string Kop(const Proefopties& o) {
    std::vector<std::string> velden{Veld("fiscalYear", "2025"), Veld("startDate", "2025-01-01"),
                                    Veld("endDate", "2025-12-31")};
    if (!o.zonderValutaEnVersie) {
        velden.push_back(Veld("curCode", "EUR"));
    }
    velden.push_back(Veld("dateCreated", "2026-01-16"));
    velden.push_back(Veld("softwareDesc", "Boekhouder Online"));
    if (!o.zonderValutaEnVersie) {
        velden.push_back(Veld("softwareVersion", "7.4.2"));
    }
    if (o.versie == Proefversie::xaf40 || o.versie == Proefversie::xaf40kort) {
        velden.push_back(Veld("RGSVersion", "3.7"));
    }
    if (o.versie == Proefversie::xaf2) {
        // The version field goes before all others for xaf2.
        velden.insert(velden.begin(), Veld("auditfileVersion", "CLAIR2.00.00"));
    }
    // With the seven default fields of a 3.x header, fiscalYear and softwareVersion trade places,
    // and so do startDate and softwareDesc.
    if (o.kopVeldenDoorElkaar) {
        std::swap(velden.front(), velden.back());
        std::swap(velden[1], velden[velden.size() - 2]);
    }
    std::string kop = "<header>\n";
    for (const std::string& v : velden) {
        kop += v;
    }
    return kop + "</header>\n";
}

std::string Bedrijf(const Proefopties& o) {
    // Both 4.0 variants write Commercenr where the others write companyIdent.
    const bool vier = o.versie == Proefversie::xaf40 || o.versie == Proefversie::xaf40kort;
    std::string b = "<company>\n" + Veld(vier ? "Commercenr" : "companyIdent", "30123456") +
                    Veld("companyName", Codeer(o.bedrijfsnaam, o.codering)) +
                    Veld("taxRegistrationCountry", "NL") +
                    Veld("taxRegIdent", o.zonderValutaEnVersie ? "" : "NL812345678B01");
    b += "<streetAddress>\n" + Veld("streetname", "Ambachtsweg") + Veld("city", "Amersfoort") +
         "</streetAddress>\n";
    b += "<customersSuppliers>\n";
    std::vector<std::string_view> relaties{"D10001", "D10002"};
    if (o.fout == Proeffout::dubbeleRelatie) {
        relaties.push_back("D10001");
    }
    for (const std::string_view id : relaties) {
        b += "<customerSupplier>\n" + Veld("custSupID", id) + Veld("custSupName", "Klant") +
             "</customerSupplier>\n";
    }
    b += "</customersSuppliers>\n<generalLedger>\n";
    std::vector<std::string_view> rekeningen{"0100", "1100", "1300", "8000"};
    if (o.fout == Proeffout::dubbeleRekening) {
        rekeningen.push_back("1300");
    }
    for (const std::string_view id : rekeningen) {
        b += "<ledgerAccount>\n" + Veld("accID", id) + Veld("accDesc", "Rekening") +
             Veld("accTp", "B") + "</ledgerAccount>\n";
    }
    b += "</generalLedger>\n";
    const bool scheef = o.fout == Proeffout::openingScheef;
    b += "<openingBalance>\n" + Veld("opBalDate", "2025-01-01") + Veld("linesCount", "2") +
         Veld("totalDebit", "5000.00") + Veld("totalCredit", "5000.00");
    b += "<obLine>\n" + Veld("nr", "1") + Veld("accID", "0100") + Veld("amnt", "5000.00") +
         (o.openingZonderSoort ? "" : Veld("amntTp", "D")) + "</obLine>\n";
    b += "<obLine>\n" + Veld("nr", "2") + Veld("accID", "1100") +
         Veld("amnt", scheef ? "4900.00" : "5000.00") +
         (o.openingZonderSoort ? "" : Veld("amntTp", "C")) + "</obLine>\n";
    b += "</openingBalance>\n";
    return b + Transacties(o) + "</company>\n";
}

}  // namespace

// The declaration is written only when codering is set; the company name is recoded to that same
// encoding in Bedrijf.
std::string MaakProefauditfile(const Proefopties& o) {
    // The three bytes of a UTF-8 byte order mark, only when the option asks for one.
    std::string xml = o.byteVolgordeTeken ? "\xef\xbb\xbf" : "";
    if (!o.codering.empty()) {
        xml += "<?xml version=\"1.0\" encoding=\"" + o.codering + "\"?>\n";
    }
    if (o.commentaarVooraf) {
        xml += "<!-- uitgevoerd door Boekhouder Online -->\n";
    }
    const std::string_view naamruimte = Naamruimte(o.versie);
    const std::string wortel = o.versie == Proefversie::onbekend ? "loonaangifte" : "auditfile";
    xml += "<" + wortel;
    xml +=
        naamruimte.empty() ? std::string(">\n") : " xmlns=\"" + std::string(naamruimte) + "\">\n";
    xml += Kop(o) + Bedrijf(o) + "</" + wortel + ">\n";
    if (o.fout == Proeffout::afgekapt) {
        // Keeping the first two thirds of the bytes drops the closing tags at the end of the
        // document.
        xml.resize(xml.size() * 2 / 3);
    }
    // The conversion runs after the cut, so a cut document also gets CRLF.
    if (o.crlf) {
        std::string metCr;
        for (const char c : xml) {
            metCr += c == '\n' ? "\r\n" : std::string(1, c);
        }
        return metCr;
    }
    return xml;
}

// Builds a fixed-width record: each field is cut or padded with spaces to its width, and each line
// ends in CRLF.
std::string MaakKlassiekeProef() {
    const auto kolom = [](std::string_view tekst, std::size_t breedte) {
        std::string t(tekst.substr(0, breedte));
        t.resize(breedte, ' ');
        return t;
    };
    std::string regel = kolom("CLAIR1.00.00", 12) + kolom("Boekhouder Klassiek 2.1", 50) +
                        kolom("ADM01", 20) + kolom("2025", 15) + kolom("NL812345678B01", 15) +
                        kolom("Caf\xe9 \xc9\xe9n B.V.", 50) + kolom("", 60) +
                        kolom("0000000002", 10) + kolom("16-01-2026", 10) +
                        kolom("0000000000121.00", 16) + kolom("0000000000121.00", 16);
    // A second record of one 20-character field.
    return regel + "\r\n" + kolom("1300", 20) + "\r\n";
}

}  // namespace zegelaar::gereedschap
