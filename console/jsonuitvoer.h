// The JSON Lines of `info --json` and `controleer --json`: one object per file. The keys are
// stable: scripts depend on them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "controleren.h"
#include "inhoudscontrole.h"
#include "inpakkop.h"

namespace zegelaar::console {

// What one file's object holds; a null pointer leaves its key out.
struct Jsonbestand {
    std::string bestand;
    std::string oordeel;
    bool inOrde = false;
    const InpakKop* kop = nullptr;
    const Inhoudsoverzicht* inhoud = nullptr;
    const Controleverslag* stroom = nullptr;  // `controleer`: the stream's faults
    const Inhoudsverslag* telling = nullptr;  // after --inhoud
};

// Writes the object and a newline.
void SchrijfJson(std::FILE* uit, const Jsonbestand& bestand);

}  // namespace zegelaar::console
