// What an action reports after its engine ran.
#include "actie.h"

#include "bestandstoegang.h"

namespace zegelaar {

Actieuitkomst Uitgevoerd(int resultaat, const std::string& doel, std::uint32_t stukken) {
    Actieuitkomst uitkomst{Afloop::uitgevoerd, resultaat, {}, 0, 0};
    Bestandsstatus status;
    if (resultaat == 0 && LeesStatus(doel, status)) {
        uitkomst.geschreven = doel;
        uitkomst.grootte = status.grootte;
        uitkomst.stukken = stukken;
    }
    return uitkomst;
}

}  // namespace zegelaar
