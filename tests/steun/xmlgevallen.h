// Small XML documents with the quirks of real audit files, each with the events the core's
// parser must give and how the parse ends; run against expat on Linux and XmlLite on Windows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "xmlparser.h"

namespace zegelaar::test {

using Soort = Xmluitkomst::Soort;

// Hands out a document a few bytes at a time, so the parser must ask again and again; with a
// fault position, reading fails once that many bytes are out.
class Tekstbron final : public Bytebron {
  public:
    // fout_na counts bytes; kNooit means the source never fails.
    Tekstbron(std::string bytes, std::size_t fout_na)
        : bytes_(std::move(bytes)), fout_na_(fout_na) {}

    // Gives at most 5 bytes per call, 0 once the document is used up, and -1 from the first call
    // where positie_ has reached fout_na_. With fout_na 10 the calls give 5, 5 and then -1, so the
    // fault can fall in the middle of an element.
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
    // The count of bytes handed out so far, which is also what fout_na_ is checked against.
    std::size_t positie_ = 0;
};

// Writes every event as one string ("<naam {uri}", "tekst", ">naam"), joining text that came in
// parts; asks to stop after `stop_na` events.
class Verslag : public XmlGebeurtenissen {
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
    // A text line that follows text is glued onto the previous line without its leading quote and
    // always answers continue, so the parts of one text count as one event. Any other line is
    // added, and the parse may go on only while fewer than stop_na_ lines exist. With stop_na 2,
    // "<a {}" answers true and "<b {}" answers false.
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

// The largest size_t, which neither a byte position nor a line count reaches, so a case that keeps
// it never fails to read and never stops.
inline constexpr std::size_t kNooit = static_cast<std::size_t>(-1);

// One case: the input bytes, the events Verslag must record, how the parse ends, and the
// document's encoding.
struct Xmlgeval {
    const char* naam;
    std::string bytes;
    std::vector<std::string> gebeurtenissen;
    Soort soort;
    std::string codering;
    std::uint64_t regel = 0;  // of the fault, for misvormd
    // The event count at which Verslag is to ask for a stop.
    std::size_t stop_na = kNooit;
    std::size_t fout_na = kNooit;
    // A single-byte encoding that Windows' reader converts and wine's does not know.
    bool eenBytecodering = false;
};

// The default namespace of the first case; each element there inherits it, so each start event
// carries it.
inline const std::string kXaf = "http://www.auditfiles.nl/XAF/3.2";

// The entries fill Xmlgeval's fields in declaration order. A case that needs stop_na, fout_na or
// eenBytecodering must therefore spell out every field before it, as the cases with 0 and kNooit
// do.
inline std::vector<Xmlgeval> Gevallen() {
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
        {"xml: namespaces that change, of another length, and undeclared",
         "<a xmlns=\"urn:een\"><b xmlns=\"urn:twee-langer\"><c/></b><d/>"
         "<e xmlns=\"\"><f/></e><g xmlns=\"urn:drie\"/></a>",
         {"<a {urn:een}", "<b {urn:twee-langer}", "<c {urn:twee-langer}", ">c", ">b",
          "<d {urn:een}", ">d", "<e {}", "<f {}", ">f", ">e", "<g {urn:drie}", ">g", ">a"},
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
         {"<a {}", "<b {}", "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxx", ">b", ">a"},
         Soort::leesfout,
         "UTF-8",
         0,
         kNooit,
         10},
    };
}

// For a parse that broke off: the events it gave are the first of the whole document's, the
// last text perhaps cut short.
inline bool IsBeginVan(const std::vector<std::string>& gekregen,
                       const std::vector<std::string>& alle) {
    // Only a list no longer than the document's can be its beginning; an empty list always passes.
    if (gekregen.size() > alle.size()) {
        return false;
    }
    for (std::size_t i = 0; i < gekregen.size(); ++i) {
        // Every entry must match exactly, except that the last one may be a text line that is a
        // prefix of the whole text. For example, {"<a {}", "'te"} is a beginning of {"<a {}",
        // "'tekst", ">a"}.
        const bool laatste = i + 1 == gekregen.size();
        if (gekregen[i] != alle[i] &&
            !(laatste && gekregen[i].front() == '\'' && alle[i].starts_with(gekregen[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace zegelaar::test
