// What an action reports after its engine ran.
#include "actie.h"

namespace zegelaar {

Actieuitkomst Uitgevoerd(int resultaat, const std::string& doel, const Verwerkt& verwerkt) {
    if (resultaat != 0) {
        return {Afloop::uitgevoerd, resultaat, {}, 0, 0};
    }
    return {Afloop::uitgevoerd, resultaat,        doel,
            verwerkt.grootte,   verwerkt.stukken, verwerkt.bronGrootte};
}

}  // namespace zegelaar
