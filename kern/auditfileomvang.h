// The audit file's size as far as a packed file tells it. The header keeps only the low 32
// bits, so the size of a source of 4 GiB or more is found from what else is known about it.
#pragma once

#include <cstdint>

namespace zegelaar {

// The smallest size with the header's low 32 bits `laag` that is at least `minstens`.
constexpr std::uint64_t Auditfileomvang(std::uint32_t laag, std::uint64_t minstens) {
    std::uint64_t omvang = laag;
    while (omvang < minstens) {
        omvang += std::uint64_t{1} << 32;
    }
    return omvang;
}

// The size before unpacking, from the packed file's size: deflate adds far less than 2 GiB to
// any source, so a packed file more than 2 GiB larger than the low bits hides 4 GiB multiples.
constexpr std::uint64_t AuditfileomvangVoorIngepakt(std::uint32_t laag,
                                                    std::uint64_t ingepaktOmvang) {
    constexpr std::uint64_t speling = std::uint64_t{1} << 31;
    return Auditfileomvang(laag, ingepaktOmvang > speling ? ingepaktOmvang - speling : 0);
}

}  // namespace zegelaar
