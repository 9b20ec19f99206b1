// Several files of one command side by side: up to N at once, each with the one-thread engine
// in a worker thread, each file's output held back and released whole in the order of the
// arguments, so that a run prints the same for every N.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "opdrachten.h"

namespace zegelaar::console {

// One file of a batch as the scheduler sees it.
struct Bundelwerk {
    std::string bron;         // named in the questions asked for it
    std::string sleutel;      // the file it writes; two works with the same one never run at once
    std::uint64_t bytes = 0;  // its share of the batch line
};

// Runs `doe(i, omgeving)` for each work on up to `werkers` threads. Each call gets its own
// standard output and error, released whole in the works' order, and asks its questions at the
// shared terminal. The statuses, in the works' order.
std::vector<int> VoerBundelUit(const std::vector<Bundelwerk>& werk, unsigned werkers,
                               const Omgeving& omgeving,
                               const std::function<int(std::size_t, const Omgeving&)>& doe);

}  // namespace zegelaar::console
