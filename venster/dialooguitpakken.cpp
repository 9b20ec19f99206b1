// The unpack page's handlers.
#include "dialooguitpakken.h"

#include <iterator>

#include "bronnummers.h"
#include "inhoudsregelveld.h"
#include "paginabediening.h"
#include "platform/filedialog.h"
#include "uitpakactie.h"
#include "vensterdialoog.h"

CDialoogUitpakken::CDialoogUitpakken() : CPropertyPage(IDD_UITPAKKEN) {}

const MessageMap* CDialoogUitpakken::Map() {
    static const MessageMapEntry entries[] = {
        MapCommand(EN_CHANGE, IDC_BRON, &CDialoogUitpakken::OnChangeBron),
        MapCommand(BN_CLICKED, IDC_BLADER_BRON, &CDialoogUitpakken::OnBladerBron),
        MapCommand(BN_CLICKED, IDC_UITPAKKEN, &CDialoogUitpakken::OnUitpakken),
        MapCommand(BN_CLICKED, IDC_BLADER_DOEL, &CDialoogUitpakken::OnBladerDoel),
    };
    static const MessageMap map{CPropertyPage::Map(), entries, std::size(entries)};
    return &map;
}

BOOL CDialoogUitpakken::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    ZetBladerIconen(*this);
    MaakInhoudsregel(*this);
    // This call sets the starting enabled state and summary. The summary control was created on
    // the line before, so it is ready to be written.
    OnChangeBron();
    return TRUE;
}

void CDialoogUitpakken::OnChangeBron() {
    const std::string bron = GetDlgItemText(IDC_BRON);
    const bool bruikbaar = IsBronBruikbaar(bron);
    ZetInhoudsregel(*this, bruikbaar ? bron : std::string());
    // Unlike the pack page, there is no checkbox here, so changing the source does not rework the
    // target.
    ZetBruikbaar(*this, {IDC_UITPAKKEN, IDC_SOORT, IDC_DOEL_LABEL, IDC_DOEL, IDC_BLADER_DOEL},
                 bruikbaar);
}

void CDialoogUitpakken::OnBladerBron() {
    // Unlike the pack page, no default extension is given. The filter comes from each kind's
    // unpack-source part.
    CFileDialog bladeren(
        TRUE, "", GetDlgItemText(IDC_BRON), bladerVlaggen,
        Bronfilter("Ingepakte auditfile", &zegelaar::Auditfilesoort::uitpakBronfilter));
    if (bladeren.DoModal() != IDOK) {
        return;
    }
    const std::string pad = bladeren.GetPathName();
    // OnChangeBron does not read gekozenBron, so setting gekozenBron after this line does no harm.
    SetDlgItemText(IDC_BRON, pad);  // runs OnChangeBron
    gekozenBron = pad;
    // The kind and target are proposed from the path alone.
    const zegelaar::Uitpakvoorstel voorstel = zegelaar::StelUitpakkenVoor(pad);
    gekozenSoort = voorstel.soort;
    gekozenDoel = voorstel.doel;
    SetDlgItemText(IDC_SOORT, gekozenSoort ? std::string(gekozenSoort->weergaveNaam) : "");
    SetDlgItemText(IDC_DOEL, gekozenDoel);
}

void CDialoogUitpakken::OnBladerDoel() {
    CFileDialog bladeren(FALSE, "", GetDlgItemText(IDC_DOEL), bladerVlaggen,
                         Doelfilter(gekozenSoort, &zegelaar::Auditfilesoort::uitpakDoelfilter,
                                    &zegelaar::Auditfilesoort::bronExtensie));
    if (bladeren.DoModal() != IDOK) {
        return;
    }
    // The chosen path is kept exactly as chosen; nothing like PblRegel adjusts it on this page.
    gekozenDoel = bladeren.GetPathName();
    SetDlgItemText(IDC_DOEL, gekozenDoel);
}

void CDialoogUitpakken::OnUitpakken() {
    Vensterdialoog dialoog;
    zegelaar::Uitpakken(dialoog, gekozenBron, gekozenDoel);
}
