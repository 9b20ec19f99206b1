#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zegelaar {

// Where the parser's bytes come from: pulled as it needs them, so a file on disk and an inflater
// feed it alike and nothing is held whole.
class Bytebron {
  public:
    virtual ~Bytebron() = default;
    // Fills the front of `buffer`; returns how many bytes, 0 at the end, -1 when reading failed.
    virtual std::ptrdiff_t Lees(std::span<unsigned char> buffer) = 0;
};

// What the parser meets, in document order; names and texts in UTF-8. Returning false stops the
// parse early (the summary is complete), which is not an error.
class XmlGebeurtenissen {
  public:
    virtual ~XmlGebeurtenissen() = default;
    virtual bool Begin(std::string_view naam,
                       std::string_view naamruimte) = 0;  // local name, namespace URI
    virtual bool Tekst(std::string_view tekst) = 0;       // character data; may arrive in parts
    virtual bool Einde(std::string_view naam) = 0;

    // Read after each Begin and Einde: false lets the parser skip the character data up to the
    // next element, which on files of gigabytes is most of its calls. A parser may still send it.
    bool WilTekst() const { return wilTekst_; }

  protected:
    void ZetWilTekst(bool wil) { wilTekst_ = wil; }

  private:
    bool wilTekst_ = true;
};

struct Xmluitkomst {
    // onbekendeCodering: the declared encoding is one the parser cannot read, so the file may
    // be sound; nothing can be said of its content.
    enum class Soort { volledig, gestopt, misvormd, leesfout, onbekendeCodering };
    Soort soort = Soort::volledig;
    // What is wrong, for misvormd and onbekendeCodering (the parser's own words are acceptable).
    std::string melding;
    std::uint64_t regel = 0;
    std::uint64_t kolom = 0;
    // As declared; "UTF-8" when nothing is declared. Empty for onbekendeCodering when the parser
    // does not say which encoding it met.
    std::string codering;
};

class XmlParser {
  public:
    virtual ~XmlParser() = default;
    virtual Xmluitkomst Parse(Bytebron& bron, XmlGebeurtenissen& gebeurtenissen) = 0;
};

// expat on Linux, XmlLite on Windows; null when the parser can't be set up.
std::unique_ptr<XmlParser> MaakXmlParser();

}  // namespace zegelaar
