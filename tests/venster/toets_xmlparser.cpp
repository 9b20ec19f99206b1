// The core's XML parser as the Windows build has it (XmlLite), over small documents with the
// quirks of real audit files: each case names its bytes, the events it must give and how the
// parse ends.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <windows.h>

#include "toets.h"
#include "xmlparser.h"

namespace {

using zegelaar::Xmluitkomst;
using Soort = Xmluitkomst::Soort;

// Hands out a document a few bytes at a time, so the parser must ask again and again; with a
// fault position, reading fails once that many bytes are out.
class Tekstbron final : public zegelaar::Bytebron {
  public:
    Tekstbron(std::string bytes, std::size_t fout_na)
        : bytes_(std::move(bytes)), fout_na_(fout_na) {}

    std::ptrdiff_t Lees(std::span<unsigned char> buffer) override {
        if (positie_ >= fout_na_) {
            return -1;
        }
        const std::size_t n = std::min({buffer.size(), bytes_.size() - positie_, std::size_t{5}});
        std::copy_n(bytes_.data() + positie_, n, buffer.data());
        positie_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

  private:
    std::string bytes_;
    std::size_t fout_na_;
    std::size_t positie_ = 0;
};

// Writes every event as one string ("<naam {uri}", "tekst", ">naam"), joining text that came in
// parts; asks to stop after `stop_na` events.
class Verslag final : public zegelaar::XmlGebeurtenissen {
  public:
    explicit Verslag(std::size_t stop_na) : stop_na_(stop_na) {}

    bool Begin(std::string_view naam, std::string_view naamruimte) override {
        return Voeg(std::string("<").append(naam).append(" {").append(naamruimte).append("}"),
                    false);
    }
    bool Tekst(std::string_view tekst) override {
        return Voeg(std::string("'").append(tekst), true);
    }
    bool Einde(std::string_view naam) override {
        return Voeg(std::string(">").append(naam), false);
    }

    std::vector<std::string> regels;

  private:
    bool Voeg(const std::string& regel, bool tekst) {
        if (tekst && vorige_was_tekst_) {
            regels.back() += regel.substr(1);
            return true;
        }
        vorige_was_tekst_ = tekst;
        regels.push_back(regel);
        return regels.size() < stop_na_;
    }

    std::size_t stop_na_;
    bool vorige_was_tekst_ = false;
};

constexpr std::size_t kNooit = static_cast<std::size_t>(-1);

struct Xmlgeval {
    const char* naam;
    std::string bytes;
    std::vector<std::string> gebeurtenissen;
    Soort soort;
    std::string codering;
    std::uint64_t regel = 0;  // of the fault, for misvormd
    std::size_t stop_na = kNooit;
    std::size_t fout_na = kNooit;
    // A single-byte encoding that Windows' reader converts and wine's does not know.
    bool eenBytecodering = false;
};

const std::string kXaf = "http://www.auditfiles.nl/XAF/3.2";

std::vector<Xmlgeval> Gevallen() {
    return {
        {"xml: declaration and default namespace",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<auditfile xmlns=\"" + kXaf +
             "\"><header><fiscalYear>2025</fiscalYear></header></auditfile>",
         {"<auditfile {" + kXaf + "}", "<header {" + kXaf + "}", "<fiscalYear {" + kXaf + "}",
          "'2025", ">fiscalYear", ">header", ">auditfile"},
         Soort::volledig,
         "UTF-8"},
        {"xml: byte-order mark and no declaration",
         "\xEF\xBB\xBF<a>Caf\xC3\xA9</a>",
         {"<a {}", "'Caf\xC3\xA9", ">a"},
         Soort::volledig,
         "UTF-8"},
        {"xml: CR LF becomes LF",
         "<?xml version=\"1.0\"?>\r\n<a>\r\n<b>x\r\ny</b>\r\n</a>\r\n",
         {"<a {}", "'\n", "<b {}", "'x\ny", ">b", "'\n", ">a"},
         Soort::volledig,
         "UTF-8"},
        {"xml: ISO-8859-1 to UTF-8 (under wine: unknown encoding)",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><n>Caf\xE9 \xC9\xE9n</n>",
         {"<n {}", "'Caf\xC3\xA9 \xC3\x89\xC3\xA9n", ">n"},
         Soort::volledig,
         "ISO-8859-1",
         0,
         kNooit,
         kNooit,
         true},
        {"xml: windows-1252 to UTF-8 (under wine: unknown encoding)",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><n>\x80 5 Caf\xE9</n>",
         {"<n {}", "'\xE2\x82\xAC 5 Caf\xC3\xA9", ">n"},
         Soort::volledig,
         "windows-1252",
         0,
         kNooit,
         kNooit,
         true},
        {"xml: an encoding no reader knows",
         "<?xml version=\"1.0\" encoding=\"EBCDIC-XYZ\"?><n>x</n>",
         {},
         Soort::onbekendeCodering,
         "EBCDIC-XYZ"},
        {"xml: comment before the root, prefixed namespace, empty element",
         "<!-- export --><x:a xmlns:x=\"urn:z\"><x:b/><c/></x:a>",
         {"<a {urn:z}", "<b {urn:z}", ">b", "<c {}", ">c", ">a"},
         Soort::volledig,
         "UTF-8"},
        {"xml: entities and CDATA are text",
         "<a>1 &amp; 2 &lt; 3<![CDATA[<z>]]>&#x20AC;</a>",
         {"<a {}", "'1 & 2 < 3<z>\xE2\x82\xAC", ">a"},
         Soort::volledig,
         "UTF-8"},
        {"xml: tags that do not match",
         "<a>\n<b>\n</a>",
         {"<a {}", "'\n", "<b {}", "'\n"},
         Soort::misvormd,
         "UTF-8",
         3},
        {"xml: a file cut off inside an element",
         "<a>\n<b>tekst",
         {"<a {}", "'\n", "<b {}", "'tekst"},
         Soort::misvormd,
         "UTF-8",
         2},
        {"xml: a file cut off in a comment", "<a><!-- c", {"<a {}"}, Soort::misvormd, "UTF-8", 1},
        {"xml: a file cut off in CDATA",
         "<a><![CDATA[x",
         {"<a {}", "'x"},
         Soort::misvormd,
         "UTF-8",
         1},
        {"xml: a file cut off in a processing instruction",
         "<a><?pi x",
         {"<a {}"},
         Soort::misvormd,
         "UTF-8",
         1},
        {"xml: text without a root element",
         "Beste boekhouder,\r\nhierbij de cijfers.",
         {},
         Soort::misvormd,
         "UTF-8",
         1},
        {"xml: text before the root element", "abc<a/>", {}, Soort::misvormd, "UTF-8", 1},
        {"xml: stop asked for by the events",
         "<a><b>x</b><c/></a>",
         {"<a {}", "<b {}"},
         Soort::gestopt,
         "UTF-8",
         0,
         2},
        {"xml: the source fails to read",
         "<a><b>xxxxxxxxxxxxxxxxxxxxxxxxxxxxx</b></a>",
         {"<a {}"},
         Soort::leesfout,
         "UTF-8",
         0,
         kNooit,
         10},
    };
}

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
        CHECK(verslag.regels.size() <= geval.gebeurtenissen.size());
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
