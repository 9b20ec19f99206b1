// Naming rules for audit files, packed files and diskette pieces.
#include "bestandsnaam.h"

#include "bestandstoegang.h"

namespace zegelaar {

// The folder and the drive come from the file layer's one rule for where a name begins, so that
// a character that separates nothing on this platform stays part of the name.
Paddelen SplitsPad(const std::string& pad) {
    Paddelen delen;
    const std::size_t naSlash = NaamBegin(pad);
    std::size_t begin = 0;
    // A drive is split off only when the name starts at the third byte or later and the second
    // byte is a colon: "C:\x\a.adf" gives drive "C:", folder "\x\", name "a", extension ".adf".
    if (naSlash >= 2 && pad[1] == ':') {
        delen.drive = pad.substr(0, 2);
        begin = 2;
    }
    std::size_t laatstePunt = std::string::npos;
    for (std::size_t i = naSlash; i < pad.size(); ++i) {
        // A lead byte in the final position has no trailing byte and is checked as a plain byte.
        if (IsDubbelbyteVoorloper(pad[i]) && i + 1 < pad.size()) {
            ++i;  // the trailing byte is never a dot
            continue;
        }
        if (pad[i] == '.') {
            laatstePunt = i;
        }
    }
    delen.map = pad.substr(begin, naSlash - begin);
    // Only the last dot counts: "a.b.xaf" gives name "a.b" and extension ".xaf"; without a dot the
    // whole rest is the name and the extension stays empty.
    if (laatstePunt != std::string::npos && laatstePunt >= naSlash) {
        delen.naam = pad.substr(naSlash, laatstePunt - naSlash);
        delen.extensie = pad.substr(laatstePunt);
    } else {
        delen.naam = pad.substr(naSlash);
    }
    return delen;
}

std::string MaakPad(const std::string& drive, const std::string& map, const std::string& naam,
                    const std::string& extensie) {
    std::string pad;
    if (!drive.empty()) {
        // Only the drive's first byte is used; the colon is always written again.
        pad += drive[0];
        pad += ':';
    }
    if (!map.empty()) {
        pad += map;
        // A separator is added only when the folder does not already end where a name would begin,
        // so "\x\" is not doubled.
        if (NaamBegin(map) != map.size()) {
            pad += Mapscheiding();
        }
    }
    pad += naam;
    if (!extensie.empty()) {
        if (extensie[0] != '.') {
            pad += '.';
        }
        pad += extensie;
    }
    return pad;
}

std::string VervangExtensie(const std::string& pad, const std::string& extensie) {
    const Paddelen delen = SplitsPad(pad);
    return MaakPad(delen.drive, delen.map, delen.naam, extensie);
}

std::string KleineLetters(std::string tekst) {
    for (char& c : tekst) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return tekst;
}

const Auditfilesoort* ZoekSoortVanBron(const std::string& pad) {
    // Lower-cased first, so ".ADF" matches ".adf"; stock never matches because it is not
    // processable.
    const std::string extensie = KleineLetters(SplitsPad(pad).extensie);
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        if (IsVerwerkbaar(*soort) && extensie == soort->bronExtensie) {
            return soort;
        }
    }
    return nullptr;
}

IngepaktGevonden ZoekSoortVanIngepakt(const std::string& pad) {
    const std::string extensie = KleineLetters(SplitsPad(pad).extensie);
    // Rows are tried in table order, and each row checks its packed extension before its
    // first-piece extension.
    for (const Auditfilesoort* soort : Auditfilesoorten) {
        if (extensie == soort->ingepakteExtensie) {
            return {soort, false};
        }
        if (extensie == soort->eersteStukExtensie) {
            return {soort, true};
        }
    }
    return {};
}

std::string_view StukpatroonVan(const std::string& pad, std::string_view stukPatroon) {
    if (pad.empty() || pad.back() != '0') {
        return {};
    }
    return stukPatroon;
}

std::string_view StukpatroonVan(const std::string& pad, const IngepaktGevonden& gevonden) {
    return gevonden.eersteStuk ? StukpatroonVan(pad, gevonden.soort->stukPatroon)
                               : std::string_view{};
}

std::string PblRegel(const std::string& pad, bool voorVerzending) {
    if (pad.empty()) {
        return pad;
    }
    static constexpr std::string_view merk = ".pbl.";
    std::string huidig = pad;
    // Runs until a pass finds nothing, because removing one mark can form another: "a.pbl.pbl.xfc"
    // becomes "a.pbl.xfc" and then "a.xfc".
    for (;;) {
        std::string volgend;
        bool gevonden = false;
        std::size_t i = 0;
        while (i < huidig.size()) {
            if (huidig.compare(i, merk.size(), merk) == 0) {
                volgend += '.';
                i += merk.size();
                gevonden = true;
            } else {
                volgend += huidig[i++];
            }
        }
        huidig = std::move(volgend);
        if (!gevonden) {
            break;
        }
    }
    if (voorVerzending) {
        return huidig;
    }
    const Paddelen delen = SplitsPad(huidig);
    // Not for sending: "a.xfc" becomes "a.pbl.xfc".
    return MaakPad(delen.drive, delen.map, delen.naam + ".pbl", delen.extensie);
}

std::string DiskettestukNaam(const std::string& pad, std::string_view stukPatroon,
                             std::uint32_t n) {
    // The pattern holds exactly one %d; format it by hand so no buffer limits the result.
    std::string extensie;
    // The first "%d" becomes n in decimal, so ".xs%d" with n 12 gives ".xs12"; a pattern without
    // "%d" is used whole.
    const std::size_t plek = stukPatroon.find("%d");
    if (plek == std::string_view::npos) {
        extensie = stukPatroon;
    } else {
        extensie = std::string(stukPatroon.substr(0, plek)) + std::to_string(n) +
                   std::string(stukPatroon.substr(plek + 2));
    }
    const Paddelen delen = SplitsPad(pad);
    // Drive, folder and name stay the same; only the extension is replaced by the piece's.
    return MaakPad(delen.drive, delen.map, delen.naam, extensie);
}

std::string PadVoorOpenen(const std::string& pad) {
    // Lower-cased only when HoofdletterOngevoelig reports true; otherwise the path is returned
    // unchanged.
    return HoofdletterOngevoelig() ? KleineLetters(pad) : pad;
}

}  // namespace zegelaar
