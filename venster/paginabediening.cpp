// Helpers of the pack and unpack pages.
#include "paginabediening.h"

#include "bestandstoegang.h"
#include "bronnummers.h"
#include "platform/app.h"

namespace {

// One entry: its description with the extensions in brackets, then its patterns.
std::string Filterregel(std::string_view naam, std::string_view extensies,
                        std::string_view patronen) {
    // Each entry ends in a bar. For example, Filterregel("A", "*.x", "*.x") gives "A (*.x)|*.x|".
    return std::string(naam) + " (" + std::string(extensies) + ")|" + std::string(patronen) + "|";
}

// Empty parts are skipped, and the separator only goes between two parts, so the result never has
// a leading or doubled separator.
void VoegToe(std::string& lijst, std::string_view scheiding, std::string_view deel) {
    if (deel.empty()) {
        return;
    }
    if (!lijst.empty()) {
        lijst += scheiding;
    }
    lijst += deel;
}

}  // namespace

std::string Bronfilter(std::string_view alleNaam,
                       zegelaar::Filterdeel zegelaar::Auditfilesoort::*deel) {
    std::string extensies;
    std::string patronen;
    std::string eigen;
    for (const zegelaar::Auditfilesoort* soort : zegelaar::Auditfilesoorten) {
        // The member pointer picks which filter part of each kind is used: the pack source's or
        // the unpack source's.
        const zegelaar::Filterdeel& d = soort->*deel;
        VoegToe(extensies, ", ", d.extensies);
        VoegToe(patronen, ";", d.allePatronen);
        // A kind with no name gets no entry of its own, but its extensions and patterns still
        // count in the leading entry.
        if (!d.naam.empty()) {
            eigen += Filterregel(d.naam, d.extensies, d.patronen);
        }
    }
    // The extra bar after the last entry makes the list end in two bars.
    return Filterregel(alleNaam, extensies, patronen) + eigen + "|";
}

std::string Doelfilter(const zegelaar::Auditfilesoort* soort,
                       std::string_view zegelaar::Auditfilesoort::*naam,
                       std::string_view zegelaar::Auditfilesoort::*extensie) {
    // An empty result means the dialog gets no filter at all.
    if (!soort || (soort->*naam).empty()) {
        return {};
    }
    // An extension such as ".x" gives the pattern "*.x", which is used both in the description and
    // as the pattern.
    std::string patroon("*");
    patroon += soort->*extensie;
    return Filterregel(soort->*naam, patroon, patroon) + "|";
}

void ZetBladerIconen(CDialog& pagina) {
    // Because of LR_SHARED, both buttons get the same shared icon, and nothing here frees it.
    for (int knop : {IDC_BLADER_BRON, IDC_BLADER_DOEL}) {
        // A shared icon of the small size fits the 14-unit-high buttons; the system frees it.
        HANDLE icoon = ::LoadImageA(AfxGetApp()->m_hInstance, MAKEINTRESOURCEA(IDI_BLADEREN),
                                    IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                    ::GetSystemMetrics(SM_CYSMICON), LR_SHARED);
        ::SendMessageA(pagina.GetDlgItem(knop), BM_SETIMAGE, IMAGE_ICON,
                       reinterpret_cast<LPARAM>(icoon));
    }
}

bool IsBronBruikbaar(const std::string& bron) {
    // An empty text fails at once, without touching the file system.
    return !bron.empty() && zegelaar::BestandBestaat(bron);
}

void ZetBruikbaar(CDialog& pagina, std::initializer_list<int> controls, bool bruikbaar) {
    for (int id : controls) {
        HWND control = pagina.GetDlgItem(id);
        // The kind label is shown or hidden rather than disabled.
        if (id == IDC_SOORT) {
            ::ShowWindow(control, bruikbaar ? SW_SHOW : SW_HIDE);
        } else {
            ::EnableWindow(control, bruikbaar);
        }
    }
}
