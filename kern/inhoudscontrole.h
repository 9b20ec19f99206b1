// The full content check: one pass over a whole audit file that counts its ledger, relations,
// journals, transactions and lines, adds up the amounts exactly and compares them with what
// the file declares, beside the summary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bedrag.h"
#include "inhoudsoverzicht.h"
#include "xmlparser.h"

namespace zegelaar {

struct Bevinding {
    enum class Ernst { fout, letOp };
    Ernst ernst = Ernst::fout;
    std::string tekst;

    bool operator==(const Bevinding&) const = default;
};

// What one pass counted and found.
struct Inhoudsverslag {
    Inhoudsoverzicht overzicht;
    bool regelsGecontroleerd = false;  // false for formats whose lines the check does not know
    std::uint64_t grootboekrekeningen = 0;
    std::uint64_t relaties = 0;
    std::uint64_t dagboeken = 0;
    std::uint64_t boekingen = 0;
    std::uint64_t regels = 0;
    Som debet;
    Som credit;
    // As the file declares them; empty when it does not.
    std::optional<std::string> opgegevenRegels;
    std::optional<std::string> opgegevenDebet;
    std::optional<std::string> opgegevenCredit;
    std::vector<Bevinding> bevindingen;

    bool HeeftFout() const;
    bool HeeftLetOp() const;
};

// Checks the whole of `bron` with `parser`.
Inhoudsverslag ControleerInhoud(Bytebron& bron, XmlParser& parser);

}  // namespace zegelaar
