// The messages of a finished file that could not be put in place.
#include "falen.h"

#include "tekst.h"

namespace zegelaar {

int MeldPlaatsing(Gebruikersdialoog& dialoog, Plaatsing plaatsing, const std::string& doel,
                  int schrijfFout, int naamFout) {
    switch (plaatsing) {
        case Plaatsing::gelukt:
            return 0;
        case Plaatsing::schrijfFout:
            return Faal(dialoog, meldingSchrijfFout, schrijfFout);
        case Plaatsing::naamFout:
            break;
    }
    return Faal(dialoog, VulIn(meldingNietGeplaatst, doel), naamFout);
}

}  // namespace zegelaar
