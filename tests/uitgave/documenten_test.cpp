// The lists of audit-file extensions in the texts that go out with the programs, held against
// the kinds table: a kind added there, or dropped, must show in each of them.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "auditfilesoort.h"

namespace {

using zegelaar::Auditfilesoort;

// The source extensions of the kinds that can be packed, in the table's order.
std::vector<std::string> VerwerkbareExtensies() {
    std::vector<std::string> extensies;
    for (const Auditfilesoort* soort : zegelaar::Auditfilesoorten) {
        if (zegelaar::IsVerwerkbaar(*soort)) {
            extensies.emplace_back(soort->bronExtensie);
        }
    }
    return extensies;
}

std::string Lees(const std::string& pad) {
    std::ifstream bestand(pad, std::ios::binary);
    std::ostringstream inhoud;
    inhoud << bestand.rdbuf();
    return inhoud.str();
}

// Every text introduces its list alike; the list runs to the closing parenthesis, over line
// ends and mark-up (backquotes, roff's .IR) alike.
std::vector<std::string> GenoemdeExtensies(const std::string& tekst) {
    const std::string aanloop = "pakt auditfiles (";
    const std::size_t begin = tekst.find(aanloop);
    if (begin == std::string::npos) {
        return {};
    }
    const std::size_t eind = tekst.find(')', begin);
    const std::string lijst = tekst.substr(begin + aanloop.size(), eind - begin - aanloop.size());
    const std::regex extensie(R"(\.[a-z]{3}\b)");
    std::vector<std::string> extensies;
    for (auto it = std::sregex_iterator(lijst.begin(), lijst.end(), extensie);
         it != std::sregex_iterator(); ++it) {
        extensies.push_back(it->str());
    }
    return extensies;
}

TEST(Documenten, NoemenDeVerwerkbareSoortenVanDeTabelInHunVolgorde) {
    const char* const documenten[] = {
        "README.md",
        "console/zegelaar.1.in",   // the manual page
        "uitgave/LEESMIJ.txt.in",  // in the Windows downloads
        "cmake/debpakket.cmake",   // the Debian package's description
    };
    const std::vector<std::string> verwacht = VerwerkbareExtensies();
    for (const char* document : documenten) {
        const std::string tekst = Lees(std::string(ZEGELAAR_BRON "/") + document);
        ASSERT_FALSE(tekst.empty()) << document;
        EXPECT_EQ(GenoemdeExtensies(tekst), verwacht) << document;
    }
}

}  // namespace
