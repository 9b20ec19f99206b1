// The about box's one piece of behaviour: its description text.
#include "dialoogover.h"

#include <string>

#include "auditfilesoort.h"
#include "bronnummers.h"

namespace {

// Two lines and one for each kind that the program packs, each ended by a bare line feed.
std::string Beschrijving() {
    std::string tekst =
        "Programma voor het in- en uitpakken van auditfiles.\n"
        "Deze versie verwerkt:\n";
    for (const zegelaar::Auditfilesoort* soort : zegelaar::Auditfilesoorten) {
        if (!soort->over.empty()) {
            tekst.append("- ").append(soort->over).append(" (*");
            tekst.append(soort->bronExtensie).append(")\n");
        }
    }
    return tekst;
}

}  // namespace

CDialoogOver::CDialoogOver() : CDialog(IDD_OVER) {}

// Runs when the box opens and again on "Sluiten"; both times the text is the same.
void CDialoogOver::DoDataExchange(CDataExchange* uitwisseling) {
    CDialog::DoDataExchange(uitwisseling);
    SetDlgItemText(IDC_OVER_TEKST, Beschrijving());
}
