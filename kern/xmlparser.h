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
    virtual bool Begin(std::string_view naam, std::string_view naamruimte) = 0;  // local name, namespace URI
    virtual bool Tekst(std::string_view tekst) = 0;  // character data; may arrive in parts
    virtual bool Einde(std::string_view naam) = 0;
};

struct Xmluitkomst {
    enum class Soort { volledig, gestopt, misvormd, leesfout };
    Soort soort = Soort::volledig;
    std::string melding;  // what is wrong, for misvormd (the parser's own words are acceptable)
    std::uint64_t regel = 0;
    std::uint64_t kolom = 0;
    std::string codering;  // as declared; "UTF-8" when nothing is declared
};

class XmlParser {
  public:
    virtual ~XmlParser() = default;
    virtual Xmluitkomst Parse(Bytebron& bron, XmlGebeurtenissen& gebeurtenissen) = 0;
};

// expat on Linux, XmlLite on Windows; null when the parser can't be set up.
std::unique_ptr<XmlParser> MaakXmlParser();

}  // namespace zegelaar
