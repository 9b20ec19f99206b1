// The core's XML parser on Linux (expat): the shared small documents, and what its own short
// cuts must not change: names when namespaces come and go, and text where it is wanted.
#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

#include "xmlgevallen.h"

namespace zegelaar::test {
namespace {

// Runs every shared case from Gevallen() against the parser made by MaakXmlParser.
class Xmlgevallen : public ::testing::TestWithParam<Xmlgeval> {};

// The source may fail after `fout_na` bytes and the report may stop after `stop_na` events. The
// checks differ by outcome: an unknown encoding gives a message and no events, and a malformed
// document gives its line, a column above 0 and the events before the error.
TEST_P(Xmlgevallen, GeeftDeGebeurtenissenEnHetEinde) {
    const Xmlgeval& geval = GetParam();
    const auto parser = MaakXmlParser();
    ASSERT_NE(parser, nullptr);
    Tekstbron bron(geval.bytes, geval.fout_na);
    Verslag verslag(geval.stop_na);
    const Xmluitkomst uitkomst = parser->Parse(bron, verslag);
    EXPECT_EQ(geval.soort, uitkomst.soort);
    EXPECT_EQ(geval.codering, uitkomst.codering);
    if (geval.soort == Soort::onbekendeCodering) {
        EXPECT_FALSE(uitkomst.melding.empty());
        EXPECT_TRUE(verslag.regels.empty());
    } else if (geval.soort == Soort::misvormd) {
        EXPECT_EQ(geval.regel, uitkomst.regel);
        EXPECT_GT(uitkomst.kolom, 0u);
        EXPECT_FALSE(uitkomst.melding.empty());
        EXPECT_EQ(geval.gebeurtenissen, verslag.regels);
    } else if (geval.soort == Soort::leesfout) {
        // For a read error, the recorded events need only be a leading part of the expected ones.
        EXPECT_TRUE(IsBeginVan(verslag.regels, geval.gebeurtenissen));
    } else {
        EXPECT_EQ(geval.gebeurtenissen, verslag.regels);
    }
}

// Parameter names for gtest may hold only letters, digits and underscores, so every other
// character becomes '_'. The cast to unsigned char keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Expat, Xmlgevallen, ::testing::ValuesIn(Gevallen()), [](const auto& info) {
    std::string naam;
    for (const char c : std::string(info.param.naam)) {
        naam += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return naam;
});

// Wants text only inside elements named t, as the content check wants it only in its fields.
class AlleenInT final : public Verslag {
  public:
    // Never stops and starts out wanting no text, so text outside any t is not delivered.
    AlleenInT() : Verslag(kNooit) { ZetWilTekst(false); }

    // Each t opens a new, empty slot in `teksten`, which is why an empty `<t/>` still yields an
    // empty string.
    bool Begin(std::string_view naam, std::string_view naamruimte) override {
        open_.emplace_back(naam);
        ZetWilTekst(naam == "t");
        if (naam == "t") {
            teksten.emplace_back();
        }
        return Verslag::Begin(naam, naamruimte);
    }
    // Text is kept only while the innermost open element is t. Returning true lets parsing go on.
    bool Tekst(std::string_view tekst) override {
        if (!open_.empty() && open_.back() == "t") {
            teksten.back() += tekst;
        }
        return true;
    }
    // Closing an element turns text back on if a t is still innermost. That is how "cd" after
    // `</x>` joins "ab" to give "abcd".
    bool Einde(std::string_view naam) override {
        open_.pop_back();
        ZetWilTekst(!open_.empty() && open_.back() == "t");
        return Verslag::Einde(naam);
    }

    std::vector<std::string> teksten;

  private:
    // Stack of open element names that decides which text is wanted.
    std::vector<std::string> open_;
};

// Entities are decoded and CDATA is kept as literal text. The event lines, with each namespace in
// braces, must be the same as when all text is wanted.
TEST(Xmlparser, TekstWaarHijGewildIsHeelEnDeRestOngewijzigd) {
    const std::string bytes =
        "<a xmlns=\"urn:x\">\n<t>een &amp; twee</t>\n<b>nee</b>"
        "<t>ab<x>nee</x>cd</t>\n<t><![CDATA[<c>]]></t><t/></a>";
    Tekstbron bron(bytes, kNooit);
    AlleenInT verslag;
    const Xmluitkomst uitkomst = MaakXmlParser()->Parse(bron, verslag);
    EXPECT_EQ(Soort::volledig, uitkomst.soort);
    EXPECT_EQ((std::vector<std::string>{"een & twee", "abcd", "<c>", ""}), verslag.teksten);
    EXPECT_EQ((std::vector<std::string>{"<a {urn:x}", "<t {urn:x}", ">t", "<b {urn:x}", ">b",
                                        "<t {urn:x}", "<x {urn:x}", ">x", ">t", "<t {urn:x}", ">t",
                                        "<t {urn:x}", ">t", ">a"}),
              verslag.regels);
}

// The xml prefix is bound without a declaration; its element must not be split where the
// default namespace's separator stood.
TEST(Xmlparser, VoorvoegselXmlNaastDeStandaardnaamruimte) {
    // The default namespace URI is longer than forty characters. The parser must still report
    // `xml:b` as `b` in the XML namespace and not split it where the default namespace's separator
    // stood.
    const std::string bytes =
        "<a xmlns=\"urn:een-lange-naamruimte-van-meer-dan-veertig-tekens\"><xml:b/><c/></a>";
    Tekstbron bron(bytes, kNooit);
    Verslag verslag(kNooit);
    EXPECT_EQ(Soort::volledig, MaakXmlParser()->Parse(bron, verslag).soort);
    EXPECT_EQ((std::vector<std::string>{"<a {urn:een-lange-naamruimte-van-meer-dan-veertig-tekens}",
                                        "<b {http://www.w3.org/XML/1998/namespace}", ">b",
                                        "<c {urn:een-lange-naamruimte-van-meer-dan-veertig-tekens}",
                                        ">c", ">a"}),
              verslag.regels);
}

}  // namespace
}  // namespace zegelaar::test
