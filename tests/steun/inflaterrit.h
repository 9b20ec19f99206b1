// One stream through one inflater, fed and drained the way the engines do it: the input in
// windows of a chosen size, refilled when used up; the output in windows of a chosen size,
// taken when full. Shared by the inflater tests and the inflater fuzz target.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "inflater.h"

namespace zegelaar::test {

struct Inflaterrit {
    Inflateuitslag r = Inflateuitslag::bezig;  // the inflater's last result
    std::vector<unsigned char> uit;
    std::size_t overgebleven = 0;  // input bytes the inflater did not take
    std::uint32_t controlegetal = 0;
};

inline Inflaterrit Rijd(Inflater& inflater, const std::vector<unsigned char>& stroom,
                        std::size_t stapIn, std::size_t stapUit) {
    Inflaterrit rit;
    Inflatevenster v;
    std::size_t gegeven = 0;
    const auto vulAan = [&] {
        const std::size_t n = std::min(stapIn, stroom.size() - gegeven);
        v.next_in = stroom.data() + gegeven;
        v.avail_in = static_cast<std::uint32_t>(n);
        gegeven += n;
    };
    vulAan();
    std::vector<unsigned char> buffer(stapUit);
    for (;;) {
        v.next_out = buffer.data();
        v.avail_out = static_cast<std::uint32_t>(stapUit);
        rit.r = inflater.Inflate(v);
        const bool vol = v.avail_out == 0;
        rit.uit.insert(rit.uit.end(), buffer.data(), v.next_out);
        if (rit.r != Inflateuitslag::bezig) {
            break;
        }
        if (v.avail_in == 0) {
            if (gegeven < stroom.size()) {
                vulAan();
            } else if (!vol) {
                break;
            }
        }
    }
    rit.overgebleven = v.avail_in + (stroom.size() - gegeven);
    rit.controlegetal = inflater.Controlegetal();
    return rit;
}

}  // namespace zegelaar::test
