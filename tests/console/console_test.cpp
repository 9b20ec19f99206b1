// The console program run as a user runs it, for what the transcripts beside this file do not
// show well: which files each argument form writes, the verdict of `info` on every kind of
// file, the progress line in a narrow terminal, and the help's exit codes against the README.
// Standard input is closed, as in a script.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "blok.h"
#include "inpakkop.h"
#include "opdrachten.h"
#include "programma.h"
#include "resultaatcodes.h"
#include "voortgangsregel.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

// The exit status is -1 when the program did not exit normally, for example when a signal ended
// it. It then never matches an expected exit code.
struct Uitvoer {
    int status;
    std::string uit;
    std::string fouten;
};

// Reads the whole file in binary mode, with no newline translation, so the output text is compared
// byte for byte.
std::string Tekst(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program in `map` with the arguments, standard input from /dev/null.
Uitvoer Draai(const test::Werkmap& map, const std::vector<std::string>& argumenten) {
    // ZEGELAAR_PROGRAMMA is a string literal joined at compile time. Each argument is wrapped in
    // single quotes, so names with a backslash or a space reach the program unchanged.
    std::string opdracht = "cd '" + map.Pad() + "' && '" ZEGELAAR_PROGRAMMA "'";
    for (const std::string& a : argumenten) {
        opdracht += " '" + a + "'";
    }
    // Both streams go to dot-files inside the folder itself. Inhoud skips names that start with
    // '.', so these files never show up in the listing of what the run wrote.
    opdracht += " </dev/null >'" + map / ".uit" + "' 2>'" + map / ".fouten" + "'";
    const int status = std::system(opdracht.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Tekst(map / ".uit"),
            Tekst(map / ".fouten")};
}

// The names in the folder, its subfolders included, sorted; the run's own output files left out.
std::vector<std::string> Inhoud(const test::Werkmap& map) {
    std::vector<std::string> namen;
    // Names are relative to the folder root, so a file written into the subfolder shows as
    // "uit/a.pbl.xfc". The folder "uit" itself is listed as well.
    for (const auto& e : std::filesystem::recursive_directory_iterator(map.Pad())) {
        const std::string naam = std::filesystem::relative(e.path(), map.Pad()).string();
        // Only the first character of the relative path is tested. That is enough for the run's
        // .uit and .fouten files, which sit at the top level.
        if (naam[0] != '.') {
            namen.push_back(naam);
        }
    }
    // Sorted, so the listing can be compared with an expected list regardless of the order the
    // directory iterator yields.
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Each case gets a fresh folder holding a.xaf, b.xaf, a\b.xaf, an empty folder "uit", and the
// packed p.pbl.xfc and q.pbl.xfc. The case then checks three things: the exit status, that exactly
// the listed names were added, and the last line of standard error.
TEST(ConsoleVormen, ElkeVormSchrijftDeBestandenDieZeNoemt) {
    struct Geval {
        std::vector<std::string> argumenten;
        int status;
        std::vector<std::string> erbij;  // names that exist afterwards besides the sources
        const char* samenvatting;        // last line of standard error; "" for none
    };
    // A single source prints no summary, while several sources print "k van n". Exit 1 means some
    // file failed, for example weg.xaf, which does not exist. Exit 2 means wrong usage, such as
    // "-" as target or the non-folder "c" as the last of several names. A packed target whose
    // extension is not .xfc is refused with status 1, and nothing is written.
    const Geval gevallen[] = {
        {{"inpakken", "a.xaf"}, 0, {"a.pbl.xfc"}, ""},
        {{"inpakken", "a.xaf", "b.xaf"},
         0,
         {"a.pbl.xfc", "b.pbl.xfc"},
         "2 van 2 bestanden ingepakt"},
        {{"inpakken", "a.xaf", "weg.xaf", "b.xaf"},
         1,
         {"a.pbl.xfc", "b.pbl.xfc"},
         "2 van 3 bestanden ingepakt"},
        {{"inpakken", "a.xaf", "kopie.xfc"}, 0, {"kopie.pbl.xfc"}, ""},
        {{"inpakken", "a.xaf", "uit"}, 0, {"uit/a.pbl.xfc"}, ""},
        // On Linux a backslash is part of the name, beside the source and in a folder alike.
        {{"inpakken", "a\\b.xaf"}, 0, {"a\\b.pbl.xfc"}, ""},
        {{"inpakken", "a\\b.xaf", "uit"}, 0, {"uit/a\\b.pbl.xfc"}, ""},
        {{"inpakken", "a.xaf", "b.xaf", "uit/"},
         0,
         {"uit/a.pbl.xfc", "uit/b.pbl.xfc"},
         "2 van 2 bestanden ingepakt"},
        {{"inpakken", "a.xaf", "b.xaf", "uit", "--verzending"},
         0,
         {"uit/a.xfc", "uit/b.xfc"},
         "2 van 2 bestanden ingepakt"},
        {{"inpakken", "a.xaf", "-"}, 2, {}, "Gebruik 'zegelaar --help' voor de opdrachten."},
        {{"inpakken", "a.xaf", "b.xaf", "c"},
         2,
         {},
         "Gebruik 'zegelaar --help' voor de opdrachten."},
        {{"inpakken", "a.xaf", "uit.zip"},
         1,
         {},
         "zegelaar: uit.pbl.zip: een ingepakt bestand van deze soort moet de extensie .xfc "
         "hebben; anders neemt uitpakken het niet aan."},
        {{"inpakken", "a.xaf", "kopie.xf0"},
         1,
         {},
         "zegelaar: kopie.pbl.xf0: een ingepakt bestand van deze soort moet de extensie .xfc "
         "hebben; anders neemt uitpakken het niet aan."},
        {{"inpakken", "a.xaf", "kopie.xsc"}, 1, {}, ""},
        {{"uitpakken", "p.pbl.xfc"}, 0, {"p.pbl.xaf"}, ""},
        {{"uitpakken", "p.pbl.xfc", "q.pbl.xfc"},
         0,
         {"p.pbl.xaf", "q.pbl.xaf"},
         "2 van 2 bestanden uitgepakt"},
        {{"uitpakken", "p.pbl.xfc", "terug.xaf"}, 0, {"terug.xaf"}, ""},
        {{"uitpakken", "p.pbl.xfc", "q.pbl.xfc", "uit"},
         0,
         {"uit/p.pbl.xaf", "uit/q.pbl.xaf"},
         "2 van 2 bestanden uitgepakt"},
        {{"uitpakken", "p.pbl.xfc", "-"}, 2, {}, "Gebruik 'zegelaar --help' voor de opdrachten."},
        {{"controleer", "p.pbl.xfc", "q.pbl.xfc", "a.xaf"}, 1, {}, "2 van 3 bestanden in orde"},
    };
    // A new Werkmap per case keeps one case's outputs from counting as another's additions.
    for (const Geval& g : gevallen) {
        test::Werkmap map;
        test::Schrijf(map / "a.xaf", test::Tekstgegevens(3000, 1));
        test::Schrijf(map / "b.xaf", test::Tekstgegevens(4000, 2));
        test::Schrijf(map / "a\\b.xaf", test::Tekstgegevens(2000, 3));
        std::filesystem::create_directory(map / "uit");
        // The target p.xfc comes out as p.pbl.xfc, and likewise q.pbl.xfc. The unpack and check
        // cases rely on these two files, so a failure here stops the test.
        ASSERT_EQ(Draai(map, {"inpakken", "a.xaf", "p.xfc"}).status, 0);
        ASSERT_EQ(Draai(map, {"inpakken", "b.xaf", "q.xfc"}).status, 0);
        // The expected listing is this snapshot plus g.erbij. Any extra file, and any file that
        // went missing, fails the comparison.
        const std::vector<std::string> voor = Inhoud(map);
        const Uitvoer u = Draai(map, g.argumenten);
        // The arguments joined with spaces, used only to label failure messages.
        std::string naam;
        for (const std::string& a : g.argumenten) {
            naam += a + " ";
        }
        EXPECT_EQ(u.status, g.status) << naam << u.fouten;
        std::vector<std::string> verwacht = voor;
        verwacht.insert(verwacht.end(), g.erbij.begin(), g.erbij.end());
        std::sort(verwacht.begin(), verwacht.end());
        EXPECT_EQ(Inhoud(map), verwacht) << naam;
        // The search for the previous newline starts two characters before the end, which skips
        // the final newline. Example: fouten "x\nyz\n" (size 5) searches from index 3, finds index
        // 1, and gives laatste "yz\n". With a single line "ab\n", rfind returns npos and laatste
        // is the whole text.
        const std::size_t begin =
            u.fouten.rfind('\n', u.fouten.size() < 2 ? 0 : u.fouten.size() - 2);
        const std::string laatste =
            u.fouten.empty() ? "" : u.fouten.substr(begin == std::string::npos ? 0 : begin + 1);
        // An empty summary means none is expected. A passing case must then leave standard error
        // empty, while a failing case without a summary leaves standard error unchecked.
        if (*g.samenvatting != '\0') {
            EXPECT_EQ(laatste, std::string(g.samenvatting) + "\n") << naam;
        } else if (g.status == 0) {
            EXPECT_EQ(u.fouten, "") << naam;
        }
    }
}

// A packed file's header bytes with one field changed.
Bytes MetVeld(Bytes bestand, std::size_t plek, std::initializer_list<unsigned char> bytes) {
    // The file is taken by value, so the caller's bytes stay as they were. Only the bytes from
    // plek onward, as many as given, are overwritten.
    std::copy(bytes.begin(), bytes.end(), bestand.begin() + static_cast<std::ptrdiff_t>(plek));
    return bestand;
}

// Packs a noise file twice, plain with --ja and for shipping with --verzending. From the plain
// result it builds variants, each with its own name and one header change. info is then run on
// every file and must give the expected exit code and verdict. Field-by-field output must appear
// only when the header's magic is known.
TEST(ConsoleInfo, OordeelEnAfsluitcodeVoorElkSoortBestand) {
    test::Werkmap map;
    // blokGrootte + 5000 bytes of noise, so the packed result is also cut into pieces. The cases
    // below expect both boek.pbl.xf0 and boek.pbl.xf1 to exist.
    test::Schrijf(map / "boek.xaf", test::Ruis(blokGrootte + 5000));
    ASSERT_EQ(Draai(map, {"inpakken", "boek.xaf", "--ja"}).status, 0);
    ASSERT_EQ(Draai(map, {"inpakken", "boek.xaf", "--verzending", "--nee"}).status, 0);
    const Bytes ingepakt = test::Lees(map / "boek.pbl.xfc");
    // The 2000-byte prefix keeps the header whole. Each variant below starts from it and
    // overwrites one field.
    const Bytes klein(ingepakt.begin(), ingepakt.begin() + 2000);
    test::Schrijf(map / "klein.pbl.xfc", klein);
    test::Schrijf(map / "salaris.xsc", klein);
    // The byte at offset 14 set to 3, which info reports as a header of version 3.
    test::Schrijf(map / "versie3.pbl.xfc", MetVeld(klein, 14, {3}));
    // The byte at offset 13 set to 1, which info reports as shipping marks in the header that
    // contradict each other.
    test::Schrijf(map / "halfverzending.pbl.xfc", MetVeld(klein, 13, {1}));
    test::Schrijf(map / "kenmerk.xfc", MetVeld(klein, 0, {'A', 'S', 'C', '0', '0', '3'}));
    test::Schrijf(map / "xml.xfc", Bytes(200, 'x'));
    // Each byte is i * 7 + 1 taken modulo 256. This fixed pattern starts with no known magic,
    // unlike kenmerk.xfc, which carries another kind's magic.
    Bytes rommel(300);
    for (std::size_t i = 0; i < rommel.size(); ++i) {
        rommel[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    test::Schrijf(map / "rommel.xfc", rommel);
    test::Schrijf(map / "kort.xfc", {1, 2, 3});
    // A folder with a packed-file name, for the "een map, geen bestand" verdict.
    std::filesystem::create_directory(map / "map.xfc");
    struct Geval {
        const char* bestand;
        int status;
        bool velden;
        const char* oordeel;
    };
    const Geval gevallen[] = {
        {"boek.pbl.xfc", 0, true, "een ingepakt bestand, Auditfile financieel, XML"},
        {"boek.xfc", 0, true,
         "een ingepakt bestand, Auditfile financieel, XML, ingepakt voor verzending naar de "
         "Tolvaart"},
        {"boek.pbl.xf0", 0, true, "het eerste stuk van een reeks, Auditfile financieel, XML"},
        {"boek.pbl.xf1", 1, false, "niet het eerste stuk van een reeks: kies boek.pbl.xf0"},
        {"boek.xaf", 1, false, "geen ingepakt bestand: de extensie hoort bij geen ingepakte soort"},
        {"xml.xfc", 1, false,
         "geen ingepakt bestand: het begint niet met het kenmerk van een soort"},
        {"rommel.xfc", 1, false,
         "geen ingepakt bestand: het begint niet met het kenmerk van een soort"},
        {"kort.xfc", 1, false, "geen ingepakt bestand: korter dan de kop van 76 bytes"},
        {"salaris.xsc", 1, true,
         "een ingepakt bestand van een andere soort (Auditfile financieel, XML), niet van de "
         "soort die de extensie noemt"},
        {"kenmerk.xfc", 1, true,
         "een ingepakt bestand van een andere soort (Auditfile salaris), niet van de soort die "
         "de extensie noemt"},
        {"versie3.pbl.xfc", 1, true,
         "een ingepakt bestand met een kop van versie 3; Zegelaar kent alleen versie 2"},
        {"halfverzending.pbl.xfc", 1, true,
         "een beschadigd ingepakt bestand: de kenmerken voor verzending in de kop spreken "
         "elkaar tegen"},
        {"weg.xfc", 1, false, "een bestand dat niet bestaat"},
        {"map.xfc", 1, false, "een map, geen bestand"},
    };
    for (const Geval& g : gevallen) {
        // info is run on one file at a time, so each verdict and exit status belongs to exactly
        // one case.
        const Uitvoer u = Draai(map, {"info", g.bestand});
        EXPECT_EQ(u.status, g.status) << g.bestand;
        // The verdict must stand on a line of its own, after the label padded to the shared column
        // width.
        EXPECT_NE(
            u.uit.find(std::string("\nOordeel:                           ") + g.oordeel + "\n"),
            std::string::npos)
            << g.bestand << "\n"
            << u.uit;
        // Counts bytes below 0x20 other than '\n', and bytes from 0x7f up. Because char is cast to
        // unsigned, any UTF-8 multibyte character also counts, so the output must be plain
        // printable ASCII.
        EXPECT_EQ(std::count_if(u.uit.begin(), u.uit.end(),
                                [](char c) {
                                    const auto b = static_cast<unsigned char>(c);
                                    return (b < 0x20 && b != '\n') || b >= 0x7f;
                                }),
                  0)
            << g.bestand;
        // Only a header with a known magic is shown field by field; other bytes mean nothing.
        EXPECT_EQ(u.uit.find("Ingepakt voor verzending:") != std::string::npos, g.velden)
            << g.bestand;
        // The line "Versleuteld: nee" must appear for boek.xfc and for no other case, including
        // the other cases whose header fields are shown.
        EXPECT_EQ(u.uit.find("Versleuteld:                       nee") != std::string::npos,
                  std::string(g.bestand) == "boek.xfc")
            << g.bestand;
    }
}

// Runs the program on a pseudo-terminal of `kolommen` columns as standard error; what the
// terminal received.
std::string OpTerminal(const test::Werkmap& map, const std::vector<std::string>& argumenten,
                       unsigned short kolommen) {
    int meester = -1;
    // meester receives the pseudo-terminal's master side, and the program's standard error is the
    // terminal of kolommen columns.
    const pid_t kind = test::StartOpTerminal(map.Pad(), argumenten, kolommen, meester);
    std::string ontvangen;
    char buffer[4096];
    // Everything is read before the child is reaped. A child writing to a terminal that nobody
    // reads could block once the terminal's buffer fills.
    for (;;) {
        const ssize_t n = read(meester, buffer, sizeof buffer);
        if (n <= 0) {
            break;  // EIO once the program has ended
        }
        ontvangen.append(buffer, static_cast<std::size_t>(n));
    }
    const int status = test::Afloop(kind);
    close(meester);
    // A failing status prints everything the terminal received, to show where the run went wrong.
    EXPECT_EQ(status, 0) << ontvangen;
    return ontvangen;
}

// Two blocks plus five bytes of noise, so both packing and cutting draw progress, on a 40-column
// terminal. Every drawn line must be shorter than 40 columns and must hold no newline.
TEST(ConsoleVoortgang, RegelPastInEenSmalleTerminal) {
    test::Werkmap map;
    test::Schrijf(map / "boek.xaf", test::Ruis(2 * blokGrootte + 5));
    const std::string ontvangen = OpTerminal(map, {"inpakken", "boek.xaf", "--ja", "-q"}, 40);
    // Each drawing starts with a carriage return and ends by clearing the rest of the line.
    std::size_t regels = 0;
    std::size_t plek = 0;
    // A '\r' starts a drawing. Its text runs up to the next erase-to-end-of-line sequence, ESC [
    // K.
    while ((plek = ontvangen.find('\r', plek)) != std::string::npos) {
        ++plek;
        if (plek < ontvangen.size() && ontvangen[plek] == '\n') {
            continue;  // the terminal's own \r\n
        }
        const std::size_t eind = ontvangen.find("\033[K", plek);
        ASSERT_NE(eind, std::string::npos) << ontvangen;
        const std::string regel = ontvangen.substr(plek, eind - plek);
        // Strictly shorter than the width: the line never fills the last column.
        EXPECT_LT(regel.size(), 40u) << regel;
        EXPECT_EQ(regel.find('\n'), std::string::npos) << regel;
        ++regels;
    }
    // The pack and the cut each draw at least at their start and their end.
    EXPECT_GE(regels, 4u) << ontvangen;
    // The title and a completed bar both appear somewhere in what the terminal received.
    EXPECT_NE(ontvangen.find("Inpakken Auditfile ["), std::string::npos) << ontvangen;
    EXPECT_NE(ontvangen.find("] 100%"), std::string::npos) << ontvangen;
}

// Regel fits the title, percentage and extra numbers into a width by shrinking parts in turn. The
// bar has 30 cells at 80 columns and 14 at 60 and 40. At 40 the extra numbers are gone. At 20 the
// title is cut to "In" and the bar has 10 cells. At width 1 nothing is left.
TEST(ConsoleVoortgang, EerstDeBalkDanDeGetallenDanDeTitel) {
    using console::Regel;
    const std::vector<std::string> extra = {"  2,8 MB", "  140,0 MB/s"};
    struct Geval {
        int breedte;
        std::string regel;
    };
    const Geval gevallen[] = {
        {80, "Inpakken Auditfile [###############...............] 50%  2,8 MB  140,0 MB/s"},
        {60, "Inpakken Auditfile [#######.......] 50%  2,8 MB  140,0 MB/s"},
        {40, "Inpakken Auditfile [#######.......] 50%"},
        {20, "In [#####.....] 50%"},
        {1, ""},
    };
    for (const Geval& g : gevallen) {
        const std::string regel = Regel("Inpakken Auditfile", 50, extra, g.breedte);
        EXPECT_EQ(regel, g.regel) << g.breedte;
        // max(breedte, 1) keeps the bound the same as the width here. At width 1 only an empty
        // line, of size 0, is shorter.
        EXPECT_LT(static_cast<int>(regel.size()), std::max(g.breedte, 1)) << g.breedte;
    }
}

// The exit codes as the README's table lists them, one code per row.
std::vector<std::pair<std::string, std::string>> ReadmeAfsluitcodes() {
    // Reads README.md from the source tree, starting at the row that begins "| Afsluitcode |" and
    // stopping at the first empty line after it. Only rows of the form "| digits | text |" match,
    // so the header and separator rows are left out. Example: "| 130 | onderbroken |" gives
    // ("130", "onderbroken").
    std::vector<std::pair<std::string, std::string>> rijen;
    std::ifstream readme(ZEGELAAR_BRON "/README.md");
    const std::regex rij(R"(^\| (\d+) \| (.*) \|$)");
    std::string regel;
    bool inTabel = false;
    while (std::getline(readme, regel)) {
        // rfind with position 0 can only match at the start, so this is a starts-with test.
        if (regel.rfind("| Afsluitcode |", 0) == 0) {
            inTabel = true;
        } else if (inTabel && regel.empty()) {
            break;
        }
        std::smatch m;
        if (inTabel && std::regex_match(regel, m, rij)) {
            rijen.emplace_back(m[1], m[2]);
        }
    }
    return rijen;
}

// Parses the Afsluitcodes section of --help into (code, text) rows. The rows after the first three
// must follow resultaatbetekenissen in order, mapped through AfsluitstatusVan, with the same
// wording. The last row must be 130, and the README table must equal the help row for row.
TEST(ConsoleHulp, AfsluitcodesVolgenDeResultaatcodesEnDeReadme) {
    test::Werkmap map;
    const Uitvoer hulp = Draai(map, {"--help"});
    ASSERT_EQ(hulp.status, 0);
    const std::string tabel = hulp.uit.substr(hulp.uit.find("Afsluitcodes:\n"));
    // Each row of the help: the number at the margin, its words joined over the lines.
    std::vector<std::pair<std::string, std::string>> help;
    std::istringstream regels(tabel);
    std::string regel;
    // Skips the "Afsluitcodes:" heading line itself.
    std::getline(regels, regel);
    while (std::getline(regels, regel)) {
        // A character at column 2 opens a new row: the code runs to the next space and the text
        // starts at column 7. Example: "  130  tekst" gives ("130", "tekst"). Lines indented
        // further carry on the previous row's text, joined with one space.
        if (regel.size() > 2 && regel[2] != ' ') {
            help.emplace_back(regel.substr(2, regel.find(' ', 2) - 2), regel.substr(7));
        } else if (!help.empty()) {
            help.back().second += " " + regel.substr(7);
        }
    }
    std::vector<std::string> codes;
    for (const Resultaatbetekenis& r : resultaatbetekenissen) {
        codes.push_back(std::to_string(console::AfsluitstatusVan(r.code)));
    }
    // 0, 1 and 2, then the engines' codes, then the interruption.
    ASSERT_EQ(help.size(), codes.size() + 4);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(help[i + 3].first, codes[i]);
        EXPECT_EQ(help[i + 3].second, resultaatbetekenissen[i].betekenis);
    }
    EXPECT_EQ(help.back().first, "130");
    EXPECT_EQ(ReadmeAfsluitcodes(), help);
}

}  // namespace
}  // namespace zegelaar
