// What the files on disk lack against what a packed file's header promises: a file cut short,
// or a set of pieces that stops before the promised bytes. The engines find such faults while
// reading; this names the file or the piece behind them.
#pragma once

#include <cstdint>
#include <string>

#include "inpakkop.h"

namespace zegelaar {

struct Tekort {
    enum class Soort {
        geen,           // nothing found lacking, or nothing this can tell
        afgekapt,       // the file holds fewer bytes than its header promises
        stukOntbreekt,  // a set stops at a missing piece before the promised bytes
    };
    Soort soort = Soort::geen;
    std::uint64_t aanwezig = 0;  // afgekapt: the bytes the file holds
    std::uint64_t beloofd = 0;   // the bytes the header promises
    std::string ontbrekendStuk;  // stukOntbreekt: the name of the first piece not found
    std::uint32_t stukken = 0;   // stukOntbreekt: the pieces before it
};

// What `pad`, a packed file or the first piece of a set that begins with `kop`, lacks.
Tekort ZoekTekort(const std::string& pad, const InpakKop& kop);

}  // namespace zegelaar
