// The progress sequence that every engine step shares.
#include "gebruikersdialoog.h"

namespace zegelaar {

OpenVoortgang::OpenVoortgang(Voortgangsvenster& venster, const std::string& titel,
                             Voortgangsstap stap, std::uint64_t omvang)
    : venster_(venster) {
    venster_.ZetWerk(stap, omvang);
    // A window that cannot be shown does not stop the work; it is just not shown.
    open_ = venster_.Open();
    if (!open_) {
        return;
    }
    venster_.ZetBereik(0, 100);
    venster_.SetWindowText(titel);
    venster_.ZetStatus(statusBezig);
}

OpenVoortgang::~OpenVoortgang() {
    if (open_) {
        venster_.Sluit();
    }
}

void OpenVoortgang::WachtOpSluiten() {
    if (!open_) {
        return;
    }
    venster_.ZetStatus(statusKlaar);
    venster_.ActiveerSluiten();
    while (!venster_.IsSluitenGekozen()) {
    }
    venster_.Sluit();
    open_ = false;
}

int MetVoortgang(const std::function<int(std::optional<OpenVoortgang>&)>& werk) {
    std::optional<OpenVoortgang> voortgang;
    if (const int r = werk(voortgang); r != 0) {
        return r;
    }
    if (voortgang) {
        voortgang->ZetPositie(100);
        voortgang->WachtOpSluiten();
    }
    return 0;
}

}  // namespace zegelaar
