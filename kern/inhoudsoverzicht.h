// What an audit file says about itself at its start: format and version, the company, the
// year and the software that made it. Read from the first bytes only, so a file of gigabytes
// answers as fast as a small one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xmlparser.h"

namespace zegelaar {

// The summary; a field the start of the file did not give stays empty ("niet gevonden").
struct Inhoudsoverzicht {
    enum class Toestand {
        gelezen,     // XML with a root element, or a classic first line
        geenXml,     // neither XML nor a classic audit file
        onleesbaar,  // the bytes could not be read (a damaged or missing packed stream)
    };
    Toestand toestand = Toestand::onleesbaar;
    std::string formaat;  // "XAF", "ADF", or the root element's name
    std::string versie;   // "3.2", "4.0", ..., or "onbekende versie"
    std::string naamruimte;
    std::string codering;
    std::optional<std::string> bedrijfsnaam;
    std::optional<std::string> bedrijfsid;
    std::optional<std::string> fiscaalnummer;
    std::optional<std::string> fiscaalland;
    std::optional<std::string> boekjaar;
    std::optional<std::string> begindatum;
    std::optional<std::string> einddatum;
    std::optional<std::string> valuta;
    std::optional<std::string> software;
    std::optional<std::string> softwareversie;
    std::optional<std::string> aangemaakt;
    // Formats whose header the reader does not know field by field: its plain-text children.
    std::vector<std::pair<std::string, std::string>> kopvelden;

    // True for the XAF versions whose transactions the content check knows.
    bool RegelsBekend() const;
};

// Never more than this is inflated or read for a summary.
inline constexpr std::uint64_t overzichtGrens = 4u << 20;

// The events handler that fills a summary and stops the parse once it is complete; the content
// check passes its events through it while it is not.
class Overzichtlezer : public XmlGebeurtenissen {
  public:
    explicit Overzichtlezer(Inhoudsoverzicht& overzicht) : o_(overzicht) {}
    bool Begin(std::string_view naam, std::string_view naamruimte) override;
    bool Tekst(std::string_view tekst) override;
    bool Einde(std::string_view naam) override;

    bool Compleet() const { return compleet_; }
    // True once the root element has begun.
    bool WortelGezien() const { return diepte_ > 0 || wortelGezien_; }

  private:
    enum class Deel { anders, kop, bedrijf };
    void BewaarVeld(std::string_view naam);

    Inhoudsoverzicht& o_;
    int diepte_ = 0;
    bool wortelGezien_ = false;
    Deel deel_ = Deel::anders;
    bool kopKlaar_ = false;
    bool bedrijfKlaar_ = false;
    bool compleet_ = false;
    bool veldHeeftKinderen_ = false;
    std::string veld_;
    std::string tekst_;
};

// Hands out bytes already read before the rest of the source, and fails once `grens` bytes
// of the rest have been read.
class Voorloopbron : public Bytebron {
  public:
    Voorloopbron(std::span<const unsigned char> voorloop, Bytebron& rest, std::uint64_t grens)
        : voorloop_(voorloop), rest_(rest), grens_(grens) {}
    std::ptrdiff_t Lees(std::span<unsigned char> buffer) override;
    bool Begrensd() const { return begrensd_; }

  private:
    std::span<const unsigned char> voorloop_;
    Bytebron& rest_;
    std::uint64_t grens_;
    std::uint64_t gelezen_ = 0;
    bool begrensd_ = false;
};

// The first bytes of a source: enough to tell a classic file by its first line.
struct Beginbytes {
    std::array<unsigned char, 1024> bytes{};
    std::size_t n = 0;
    bool leesfout = false;  // not even the first byte could be read
};
Beginbytes LeesBegin(Bytebron& bron);

// XML text without the white space XML allows around it.
std::string_view ZonderWit(std::string_view t);

// The summary of a classic file, when the first bytes are one.
std::optional<Inhoudsoverzicht> KlassiekOverzicht(const Beginbytes& begin);

// What a parse's end and whether the root was met make of a summary.
Inhoudsoverzicht::Toestand ToestandVan(const Xmluitkomst& uitkomst, bool wortelGezien);

// Reads the summary from the start of `bron` (at most overzichtGrens bytes), with `parser`.
Inhoudsoverzicht LeesOverzicht(Bytebron& bron, XmlParser& parser);

// The first line of a classic audit file, which holds its summary in fixed columns.
Inhoudsoverzicht LeesKlassiekeRegel(std::string_view regel);

}  // namespace zegelaar
