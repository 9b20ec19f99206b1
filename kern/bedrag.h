// Exact decimal amounts as an audit file writes them ("1250.00", "-3.5", "100"): read without
// floating point and added up with a check on every step, so a sum is exact or known to overflow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zegelaar {

// A decimal number as units of 10^-schaal.
struct Bedrag {
    std::int64_t eenheden = 0;
    int schaal = 0;
};

// More decimals than this are not an amount any bookkeeping writes.
inline constexpr int meesteDecimalen = 9;

// The amount in `tekst` (surrounding white space allowed); nothing when it is not a decimal
// number or has more digits than 64 bits hold.
std::optional<Bedrag> LeesBedrag(std::string_view tekst);

// A running sum; once it overflows it stays overflowed.
class Som {
  public:
    void Tel(const Bedrag& b);
    bool Overgelopen() const { return overgelopen_; }
    bool operator==(const Som& ander) const;
    // "1250.00": at least two decimals, more when an amount had more.
    std::string Tekst() const;

  private:
    Bedrag totaal_;
    bool overgelopen_ = false;
};

// The amount as text, like Som::Tekst.
std::string BedragTekst(const Bedrag& b);

}  // namespace zegelaar
