// Reading and adding exact amounts; every multiplication and addition is checked.
#include "bedrag.h"

#include <algorithm>

namespace zegelaar {

namespace {

// Multiplies by 10 once per power and stops at the first overflow, leaving the wrapped product in
// `waarde`; zero or a negative count changes nothing and succeeds.
bool Vermenigvuldig(std::int64_t& waarde, int tienmachten) {
    for (int i = 0; i < tienmachten; ++i) {
        if (__builtin_mul_overflow(waarde, 10, &waarde)) {
            return false;
        }
    }
    return true;
}

// Both amounts at the larger of their scales; false when that overflows.
bool GelijkeSchaal(Bedrag& a, Bedrag& b) {
    const int schaal = std::max(a.schaal, b.schaal);
    const bool gelukt = Vermenigvuldig(a.eenheden, schaal - a.schaal) &&
                        Vermenigvuldig(b.eenheden, schaal - b.schaal);
    // The common scale is stored even when scaling failed; every caller then drops or marks the
    // amounts rather than reading them.
    a.schaal = b.schaal = schaal;
    return gelukt;
}

}  // namespace

// Leading and trailing spaces, tabs, CR and LF are dropped before the sign, so " -3.5 " reads as
// units -35 at scale 1.
std::optional<Bedrag> LeesBedrag(std::string_view t) {
    const auto wit = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && wit(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && wit(t.back())) {
        t.remove_suffix(1);
    }
    bool negatief = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negatief = t.front() == '-';
        t.remove_prefix(1);
    }
    Bedrag b;
    bool cijfers = false;
    bool punt = false;
    for (const char c : t) {
        if (c == '.' && !punt) {
            punt = true;
            continue;
        }
        // Rejects a second dot, any other non-digit, and a tenth decimal, which would pass
        // `meesteDecimalen`.
        if (c < '0' || c > '9' || (punt && b.schaal == meesteDecimalen)) {
            return std::nullopt;
        }
        cijfers = true;
        b.schaal += punt ? 1 : 0;
        // A negative amount gathers its digits by subtraction, so "-9223372036854775808" reads
        // even though its magnitude exceeds the largest int64.
        if (__builtin_mul_overflow(b.eenheden, 10, &b.eenheden) ||
            __builtin_add_overflow(b.eenheden, negatief ? -(c - '0') : c - '0', &b.eenheden)) {
            return std::nullopt;
        }
    }
    // Without a digit, as in "", "-" or ".", there is no amount.
    if (!cijfers) {
        return std::nullopt;
    }
    return b;
}

void Som::Tel(const Bedrag& b) {
    if (overgelopen_) {
        return;
    }
    // A copy, because GelijkeSchaal rescales both of its arguments.
    Bedrag erbij = b;
    overgelopen_ = !GelijkeSchaal(totaal_, erbij) ||
                   __builtin_add_overflow(totaal_.eenheden, erbij.eenheden, &totaal_.eenheden);
}

bool Som::operator==(const Som& ander) const {
    // Two overflowed sums count as equal; an overflowed sum never equals one that did not
    // overflow.
    if (overgelopen_ || ander.overgelopen_) {
        return overgelopen_ == ander.overgelopen_;
    }
    Bedrag a = totaal_;
    Bedrag b = ander.totaal_;
    // Compared at a common scale, so 1.50 equals 1.5; when rescaling overflows the sums count as
    // unequal.
    return GelijkeSchaal(a, b) && a.eenheden == b.eenheden;
}

std::string Som::Tekst() const {
    return BedragTekst(totaal_);
}

std::string BedragTekst(const Bedrag& b) {
    Bedrag tekst = b;
    // Raised to two decimals when possible: {5, 0} becomes {500, 2} and prints "5.00"; on overflow
    // the original scale is kept.
    if (tekst.schaal < 2) {
        Bedrag twee{0, 2};
        if (!GelijkeSchaal(tekst, twee)) {
            tekst = b;
        }
    }
    const bool negatief = tekst.eenheden < 0;
    // The magnitude as unsigned, which also holds the smallest int64.
    std::uint64_t grootte = negatief ? 0 - static_cast<std::uint64_t>(tekst.eenheden)
                                     : static_cast<std::uint64_t>(tekst.eenheden);
    std::string cijfers = std::to_string(grootte);
    // Zero padding leaves one digit before the point: {5, 2} gives "5", then "005", then "0.05".
    if (cijfers.size() <= static_cast<std::size_t>(tekst.schaal)) {
        cijfers.insert(0, static_cast<std::size_t>(tekst.schaal) + 1 - cijfers.size(), '0');
    }
    if (tekst.schaal > 0) {
        cijfers.insert(cijfers.size() - static_cast<std::size_t>(tekst.schaal), 1, '.');
    }
    return negatief ? "-" + cijfers : cijfers;
}

}  // namespace zegelaar
