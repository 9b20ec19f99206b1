// The pack page's handlers.
#include "dialooginpakken.h"

#include <iterator>

#include "bestandsnaam.h"
#include "bronnummers.h"
#include "inhoudsregelveld.h"
#include "inpakactie.h"
#include "paginabediening.h"
#include "platform/filedialog.h"
#include "vensterdialoog.h"

CDialoogInpakken::CDialoogInpakken() : CPropertyPage(IDD_INPAKKEN) {}

const MessageMap* CDialoogInpakken::Map() {
    static const MessageMapEntry entries[] = {
        MapCommand(EN_CHANGE, IDC_BRON, &CDialoogInpakken::OnChangeBron),
        MapCommand(BN_CLICKED, IDC_BLADER_BRON, &CDialoogInpakken::OnBladerBron),
        MapCommand(BN_CLICKED, IDC_BLADER_DOEL, &CDialoogInpakken::OnBladerDoel),
        MapCommand(BN_CLICKED, IDC_INPAKKEN, &CDialoogInpakken::OnInpakken),
        MapCommand(BN_CLICKED, IDC_VOOR_VERZENDING, &CDialoogInpakken::OnVoorVerzending),
    };
    static const MessageMap map{CPropertyPage::Map(), entries, std::size(entries)};
    return &map;
}

// The summary line must exist before OnChangeBron runs, because OnChangeBron writes into
// IDC_INHOUD. That call also sets the controls' starting enabled state from the source text.
BOOL CDialoogInpakken::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    ZetBladerIconen(*this);
    MaakInhoudsregel(*this);
    OnChangeBron();
    return TRUE;
}

bool CDialoogInpakken::IsVoorVerzending() const {
    return ::IsDlgButtonChecked(m_hWnd, IDC_VOOR_VERZENDING) == BST_CHECKED;
}

void CDialoogInpakken::OnChangeBron() {
    const std::string bron = GetDlgItemText(IDC_BRON);
    const bool bruikbaar = IsBronBruikbaar(bron);
    // The summary is only read when the source opens; otherwise it is cleared.
    ZetInhoudsregel(*this, bruikbaar ? bron : std::string());
    ZetBruikbaar(
        *this,
        {IDC_INPAKKEN, IDC_VOOR_VERZENDING, IDC_SOORT, IDC_DOEL_LABEL, IDC_DOEL, IDC_BLADER_DOEL},
        bruikbaar);
    // The target is worked out again through PblRegel, so it matches the current state of the
    // checkbox.
    OnVoorVerzending();
}

void CDialoogInpakken::OnBladerBron() {
    CFileDialog bladeren(TRUE, ".adf", GetDlgItemText(IDC_BRON), bladerVlaggen,
                         Bronfilter("Alle Auditfiles", &zegelaar::Auditfilesoort::inpakBronfilter));
    if (bladeren.DoModal() != IDOK) {
        return;
    }
    const std::string pad = bladeren.GetPathName();
    // OnInpakken packs gekozenBron, which only browsing sets; the text in the box is used only for
    // the summary and enabling.
    gekozenBron = pad;
    // OnChangeBron and OnVoorVerzending overwrite the target box with the old target. The proposal
    // is written after them, so the proposal is what stays.
    SetDlgItemText(IDC_BRON, pad);  // runs OnChangeBron
    const zegelaar::Inpakvoorstel voorstel = zegelaar::StelInpakkenVoor(pad, IsVoorVerzending());
    gekozenSoort = voorstel.soort;
    gekozenDoel = voorstel.doel;
    // When no kind is recognised, the kind label is left empty.
    SetDlgItemText(IDC_SOORT, gekozenSoort ? std::string(gekozenSoort->weergaveNaam) : "");
    SetDlgItemText(IDC_DOEL, gekozenDoel);
}

void CDialoogInpakken::OnBladerDoel() {
    CFileDialog bladeren(FALSE, "", GetDlgItemText(IDC_DOEL), bladerVlaggen,
                         Doelfilter(gekozenSoort, &zegelaar::Auditfilesoort::inpakDoelfilter,
                                    &zegelaar::Auditfilesoort::ingepakteExtensie));
    if (bladeren.DoModal() != IDOK) {
        return;
    }
    // The chosen path is adjusted by PblRegel to the checkbox, the same way every other target is
    // set.
    gekozenDoel = zegelaar::PblRegel(bladeren.GetPathName(), IsVoorVerzending());
    SetDlgItemText(IDC_DOEL, gekozenDoel);
}

void CDialoogInpakken::OnVoorVerzending() {
    gekozenDoel = zegelaar::PblRegel(GetDlgItemText(IDC_DOEL), IsVoorVerzending());
    SetDlgItemText(IDC_DOEL, gekozenDoel);
}

void CDialoogInpakken::OnInpakken() {
    // Inpakken reports its progress and questions to the user through this dialog.
    Vensterdialoog dialoog;
    zegelaar::Inpakken(dialoog, gekozenBron, gekozenDoel, IsVoorVerzending());
}
