// The content reader on random and mutated XML, read twice: once in one piece and once in
// pieces of every size the first byte draws. Both readings must agree on the summary, the counts,
// the sums and the findings; the summary read alone must agree with the full check's.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "eis.h"
#include "inhoudscontrole.h"
#include "inhoudsoverzicht.h"
#include "standaardrun.h"

namespace {

using namespace zegelaar;
using fuzz::Eis;

// The bytes in pieces: all at once when `zaad` is 0, else 1 to 64 bytes at a time.
class Geheugenbron : public Bytebron {
  public:
    Geheugenbron(std::span<const unsigned char> bytes, unsigned zaad)
        : bytes_(bytes), toestand_(zaad) {}
    std::ptrdiff_t Lees(std::span<unsigned char> buffer) override {
        std::size_t n = std::min(buffer.size(), bytes_.size());
        if (toestand_ != 0) {
            toestand_ = toestand_ * 1103515245u + 12345u;
            n = std::min<std::size_t>(n, 1 + (toestand_ >> 16) % 64);
        }
        std::memcpy(buffer.data(), bytes_.data(), n);
        bytes_ = bytes_.subspan(n);
        return static_cast<std::ptrdiff_t>(n);
    }

  private:
    std::span<const unsigned char> bytes_;
    unsigned toestand_;
};

void EisGelijk(const Inhoudsoverzicht& a, const Inhoudsoverzicht& b) {
    Eis(a.toestand == b.toestand);
    Eis(a.formaat == b.formaat && a.versie == b.versie && a.naamruimte == b.naamruimte);
    Eis(a.bedrijfsnaam == b.bedrijfsnaam && a.bedrijfsid == b.bedrijfsid);
    Eis(a.boekjaar == b.boekjaar && a.begindatum == b.begindatum && a.einddatum == b.einddatum);
    Eis(a.software == b.software && a.kopvelden == b.kopvelden);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::ZetStandaardrun(argc, argv, "inhoud_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    if (grootte == 0) {
        return 0;
    }
    const unsigned zaad = data[0] | 1u;
    const std::span<const unsigned char> xml(data + 1, grootte - 1);
    const std::unique_ptr<XmlParser> parser = MaakXmlParser();
    Eis(parser != nullptr);

    Geheugenbron heel(xml, 0);
    const Inhoudsverslag a = ControleerInhoud(heel, *parser);
    Geheugenbron stukken(xml, zaad);
    const Inhoudsverslag b = ControleerInhoud(stukken, *parser);
    EisGelijk(a.overzicht, b.overzicht);
    Eis(a.regelsGecontroleerd == b.regelsGecontroleerd);
    Eis(a.grootboekrekeningen == b.grootboekrekeningen && a.relaties == b.relaties);
    Eis(a.dagboeken == b.dagboeken && a.boekingen == b.boekingen && a.regels == b.regels);
    Eis(a.debet == b.debet && a.credit == b.credit);
    Eis(a.bevindingen == b.bevindingen);

    Geheugenbron begin(xml, zaad);
    const Inhoudsoverzicht o = LeesOverzicht(begin, *parser);
    EisGelijk(o, a.overzicht);
    return 0;
}
