// The core's XML parser as the Windows build has it (XmlLite), over the shared small documents.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <windows.h>

#include "toets.h"
#include "xmlgevallen.h"

namespace {

using zegelaar::Xmluitkomst;
using namespace zegelaar::test;

std::string Toon(Soort soort) {
    static const char* const kNamen[] = {"volledig", "gestopt", "misvormd", "leesfout",
                                         "onbekendeCodering"};
    return kNamen[static_cast<int>(soort)];
}

bool OnderWine() {
    HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void Controleer(const Xmlgeval& geval) {
    auto parser = zegelaar::MaakXmlParser();
    REQUIRE(parser != nullptr);
    Tekstbron bron(geval.bytes, geval.fout_na);
    Verslag verslag(geval.stop_na);
    const Xmluitkomst uitkomst = parser->Parse(bron, verslag);
    if (geval.eenBytecodering && OnderWine()) {
        // Wine's reader stops at the encoding's name, before it reports the name.
        CHECK_EQ(Toon(Soort::onbekendeCodering), Toon(uitkomst.soort));
        CHECK(uitkomst.melding.find("onbekende codering") != std::string::npos);
        CHECK_EQ(std::string(), uitkomst.codering);
        CHECK_EQ(std::vector<std::string>{}, verslag.regels);
        return;
    }
    CHECK_EQ(Toon(geval.soort), Toon(uitkomst.soort));
    if (geval.soort == Soort::onbekendeCodering) {
        // Named when the reader reported the declaration before failing, unnamed otherwise.
        CHECK(uitkomst.codering.empty() || uitkomst.codering == geval.codering);
        CHECK(!uitkomst.melding.empty());
        CHECK_EQ(std::vector<std::string>{}, verslag.regels);
        return;
    }
    CHECK_EQ(geval.codering, uitkomst.codering);
    if (geval.soort == Soort::misvormd) {
        CHECK_EQ(geval.regel, uitkomst.regel);
        CHECK(uitkomst.kolom > 0);
        CHECK(!uitkomst.melding.empty());
        // What came before the fault was passed on; the parser may have got no further.
        CHECK(verslag.regels.size() <= geval.gebeurtenissen.size());
        CHECK(
            std::equal(verslag.regels.begin(), verslag.regels.end(), geval.gebeurtenissen.begin()));
    } else if (geval.soort == Soort::leesfout) {
        CHECK(IsBeginVan(verslag.regels, geval.gebeurtenissen));
    } else {
        CHECK_EQ(geval.gebeurtenissen, verslag.regels);
    }
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<Xmlgeval> gevallen = Gevallen();
    std::vector<toets::Geval> uit;
    for (const Xmlgeval& geval : gevallen) {
        uit.push_back({geval.naam, [&geval] { Controleer(geval); }});
    }
    return toets::VoerUit(uit, argc, argv);
}
