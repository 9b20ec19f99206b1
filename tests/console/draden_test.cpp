// The console program's pack threads: -j, --draden and --threads in all their spellings give the
// same packed stream, which unpacks to the source, and a wrong count is wrong usage.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "blok.h"
#include "inpakkop.h"
#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

// Runs the program in `map`, standard input from /dev/null; its exit status and its
// standard error.
std::pair<int, std::string> Draai(const test::Werkmap& map, const std::vector<std::string>& args) {
    // Each argument is single-quoted as in the console tests. Standard output is discarded, and
    // only standard error is kept, for failure messages and the "zegelaar: " prefix.
    std::string opdracht = "cd '" + map.Pad() + "' && '" ZEGELAAR_PROGRAMMA "'";
    for (const std::string& a : args) {
        opdracht += " '" + a + "'";
    }
    opdracht += " </dev/null >/dev/null 2>'" + map / ".fouten" + "'";
    const int status = std::system(opdracht.c_str());
    std::ifstream in(map / ".fouten");
    std::stringstream fouten;
    fouten << in.rdbuf();
    // -1 when the program did not exit normally, so it never matches an expected status.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fouten.str()};
}

// Packs the same noise with each spelling of the thread count. All results must have the same size
// and identical bytes after the first kopGrootte bytes, so only the header may differ between
// runs. Then -j 0 is packed and the result is unpacked, and it must equal the source.
TEST(ConsoleDraden, ElkeSchrijfwijzeGeeftDezelfdeStroom) {
    test::Werkmap map;
    const Bytes bron = test::Ruis(2 * blokGrootte + 5);
    test::Schrijf(map / "boek.xaf", bron);
    const std::vector<std::vector<std::string>> schrijfwijzen = {
        {"-j", "2"},     {"-j3"},           {"--threads", "4"},
        {"--threads=2"}, {"--draden", "3"}, {"--draden=2"}};
    Bytes eerste;
    for (const auto& optie : schrijfwijzen) {
        std::vector<std::string> args{"inpakken", "boek.xaf", "uit.xfc", "--ja"};
        // The option goes between the command word and the source, so options must be accepted
        // before the file names too.
        args.insert(args.begin() + 1, optie.begin(), optie.end());
        const auto [status, fouten] = Draai(map, args);
        ASSERT_EQ(status, 0) << optie[0] << ": " << fouten;
        const Bytes ingepakt = test::Lees(map / "uit.pbl.xfc");
        // More than the header is required; otherwise the comparison after kopGrootte would
        // compare nothing.
        ASSERT_GT(ingepakt.size(), kopGrootte) << optie[0];
        // The first spelling's packed file is the reference that every later run is compared with.
        if (eerste.empty()) {
            eerste = ingepakt;
        }
        EXPECT_TRUE(
            ingepakt.size() == eerste.size() &&
            std::equal(ingepakt.begin() + kopGrootte, ingepakt.end(), eerste.begin() + kopGrootte))
            << optie[0];
    }
    // -j 0 takes one thread per core, whatever this machine has.
    ASSERT_EQ(Draai(map, {"inpakken", "boek.xaf", "uit.xfc", "-j", "0", "--ja"}).first, 0);
    // The unpack reads the file from the -j 0 run, which overwrote uit.pbl.xfc, so that run's
    // stream is also checked against the source.
    ASSERT_EQ(Draai(map, {"uitpakken", "uit.pbl.xfc", "terug.xaf", "--ja"}).first, 0);
    EXPECT_TRUE(test::Lees(map / "terug.xaf") == bron);
}

// Covers a missing value, a non-number, 65, a negative count and an empty value after '=', across
// every command. The named files do not exist, yet the status must be 2, not the 1 of a failed
// file, so the wrong count is reported as usage.
TEST(ConsoleDraden, VerkeerdAantalIsVerkeerdGebruik) {
    test::Werkmap map;
    const std::vector<std::vector<std::string>> verkeerd = {
        {"inpakken", "a.xaf", "-j"},          {"inpakken", "a.xaf", "-j", "x"},
        {"inpakken", "a.xaf", "-j", "65"},    {"inpakken", "a.xaf", "-j", "-1"},
        {"inpakken", "a.xaf", "--threads="},  {"uitpakken", "a.xfc", "-j", "x"},
        {"info", "a.xfc", "--threads", "65"}, {"inpakken", "a.xaf", "--draden", "x"},
        {"controleer", "a.xfc", "--draden="}, {"controleer", "a.xfc", "-j"},
    };
    for (const auto& args : verkeerd) {
        const auto [status, fouten] = Draai(map, args);
        EXPECT_EQ(status, 2) << args[0] << " " << args.back();
        // The message must start with "zegelaar: ", checked with rfind at position 0.
        EXPECT_EQ(fouten.rfind("zegelaar: ", 0), 0u) << args[0] << " " << args.back();
    }
}

}  // namespace
}  // namespace zegelaar
