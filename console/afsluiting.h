// The console program's exit statuses: the engines' result codes as they are, and a few of
// its own.
#pragma once

#include "resultaatcodes.h"

namespace zegelaar::console {

// Exit statuses besides the engines' own result codes, which are exit statuses as they are.
enum Afsluiting : int {
    afsluitGelukt = inpakGelukt,
    afsluitGeweigerd = 1,  // a page check stopped the action, or the file is not in order
    afsluitGebruik = 2,    // wrong usage
    afsluitNietVervangen = uitpakNietVervangen,
    afsluitKopGeweigerd = 99,  // the engine's 999, which does not fit an exit status
};

// The exit status for an engine's result code.
constexpr int AfsluitstatusVan(int resultaat) {
    return resultaat == uitpakKopGeweigerd ? afsluitKopGeweigerd : resultaat;
}

}  // namespace zegelaar::console
