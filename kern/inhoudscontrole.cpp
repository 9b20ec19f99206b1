// The content check's handler. Each open element is one small code derived from its parent's
// code and its name, so a line of the transactions costs a few string_view compares and no
// allocation; texts are gathered only for the fields that are counted.
#include "inhoudscontrole.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string_view>
#include <unordered_set>

namespace zegelaar {

namespace {

// Each element the check follows gets one place. `anders` covers any element off the known path
// and all elements below it, because it has no transitions and Volgende finds nothing under it.
// `wortel` goes to the element at depth zero whatever its name.
enum class Plek : unsigned char {
    anders,
    wortel,
    bedrijf,
    grootboek,
    rekening,
    rekeningId,
    relaties,
    relatie,
    relatieId,
    transacties,
    regelsOpgegeven,
    debetOpgegeven,
    creditOpgegeven,
    dagboek,
    dagboekId,
    boeking,
    boekingNr,
    boekingDatum,
    regel,
    regelRekening,
    regelBedrag,
    regelSoort,
    opening,
    openingRegels,
    openingDebet,
    openingCredit,
    openingRegel,
    openingRekening,
    openingBedrag,
    openingSoort,
};

// One edge of the followed tree: a child named `naam` under `ouder` is at `kind`. The same name
// can lead to different places under different parents; accID, for example, leads to rekeningId,
// regelRekening or openingRekening.
struct Overgang {
    Plek ouder;
    std::string_view naam;
    Plek kind;
};
// Grouped by parent, so a child's name is held only against its own parent's few.
constexpr std::array<Overgang, 28> overgangen{{
    {Plek::wortel, "company", Plek::bedrijf},
    {Plek::bedrijf, "generalLedger", Plek::grootboek},
    {Plek::bedrijf, "customersSuppliers", Plek::relaties},
    {Plek::bedrijf, "transactions", Plek::transacties},
    {Plek::bedrijf, "openingBalance", Plek::opening},
    {Plek::grootboek, "ledgerAccount", Plek::rekening},
    {Plek::rekening, "accID", Plek::rekeningId},
    {Plek::relaties, "customerSupplier", Plek::relatie},
    {Plek::relatie, "custSupID", Plek::relatieId},
    {Plek::transacties, "linesCount", Plek::regelsOpgegeven},
    {Plek::transacties, "totalDebit", Plek::debetOpgegeven},
    {Plek::transacties, "totalCredit", Plek::creditOpgegeven},
    {Plek::transacties, "journal", Plek::dagboek},
    {Plek::dagboek, "jrnID", Plek::dagboekId},
    {Plek::dagboek, "transaction", Plek::boeking},
    {Plek::boeking, "nr", Plek::boekingNr},
    {Plek::boeking, "trDt", Plek::boekingDatum},
    {Plek::boeking, "trLine", Plek::regel},
    {Plek::regel, "accID", Plek::regelRekening},
    {Plek::regel, "amnt", Plek::regelBedrag},
    {Plek::regel, "amntTp", Plek::regelSoort},
    {Plek::opening, "linesCount", Plek::openingRegels},
    {Plek::opening, "totalDebit", Plek::openingDebet},
    {Plek::opening, "totalCredit", Plek::openingCredit},
    {Plek::opening, "obLine", Plek::openingRegel},
    {Plek::openingRegel, "accID", Plek::openingRekening},
    {Plek::openingRegel, "amnt", Plek::openingBedrag},
    {Plek::openingRegel, "amntTp", Plek::openingSoort},
}};

// The count of places, taken from the last enumerator; it holds only while openingSoort stays the
// last one.
constexpr std::size_t plekken = static_cast<std::size_t>(Plek::openingSoort) + 1;

// Each place's children as a range of the transitions.
struct Kinderen {
    // A half-open range [begin, einde) of `overgangen`. An einde of 0 means the place has no
    // children. A real parent never has an einde of 0, because even the transition at index 0 gets
    // einde 1.
    std::size_t begin = 0;
    std::size_t einde = 0;
};
// Built at compile time in one pass. The first transition seen for a parent sets begin, and each
// transition moves einde just past itself. For example, bedrijf's transitions at indexes 1 to 4
// give {1, 5}. If a parent's transitions were split apart, its range would also cover other
// parents' transitions.
constexpr std::array<Kinderen, plekken> kinderen = [] {
    std::array<Kinderen, plekken> k{};
    for (std::size_t i = 0; i < overgangen.size(); ++i) {
        Kinderen& van = k[static_cast<std::size_t>(overgangen[i].ouder)];
        if (van.einde == 0) {
            van.begin = i;
        }
        van.einde = i + 1;
    }
    return k;
}();
// The ranges add up to exactly the table's size only when no range covers another parent's
// transitions. A split parent makes the sum larger and fails the build.
static_assert(
    [] {
        std::size_t samen = 0;
        for (const Kinderen& k : kinderen) {
            samen += k.einde - k.begin;
        }
        return samen == overgangen.size();
    }(),
    "each parent's transitions stand together");

// The leaf places whose text is gathered into tekst_ and read when they close; for every other
// place no text is kept.
constexpr bool IsVeld(Plek p) {
    switch (p) {
        case Plek::rekeningId:
        case Plek::relatieId:
        case Plek::regelsOpgegeven:
        case Plek::debetOpgegeven:
        case Plek::creditOpgegeven:
        case Plek::dagboekId:
        case Plek::boekingNr:
        case Plek::boekingDatum:
        case Plek::regelRekening:
        case Plek::regelBedrag:
        case Plek::regelSoort:
        case Plek::openingRegels:
        case Plek::openingDebet:
        case Plek::openingCredit:
        case Plek::openingRekening:
        case Plek::openingBedrag:
        case Plek::openingSoort:
            return true;
        default:
            return false;
    }
}

// Names of a few letters, compared in place: a library call per element shows on gigabytes.
bool Gelijk(std::string_view a, std::string_view b) {
    // Different lengths settle most non-matches before any character is compared.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Looks `naam` up only among the children of `ouder`. An unknown name, or any name under a place
// without children, gives anders. For example, "amnt" under regel matches index 19 and gives
// regelBedrag.
Plek Volgende(Plek ouder, std::string_view naam) {
    const Kinderen k = kinderen[static_cast<std::size_t>(ouder)];
    for (std::size_t i = k.begin; i < k.einde; ++i) {
        if (Gelijk(overgangen[i].naam, naam)) {
            return overgangen[i].kind;
        }
    }
    return Plek::anders;
}

// A transparent hash that, together with std::equal_to<>, lets `contains` search the sets with a
// string_view without building a std::string first.
struct Tekenreekshash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Naamverzameling = std::unordered_set<std::string, Tekenreekshash, std::equal_to<>>;

// How many examples a finding quotes; the remaining cases are only counted.
constexpr std::size_t eersteAantal = 5;
constexpr const char* meldingNietTeLezen = "Het bestand kan niet tot het eind gelezen worden.";
// The nesting depth the place stack keeps. Deeper elements are still counted in di傍diepte_ so that
// ends pair up, but they count as anders.
constexpr std::size_t diepsteNiveau = 64;

// Names the encoding the parser reported, or uses a general phrase when it reported none.
std::string MeldingCodering(const Xmluitkomst& uitkomst) {
    const std::string welke = uitkomst.codering.empty() ? "de opgegeven codering"
                                                        : "de codering '" + uitkomst.codering + "'";
    return "De inhoud is niet te lezen: " + welke + " kan de XML-lezer niet lezen (" +
           uitkomst.melding + ").";
}

// Keeps the first few examples of a finding; the rest are only counted.
void BewaarEerste(std::vector<std::string>& lijst, std::string wat) {
    if (lijst.size() < eersteAantal) {
        lijst.push_back(std::move(wat));
    }
}

// Debit and credit of one transaction or of the opening balance, and its lines' amounts.
struct Balans {
    // debet, credit and onvolledig run over a whole transaction, because Open clears boeking_ at
    // each transaction. For the opening balance they run over all its lines, because opening_ is
    // never reset.
    Som debet;
    Som credit;
    // The parsed amount, empty when the text was no number; bedragGezien tells apart a line with
    // no amnt at all.
    std::optional<Bedrag> bedrag;
    bool bedragGezien = false;
    // 'D', 'C', '?' for any other text, or 0 when no side closed on the line.
    char soort = 0;
    bool onvolledig = false;  // a line without a usable amount or side: no balance to judge
};

// Receives every parse event. It passes each event to the summary reader until that reader is
// complete, then follows places in its own stack. Every handler returns true, so the parse runs to
// the end of the file.
class Controleur : public XmlGebeurtenissen {
  public:
    explicit Controleur(Inhoudsverslag& v) : v_(v), overzichtlezer_(v.overzicht) {}

    bool Begin(std::string_view naam, std::string_view naamruimte) override {
        if (!overzichtlezer_.Compleet()) {
            overzichtlezer_.Begin(naam, naamruimte);
        }
        // The root is always `wortel`; each deeper place comes from the innermost open place and
        // the element's name.
        const Plek plek = diepte_ == 0 ? Plek::wortel : Volgende(Boven(), naam);
        // Past 64 levels the place is not stored, but the depth still rises so that Einde lowers
        // it to match.
        if (diepte_ < diepsteNiveau) {
            stapel_[diepte_] = plek;
        }
        ++diepte_;
        // Text is cleared only where a field starts; Tekst appends to it until the field closes.
        if (IsVeld(plek)) {
            tekst_.clear();
        }
        Open(plek);
        // Text is wanted only while the summary is still being read or the innermost place is a
        // field.
        VolgTekstwens();
        return true;
    }

    bool Tekst(std::string_view tekst) override {
        if (!overzichtlezer_.Compleet()) {
            overzichtlezer_.Tekst(tekst);
        }
        // Each chunk is appended whole while fewer than 1024 bytes are held. A field can run
        // somewhat past the cap, but no further chunk is added after that.
        if (IsVeld(Boven()) && tekst_.size() < 1024) {
            tekst_ += tekst;
        }
        return true;
    }

    bool Einde(std::string_view naam) override {
        if (!overzichtlezer_.Compleet()) {
            overzichtlezer_.Einde(naam);
        }
        // The place is read before the depth drops, because Boven reads stapel_[diepte_ - 1].
        const Plek plek = Boven();
        --diepte_;
        // Elements off the followed path close nothing.
        if (plek != Plek::anders) {
            Sluit(plek);
        }
        VolgTekstwens();
        return true;
    }

    void Rond(const Xmluitkomst& uitkomst);

  private:
    // The innermost open element's place; below the deepest level kept, none that counts.
    Plek Boven() const {
        return diepte_ == 0 || diepte_ > diepsteNiveau ? Plek::anders : stapel_[diepte_ - 1];
    }
    // Recomputed after each start and end, because either one can change the innermost place or
    // complete the summary.
    void VolgTekstwens() { ZetWilTekst(!overzichtlezer_.Compleet() || IsVeld(Boven())); }
    void Open(Plek plek);
    void Sluit(Plek plek);
    bool SluitStamgegeven(Plek plek, std::string_view tekst);
    void SluitBoekingsdeel(Plek plek, std::string_view tekst);
    void SluitRegel(Balans& b, bool opening);
    void Fout(std::string tekst) {
        v_.bevindingen.push_back({Bevinding::Ernst::fout, std::move(tekst)});
    }
    void LetOp(std::string tekst) {
        v_.bevindingen.push_back({Bevinding::Ernst::letOp, std::move(tekst)});
    }
    void VergelijkTotalen();
    void Opmerkingen();
    void VergelijkOpgegeven(const std::optional<std::string>& opgegeven, const Som& som,
                            std::string_view wat);

    Inhoudsverslag& v_;
    Overzichtlezer overzichtlezer_;
    std::array<Plek, diepsteNiveau> stapel_{};
    std::size_t diepte_ = 0;
    std::string tekst_;

    Naamverzameling rekeningen_;
    Naamverzameling relaties_;
    std::set<std::string> dubbeleRekeningen_;
    std::set<std::string> dubbeleRelaties_;
    std::set<std::string> onbekendeRekeningen_;  // on lines before or without the ledger's
    std::uint64_t regelsOpOnbekend_ = 0;
    std::string regelRekening_;

    std::string dagboek_;
    std::string boekingNr_;
    Balans boeking_;
    Balans opening_;
    std::uint64_t openingRegels_ = 0;
    std::optional<std::string> openingOpgegevenRegels_, openingOpgegevenDebet_,
        openingOpgegevenCredit_;
    std::uint64_t scheef_ = 0;
    std::vector<std::string> eersteScheef_;
    std::uint64_t buitenJaar_ = 0;
    std::vector<std::string> eersteBuitenJaar_;
    std::uint64_t geenGetal_ = 0;
    std::vector<std::string> eersteGeenGetal_;
};

std::string Boekingsnaam(std::string_view dagboek, std::string_view nr) {
    return "dagboek " + std::string(dagboek) + " boeking " + std::string(nr);
}

// At an element's start, resets what that place collects: the journal id; the transaction number
// and its balance; or a line's amount, side and account. Opening lines do not reset opening_'s
// sums.
void Controleur::Open(Plek plek) {
    switch (plek) {
        case Plek::dagboek:
            ++v_.dagboeken;
            dagboek_.clear();
            break;
        case Plek::boeking:
            ++v_.boekingen;
            boekingNr_.clear();
            boeking_ = {};
            break;
        case Plek::regel:
        case Plek::openingRegel: {
            Balans& b = plek == Plek::regel ? boeking_ : opening_;
            b.bedrag.reset();
            b.bedragGezien = false;
            b.soort = 0;
            regelRekening_.clear();
            break;
        }
        default:
            break;
    }
}

// Adds a closed line's amount to its side. A missing amount, an amount that is no number, or a
// side other than D or C makes the balance impossible to judge. Opening lines stay out of the
// file-wide debet and credit. A line without a usable amount returns before the account check.
void Controleur::SluitRegel(Balans& b, bool opening) {
    if (!b.bedragGezien || !b.bedrag) {
        b.onvolledig = true;
        return;
    }
    if (b.soort == 'D') {
        b.debet.Tel(*b.bedrag);
        if (!opening) {
            v_.debet.Tel(*b.bedrag);
        }
    } else if (b.soort == 'C') {
        b.credit.Tel(*b.bedrag);
        if (!opening) {
            v_.credit.Tel(*b.bedrag);
        }
    } else {
        // Exports leave out the side of opening lines; such a balance can't be judged.
        b.onvolledig = true;
    }
    // Accounts are checked against the ids seen so far. One defined later in the ledger drops out
    // again in Opmerkingen. At most 1000 distinct ids are kept, while regelsOpOnbekend_ counts
    // every such line.
    if (!regelRekening_.empty() && !rekeningen_.contains(std::string_view(regelRekening_))) {
        ++regelsOpOnbekend_;
        if (onbekendeRekeningen_.size() < 1000) {
            onbekendeRekeningen_.insert(regelRekening_);
        }
    }
}

void Controleur::Sluit(Plek plek) {
    // Trims spaces, tabs, CR and LF from the gathered text. Master-data places are handled first,
    // and everything else goes to the transaction handler.
    const std::string_view tekst = ZonderWit(tekst_);
    if (!SluitStamgegeven(plek, tekst)) {
        SluitBoekingsdeel(plek, tekst);
    }
}

// The ledger's and the relations' ids, the totals the file states and the names a transaction
// is known by; false for every other place.
bool Controleur::SluitStamgegeven(Plek plek, std::string_view tekst) {
    switch (plek) {
        case Plek::rekening:
            ++v_.grootboekrekeningen;
            break;
        case Plek::rekeningId:
            // emplace reports false when the id is already present. Because the duplicates set
            // keeps each id once, an id defined three times gives one finding.
            if (!rekeningen_.emplace(tekst).second) {
                dubbeleRekeningen_.emplace(tekst);
            }
            break;
        case Plek::relatie:
            ++v_.relaties;
            break;
        case Plek::relatieId:
            if (!relaties_.emplace(tekst).second) {
                dubbeleRelaties_.emplace(tekst);
            }
            break;
        // The declared totals are kept as text; if one appears twice, the later one wins.
        case Plek::regelsOpgegeven:
            v_.opgegevenRegels = std::string(tekst);
            break;
        case Plek::debetOpgegeven:
            v_.opgegevenDebet = std::string(tekst);
            break;
        case Plek::creditOpgegeven:
            v_.opgegevenCredit = std::string(tekst);
            break;
        case Plek::openingRegels:
            openingOpgegevenRegels_ = std::string(tekst);
            break;
        case Plek::openingDebet:
            openingOpgegevenDebet_ = std::string(tekst);
            break;
        case Plek::openingCredit:
            openingOpgegevenCredit_ = std::string(tekst);
            break;
        case Plek::dagboekId:
            // The journal id and transaction number are kept only to name a transaction in
            // findings.
            dagboek_ = tekst;
            break;
        case Plek::boekingNr:
            boekingNr_ = tekst;
            break;
        default:
            return false;
    }
    return true;
}

// The places within a transaction and its lines, and the transaction's own end.
void Controleur::SluitBoekingsdeel(Plek plek, std::string_view tekst) {
    switch (plek) {
        // Dates are compared as text, character by character. The check is skipped when the
        // summary lacks a start or end date or the date text is empty.
        case Plek::boekingDatum: {
            const Inhoudsoverzicht& o = v_.overzicht;
            if (o.begindatum && o.einddatum && !tekst.empty() &&
                (tekst < *o.begindatum || tekst > *o.einddatum)) {
                ++buitenJaar_;
                BewaarEerste(eersteBuitenJaar_,
                             Boekingsnaam(dagboek_, boekingNr_) + " (" + std::string(tekst) + ")");
            }
            break;
        }
        case Plek::regelRekening:
        case Plek::openingRekening:
            regelRekening_ = tekst;
            break;
        case Plek::regelBedrag:
        // The amount is parsed when its element closes. A failure is counted here, and SluitRegel
        // later marks the line's balance incomplete because the amount is empty.
        case Plek::openingBedrag: {
            Balans& b = plek == Plek::regelBedrag ? boeking_ : opening_;
            b.bedragGezien = true;
            b.bedrag = LeesBedrag(tekst);
            if (!b.bedrag) {
                ++geenGetal_;
                BewaarEerste(eersteGeenGetal_, "'" + std::string(tekst) + "'");
            }
            break;
        }
        case Plek::regelSoort:
        case Plek::openingSoort:
            (plek == Plek::regelSoort ? boeking_ : opening_).soort =
                tekst.size() == 1 ? tekst.front() : '?';
            break;
        // A line closes after its children, so its amount, side and account are all known by now.
        case Plek::regel:
            ++v_.regels;
            SluitRegel(boeking_, false);
            break;
        case Plek::openingRegel:
            ++openingRegels_;
            SluitRegel(opening_, true);
            break;
        // A transaction is judged only when every one of its lines was complete; the two sums are
        // compared exactly.
        case Plek::boeking:
            if (!boeking_.onvolledig && !(boeking_.debet == boeking_.credit)) {
                ++scheef_;
                BewaarEerste(eersteScheef_, Boekingsnaam(dagboek_, boekingNr_));
            }
            break;
        default:
            break;
    }
}

// Joins the parts with ", "; an empty list gives an empty string.
std::string Lijst(const std::vector<std::string>& delen) {
    std::string tekst;
    for (const std::string& deel : delen) {
        tekst += (tekst.empty() ? "" : ", ") + deel;
    }
    return tekst;
}

void Controleur::VergelijkOpgegeven(const std::optional<std::string>& opgegeven, const Som& som,
                                    std::string_view wat) {
    // Says nothing when the file declares no total or the sum overflowed; Rond reports the
    // overflow once.
    if (!opgegeven || som.Overgelopen()) {
        return;
    }
    // The declared text is parsed like a line amount and put into a Som of its own, so the two are
    // compared exactly and not as text.
    const std::optional<Bedrag> bedrag = LeesBedrag(*opgegeven);
    if (!bedrag) {
        Fout("Het opgegeven " + std::string(wat) + " '" + *opgegeven + "' is geen decimaal getal.");
        return;
    }
    Som opgegevenSom;
    opgegevenSom.Tel(*bedrag);
    if (!(opgegevenSom == som)) {
        Fout("Het opgegeven " + std::string(wat) + " is " + *opgegeven +
             "; de regels tellen op tot " + som.Tekst() + ".");
    }
}

// Records the encoding and state, then adds at most one finding for an unknown encoding, malformed
// XML or a read error. The counted findings follow only for a fully parsed file whose format has
// known lines.
void Controleur::Rond(const Xmluitkomst& uitkomst) {
    Inhoudsoverzicht& o = v_.overzicht;
    o.codering = uitkomst.codering;
    o.toestand = ToestandVan(uitkomst, overzichtlezer_.WortelGezien());
    if (uitkomst.soort == Xmluitkomst::Soort::onbekendeCodering) {
        Fout(MeldingCodering(uitkomst));
    } else if (uitkomst.soort == Xmluitkomst::Soort::misvormd) {
        Fout("Het bestand is geen goed gevormde XML: " + uitkomst.melding + " (regel " +
             std::to_string(uitkomst.regel) + ", kolom " + std::to_string(uitkomst.kolom) + ").");
    } else if (uitkomst.soort == Xmluitkomst::Soort::leesfout) {
        Fout(meldingNietTeLezen);
    }
    // Known only for XAF with a version other than 2 and other than unknown.
    v_.regelsGecontroleerd = o.RegelsBekend();
    if (!v_.regelsGecontroleerd || uitkomst.soort != Xmluitkomst::Soort::volledig) {
        return;  // the counts of half a file would only add noise to the one finding above
    }
    for (const std::string& id : dubbeleRekeningen_) {
        Fout("De grootboekrekening " + id + " (accID) is twee keer gedefinieerd.");
    }
    for (const std::string& id : dubbeleRelaties_) {
        Fout("De relatie " + id + " (custSupID) is twee keer gedefinieerd.");
    }
    if (geenGetal_ > 0) {
        Fout(std::to_string(geenGetal_) +
             " bedrag(en) zijn geen decimaal getal: " + Lijst(eersteGeenGetal_) + ".");
    }
    if (v_.debet.Overgelopen() || v_.credit.Overgelopen() || opening_.debet.Overgelopen() ||
        opening_.credit.Overgelopen()) {
        Fout("De som van de bedragen is te groot om exact op te tellen.");
    }
    VergelijkTotalen();
    Opmerkingen();
}

// Declared against counted; sums missing an amount that is no number say nothing.
void Controleur::VergelijkTotalen() {
    // Compared as text with the counted number in decimal, so a declared "0100" differs from 100
    // lines.
    if (v_.opgegevenRegels && *v_.opgegevenRegels != std::to_string(v_.regels)) {
        Fout("Het opgegeven aantal regels (linesCount) is " + *v_.opgegevenRegels +
             "; geteld zijn " + std::to_string(v_.regels) + " regels.");
    }
    // If any amount is no number, every sum is short, so only the line count above is compared.
    if (geenGetal_ > 0) {
        return;
    }
    VergelijkOpgegeven(v_.opgegevenDebet, v_.debet, "totaal debet (totalDebit)");
    VergelijkOpgegeven(v_.opgegevenCredit, v_.credit, "totaal credit (totalCredit)");
    // An overflowed sum was already reported in Rond, and its equality can't be judged.
    if (!v_.debet.Overgelopen() && !v_.credit.Overgelopen() && !(v_.debet == v_.credit)) {
        Fout("Het totaal debet (" + v_.debet.Tekst() + ") wijkt af van het totaal credit (" +
             v_.credit.Tekst() + ").");
    }
    if (scheef_ > 0) {
        Fout(std::to_string(scheef_) +
             " boeking(en) niet in evenwicht, de eerste: " + Lijst(eersteScheef_) + ".");
    }
    if (openingOpgegevenRegels_ && *openingOpgegevenRegels_ != std::to_string(openingRegels_)) {
        Fout("Het opgegeven aantal regels van de openingsbalans is " + *openingOpgegevenRegels_ +
             "; geteld zijn " + std::to_string(openingRegels_) + " regels.");
    }
    // Opening lines without a usable amount or side make the opening sums meaningless; only the
    // line count above was compared.
    if (opening_.onvolledig) {
        return;
    }
    VergelijkOpgegeven(openingOpgegevenDebet_, opening_.debet, "debet van de openingsbalans");
    VergelijkOpgegeven(openingOpgegevenCredit_, opening_.credit, "credit van de openingsbalans");
    if (!opening_.debet.Overgelopen() && !opening_.credit.Overgelopen() &&
        !(opening_.debet == opening_.credit)) {
        Fout("De openingsbalans is niet in evenwicht: debet " + opening_.debet.Tekst() +
             ", credit " + opening_.credit.Tekst() + ".");
    }
}

// What is worth knowing but breaks no rule.
void Controleur::Opmerkingen() {
    // Reached only for XAF files with a version other than 2, so any version here other than 4.0
    // is one of the 3.x versions.
    const Inhoudsoverzicht& o = v_.overzicht;
    if (o.versie != "4.0") {
        LetOp("XAF " + o.versie + " is ouder dan XAF 4.0.");
    }
    std::vector<std::string> onbekend;
    std::uint64_t aantalOnbekend = 0;
    // Each kept id is checked again against the now complete ledger, so ids defined after their
    // first use drop out. The count is of distinct accounts among the at most 1000 kept, not of
    // lines.
    for (const std::string& id : onbekendeRekeningen_) {
        if (!rekeningen_.contains(std::string_view(id))) {
            ++aantalOnbekend;
            if (onbekend.size() < eersteAantal) {
                onbekend.push_back(id);
            }
        }
    }
    if (aantalOnbekend > 0) {
        LetOp(std::to_string(aantalOnbekend) +
              " rekening(en) op regels staan niet in het grootboek, de eerste: " + Lijst(onbekend) +
              ".");
    }
    // buitenJaar_ grows only when both dates are present, so both are set here.
    if (buitenJaar_ > 0) {
        LetOp(std::to_string(buitenJaar_) + " boeking(en) gedateerd buiten " + *o.begindatum +
              " t/m " + *o.einddatum + ", de eerste: " + Lijst(eersteBuitenJaar_) + ".");
    }
}

}  // namespace

// True when any finding is an error.
bool Inhoudsverslag::HeeftFout() const {
    return std::any_of(bevindingen.begin(), bevindingen.end(),
                       [](const Bevinding& b) { return b.ernst == Bevinding::Ernst::fout; });
}

// True when any finding is a note.
bool Inhoudsverslag::HeeftLetOp() const {
    return std::any_of(bevindingen.begin(), bevindingen.end(),
                       [](const Bevinding& b) { return b.ernst == Bevinding::Ernst::letOp; });
}

// Reads the first bytes once, to detect the format. An unreadable start gives a single finding. A
// classic line-based file returns only its summary and leaves regelsGecontroleerd false.
Inhoudsverslag ControleerInhoud(Bytebron& bron, XmlParser& parser) {
    Inhoudsverslag verslag;
    const Beginbytes begin = LeesBegin(bron);
    if (begin.leesfout) {
        verslag.bevindingen.push_back({Bevinding::Ernst::fout, meldingNietTeLezen});
        return verslag;
    }
    if (std::optional<Inhoudsoverzicht> klassiek = KlassiekOverzicht(begin)) {
        verslag.overzicht = *klassiek;
        return verslag;
    }
    // Replays the bytes already read before continuing from bron. UINT64_MAX as the limit lets the
    // whole file be read, unlike the summary's bounded read.
    Voorloopbron voorloop{std::span(begin.bytes).first(begin.n), bron, UINT64_MAX};
    Controleur controleur(verslag);
    const Xmluitkomst uitkomst = parser.Parse(voorloop, controleur);
    controleur.Rond(uitkomst);
    return verslag;
}

}  // namespace zegelaar
