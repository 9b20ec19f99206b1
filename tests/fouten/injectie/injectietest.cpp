// Every file call of every operation fails in turn, and nothing is lost. For each operation a
// counting run finds how many calls of each kind it makes; then each of those calls fails in
// a fresh folder, once per error, and the folder after the run is judged: a refused run says
// why in Dutch and leaves every file as it was (no temporary file, no half piece); a run that
// ends well, which an interrupted call must, leaves whole output.
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "draai.h"
#include "inpakkop.h"

namespace zegelaar::test::injectie {
namespace {

namespace fs = std::filesystem;
using Bestanden = std::map<std::string, Bytes>;

struct Operatie {
    std::string naam;
    std::vector<std::string> argumenten;
    Bestanden begin;
};

struct Fout {
    const char* naam;
    int waarde;
};
constexpr Fout fouten[] = {{"EIO", EIO},
                           {"ENOSPC", ENOSPC},
                           {"EACCES", EACCES},
                           {"EINTR", EINTR},
                           {"kort", kortSchrijven}};

constexpr int secondenPerRun = 20;

// An interruption only where a signal can break into the call; a short write only for writes.
bool Past(Aanroep aanroep, int fout) {
    if (fout == kortSchrijven) {
        return aanroep == Aanroep::schrijf;
    }
    if (fout == EINTR) {
        switch (aanroep) {
            case Aanroep::open:
            case Aanroep::mapopen:
            case Aanroep::lees:
            case Aanroep::schrijf:
            case Aanroep::fsync:
            case Aanroep::mapsync:
            case Aanroep::sluit:
                return true;
            default:
                return false;
        }
    }
    return true;
}

// Linux releases a descriptor whose close was interrupted: it can't be retried, so the run may
// also refuse, as with any other failed close.
bool MoetSlagen(Aanroep aanroep, int fout) {
    return fout == EINTR && aanroep != Aanroep::sluit;
}

bool EindigtOp(const std::string& naam, const std::string& einde) {
    return naam.size() >= einde.size() &&
           naam.compare(naam.size() - einde.size(), einde.size(), einde) == 0;
}

bool IsTijdelijk(const std::string& naam) {
    return naam.find(".zegelaar-tijdelijk") != std::string::npos;
}

// A piece of a set: ".xf" and a digit at the end.
bool IsStuk(const std::string& naam) {
    return naam.size() > 4 && naam.compare(naam.size() - 4, 3, ".xf") == 0 && naam.back() >= '0' &&
           naam.back() <= '9';
}

bool HeeftKop(const std::string& naam) {
    return EindigtOp(naam, ".xfc") || EindigtOp(naam, ".xf0");
}

bool TijdKlopt(std::int32_t tijd) {
    const std::int64_t nu = std::time(nullptr);
    return tijd > nu - 86400 && tijd < nu + 86400;
}

// A packed file or first piece holds the packing time, the source's times and a random word:
// those differ from run to run, and must only be real times. The rest must be the same.
bool ZelfdeUitvoer(const std::string& naam, const Bytes& nieuw, const Bytes& verwacht) {
    if (nieuw == verwacht) {
        return true;
    }
    if (!HeeftKop(naam) || nieuw.size() < kopGrootte || verwacht.size() != nieuw.size()) {
        return nieuw == verwacht;
    }
    InpakKop a = DecodeerKop(nieuw.data());
    InpakKop b = DecodeerKop(verwacht.data());
    if (!TijdKlopt(a.inpakTijd) || !TijdKlopt(a.bronAanmaakTijd) ||
        !TijdKlopt(a.bronToegangsTijd)) {
        return false;
    }
    for (InpakKop* k : {&a, &b}) {
        k->inpakTijd = k->bronAanmaakTijd = k->bronToegangsTijd = 0;
        k->toevalsWoord = 0;
    }
    return CodeerKop(a) == CodeerKop(b) &&
           std::equal(nieuw.begin() + kopGrootte, nieuw.end(), verwacht.begin() + kopGrootte);
}

std::string EersteRegel(const std::string& tekst) {
    const std::string regel = tekst.substr(0, tekst.find('\n'));
    return regel.size() > 100 ? regel.substr(0, 100) + "..." : regel;
}

// After a run that ended well: exactly the files and output of the run without a failure.
std::string OordeelGeslaagd(const Bestanden& na, const Bestanden& schoon, const std::string& uit,
                            const std::string& schoonUit) {
    for (const auto& [naam, inhoud] : na) {
        const auto v = schoon.find(naam);
        if (v == schoon.end()) {
            return "afsluitcode 0 en onverwacht bestand " + naam;
        }
        if (!ZelfdeUitvoer(naam, inhoud, v->second)) {
            return "afsluitcode 0 maar " + naam + " is niet heel of niet juist";
        }
    }
    for (const auto& [naam, inhoud] : schoon) {
        if (!na.contains(naam)) {
            return "afsluitcode 0 maar " + naam + " ontbreekt";
        }
    }
    if (uit != schoonUit) {
        return "afsluitcode 0 maar andere uitvoer: " + EersteRegel(uit);
    }
    return "";
}

// New pieces may stand beside no piece that is left of an earlier set: such a set would look
// whole. A refused cut may leave its first whole pieces, as a full disk does.
std::string OordeelStukken(const Bestanden& na, const Bestanden& voor, const Bestanden& schoon) {
    bool nieuw = false;
    bool oud = false;
    for (const auto& [naam, inhoud] : na) {
        if (!IsStuk(naam)) {
            continue;
        }
        const auto v = voor.find(naam);
        const auto s = schoon.find(naam);
        const bool zoals = v != voor.end() && v->second == inhoud;
        const bool zoalsSchoon = s != schoon.end() && ZelfdeUitvoer(naam, inhoud, s->second);
        nieuw = nieuw || !zoals;
        oud = oud || (zoals && !zoalsSchoon);
    }
    return nieuw && oud ? "nieuwe stukken naast oude" : "";
}

// Whether the packed file was replaced by the new one: the pieces of the old one then belong
// to nothing, and may go.
bool NieuwIngepakt(const Bestanden& na, const Bestanden& voor, const Bestanden& schoon) {
    for (const auto& [naam, inhoud] : schoon) {
        const auto n = na.find(naam);
        const auto v = voor.find(naam);
        if (EindigtOp(naam, ".xfc") && n != na.end() && ZelfdeUitvoer(naam, n->second, inhoud) &&
            (v == voor.end() || v->second != n->second)) {
            return true;
        }
    }
    return false;
}

// After a refused run: each file as it was, or whole new output; none half, none temporary.
std::string OordeelGeweigerd(const Bestanden& na, const Bestanden& voor, const Bestanden& schoon,
                             const std::string& fouten) {
    if (fouten.rfind("zegelaar: ", 0) != 0) {
        return "geweigerd zonder melding";
    }
    for (const auto& [naam, inhoud] : na) {
        if (IsTijdelijk(naam)) {
            return "tijdelijk bestand blijft staan: " + naam;
        }
        const auto v = voor.find(naam);
        const auto s = schoon.find(naam);
        const bool zoals = v != voor.end() && v->second == inhoud;
        const bool nieuwEnHeel = s != schoon.end() && ZelfdeUitvoer(naam, inhoud, s->second);
        if (!zoals && !nieuwEnHeel) {
            return (v == voor.end() ? "half bestand: " : "bestaand bestand veranderd: ") + naam;
        }
    }
    for (const auto& [naam, inhoud] : voor) {
        if (!na.contains(naam) && schoon.contains(naam) &&
            !(IsStuk(naam) && NieuwIngepakt(na, voor, schoon))) {
            return "bestand verdwenen: " + naam;
        }
    }
    return OordeelStukken(na, voor, schoon);
}

std::string Oordeel(const Uitslag& u, const Bestanden& na, const Bestanden& voor,
                    const Bestanden& schoon, const std::string& schoonUit, bool moetSlagen) {
    if (!u.beeindigd) {
        return "hangt";
    }
    if (u.signaal != 0) {
        return std::string("signaal ") + strsignal(u.signaal);
    }
    if (u.fouten.find("Sanitizer") != std::string::npos ||
        u.fouten.find("runtime error") != std::string::npos) {
        return "sanitizer: " + EersteRegel(u.fouten);
    }
    if (u.code == 0) {
        return OordeelGeslaagd(na, schoon, u.uit, schoonUit);
    }
    if (moetSlagen) {
        return "onderbroken aanroep niet herhaald";
    }
    return OordeelGeweigerd(na, voor, schoon, u.fouten);
}

struct Stand {
    std::uint64_t runs = 0;
    std::uint64_t geraakt = 0;
    std::uint64_t mislukt = 0;
};

struct Omgeving {
    std::string bibliotheek;
    std::string hulpmap;
    std::string werk;
    unsigned steekproef;   // 1: every case; k: the first and last call of a kind and every k-th
    std::uint64_t regels;  // failing cases shown per operation
};

bool InSteekproef(unsigned steekproef, std::uint64_t n, std::uint64_t aantal) {
    return steekproef <= 1 || n == 1 || n == aantal || n % steekproef == 0;
}

Stand Doorloop(const Operatie& op, const Omgeving& o) {
    Stand stand;
    Vul(o.werk, op.begin);
    const Uitslag schoon = Draai(o.bibliotheek, o.hulpmap, o.werk, op.argumenten, {}, 120);
    if (!schoon.beeindigd || schoon.code != 0) {
        std::printf("%s: de run zonder fout mislukt (afsluitcode %d): %s\n", op.naam.c_str(),
                    schoon.code, EersteRegel(schoon.fouten).c_str());
        stand.mislukt = 1;
        return stand;
    }
    const Bestanden verwacht = Inhoud(o.werk);
    std::uint64_t aanroepen = 0;
    for (const std::uint64_t n : schoon.telling.aantal) {
        aanroepen += n;
    }
    if (aanroepen == 0) {
        // Nothing counted means nothing intercepted: every case would pass without a test.
        std::printf("%s: de bibliotheek zag geen enkele bestandsaanroep\n", op.naam.c_str());
        stand.mislukt = 1;
        return stand;
    }
    for (std::size_t a = 0; a < aantalAanroepen; ++a) {
        const auto aanroep = static_cast<Aanroep>(a);
        const std::uint64_t aantal = schoon.telling.aantal[a];
        for (std::uint64_t n = 1; n <= aantal; ++n) {
            if (!InSteekproef(o.steekproef, n, aantal)) {
                continue;
            }
            for (const Fout& f : fouten) {
                if (!Past(aanroep, f.waarde)) {
                    continue;
                }
                Vul(o.werk, op.begin);
                const Injectie injectie{std::string(aanroepNamen[a]), n, f.waarde};
                const Uitslag u = Draai(o.bibliotheek, o.hulpmap, o.werk, op.argumenten, injectie,
                                        secondenPerRun);
                ++stand.runs;
                stand.geraakt += u.telling.geraakt;
                const bool moetSlagen = u.telling.geraakt && MoetSlagen(aanroep, f.waarde);
                const std::string oordeel =
                    Oordeel(u, Inhoud(o.werk), op.begin, verwacht, schoon.uit, moetSlagen);
                if (oordeel.empty()) {
                    continue;
                }
                if (++stand.mislukt <= o.regels) {
                    std::printf("FOUT %s | %s #%llu %s: %s (afsluitcode %d: %s)\n", op.naam.c_str(),
                                injectie.soort.c_str(), static_cast<unsigned long long>(n), f.naam,
                                oordeel.c_str(), u.code, EersteRegel(u.fouten).c_str());
                }
            }
        }
    }
    if (stand.mislukt > o.regels) {
        std::printf("FOUT %s | en nog %llu\n", op.naam.c_str(),
                    static_cast<unsigned long long>(stand.mislukt - o.regels));
    }
    std::printf("%s: %llu ingespoten fouten in %llu runs, %llu mislukt\n", op.naam.c_str(),
                static_cast<unsigned long long>(stand.geraakt),
                static_cast<unsigned long long>(stand.runs),
                static_cast<unsigned long long>(stand.mislukt));
    std::fflush(stdout);
    return stand;
}

// Packs `bron` once without a failure, answering the cut question with yes; the folder after.
Bestanden IngepaktVan(const Omgeving& o, const Bytes& bron) {
    Vul(o.werk, {{"boek.xaf", bron}});
    Draai(o.bibliotheek, o.hulpmap, o.werk, {"inpakken", "boek.xaf", "--ja"}, {}, 120);
    Bestanden b = Inhoud(o.werk);
    b.erase("boek.xaf");
    return b;
}

Bestanden Met(Bestanden b, const std::string& naam, const Bytes& inhoud) {
    b[naam] = inhoud;
    return b;
}

Bestanden Zonder(Bestanden b, const std::string& naam) {
    b.erase(naam);
    return b;
}

std::vector<Operatie> Operaties(const Omgeving& o) {
    // Two blocks, so that two threads each get one, that pack quickly: noise, then zeros.
    Bytes mengsel = Ruis(700'000, 3);
    mengsel.resize(1'500'000, 0);
    // Just over one piece once packed: a set of two.
    const Bytes ruis = Ruis(1'401'000);
    const Bytes oud = Tekstgegevens(5000, 7);
    const Bestanden ingepakt = IngepaktVan(o, mengsel);
    const Bestanden stukken = Zonder(IngepaktVan(o, ruis), "boek.pbl.xfc");
    const Bestanden pakMengsel{{"boek.xaf", mengsel}};
    const Bestanden pakRuis{{"boek.xaf", ruis}};
    Bestanden oudeStukken = Met(pakRuis, "boek.pbl.xfc", oud);
    for (const char* stuk : {"boek.pbl.xf0", "boek.pbl.xf1", "boek.pbl.xf2"}) {
        oudeStukken[stuk] = oud;
    }
    const std::vector<std::string> pak{"inpakken", "boek.xaf", "--ja"};
    const std::vector<std::string> pakUit{"uitpakken", "boek.pbl.xfc", "terug.xaf", "--ja"};
    const std::vector<std::string> stukUit{"uitpakken", "boek.pbl.xf0", "--ja"};
    return {
        {"inpakken -j 1", {"inpakken", "boek.xaf", "-j", "1", "--ja"}, pakMengsel},
        {"inpakken -j 1 over bestaand",
         {"inpakken", "boek.xaf", "-j", "1", "--ja"},
         Met(pakMengsel, "boek.pbl.xfc", oud)},
        {"inpakken -j 2", {"inpakken", "boek.xaf", "-j", "2", "--ja"}, pakMengsel},
        {"inpakken -j 2 over bestaand",
         {"inpakken", "boek.xaf", "-j", "2", "--ja"},
         Met(pakMengsel, "boek.pbl.xfc", oud)},
        {"inpakken en knippen", pak, pakRuis},
        {"inpakken en knippen over bestaand", pak, oudeStukken},
        {"uitpakken", pakUit, ingepakt},
        {"uitpakken over bestaand", pakUit, Met(ingepakt, "terug.xaf", oud)},
        {"uitpakken van stukken", stukUit, stukken},
        {"uitpakken van stukken over bestaand", stukUit, Met(stukken, "boek.pbl.xaf", oud)},
        {"controleer", {"controleer", "boek.pbl.xfc"}, ingepakt},
        {"controleer van stukken", {"controleer", "boek.pbl.xf0"}, stukken},
    };
}

}  // namespace
}  // namespace zegelaar::test::injectie

// Usage: injectie_test [--steekproef K] [--regels N] [part of an operation's name]
int main(int argc, char** argv) {
    using namespace zegelaar::test::injectie;
    unsigned steekproef = 1;
    std::uint64_t regels = 12;
    std::string filter;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--steekproef") == 0 && i + 1 < argc) {
            steekproef = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--regels") == 0 && i + 1 < argc) {
            regels = std::strtoull(argv[++i], nullptr, 10);
        } else {
            filter = argv[i];
        }
    }
    signal(SIGPIPE, SIG_IGN);
    zegelaar::test::Werkmap map;
    const std::string hulpmap = fs::canonical(map.Pad()).string();
    const Omgeving o{ZEGELAAR_INJECTIE_BIBLIOTHEEK, hulpmap, hulpmap + "/werk", steekproef, regels};
    Stand totaal;
    for (const Operatie& op : Operaties(o)) {
        if (op.naam.find(filter) == std::string::npos) {
            continue;
        }
        const Stand s = Doorloop(op, o);
        totaal.runs += s.runs;
        totaal.geraakt += s.geraakt;
        totaal.mislukt += s.mislukt;
    }
    std::printf("totaal: %llu ingespoten fouten in %llu runs, %llu mislukt\n",
                static_cast<unsigned long long>(totaal.geraakt),
                static_cast<unsigned long long>(totaal.runs),
                static_cast<unsigned long long>(totaal.mislukt));
    return totaal.mislukt == 0 ? 0 : 1;
}
