// How an engine reports a failure where it happens: the message, then the result, so that
// every failure reads as one line and the holders' destructors do the cleaning up.
#pragma once

#include <string>

#include "gebruikersdialoog.h"
#include "tijdelijkbestand.h"

namespace zegelaar {

// Shows `melding` and gives `resultaat`: `return Faal(dialoog, melding, code);`.
inline int Faal(Gebruikersdialoog& dialoog, const std::string& melding, int resultaat) {
    dialoog.ToonMelding(melding);
    return resultaat;
}

// What putting the finished file `doel` in place gives: 0 when it stands under its name,
// otherwise the message of the failure shown and `schrijfFout` (its last bytes did not reach
// the disk) or `naamFout` (it could not take the name).
int MeldPlaatsing(Gebruikersdialoog& dialoog, Plaatsing plaatsing, const std::string& doel,
                  int schrijfFout, int naamFout);

}  // namespace zegelaar
