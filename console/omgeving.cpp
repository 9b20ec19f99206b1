// A file's size for the commands' reports.
#include "omgeving.h"

#include "bestandstoegang.h"

namespace zegelaar::console {

std::uint64_t Omvang(const std::string& pad) {
    Bestandsstatus status;
    return LeesStatus(pad, status) ? status.grootte : 0;
}

}  // namespace zegelaar::console
