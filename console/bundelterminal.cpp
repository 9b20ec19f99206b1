// The batch's terminal. The line is wiped with spaces rather than an escape sequence, so that
// an old Windows console shows the same as a terminal.
#include "bundelterminal.h"

#include <algorithm>

#include "getal.h"
#include "opdrachten.h"
#include "terminalbreedte.h"
#include "terminaldialoog.h"
#include "voortgangsregel.h"
#include "zichtbaar.h"

namespace zegelaar::console {

namespace {

// Bytes in decimal megabytes (divided by 1e6, not 1024²): 1,400,000 bytes gives 1.4 before
// Decimaal formats it with one decimal.
std::string Megabytes(std::uint64_t bytes) {
    return Decimaal(static_cast<double>(bytes) / 1e6, 1) + " MB";
}

}  // namespace

std::string Bundelregel(std::size_t klaar, std::size_t totaal, std::uint64_t bytesKlaar,
                        std::uint64_t bytesTotaal, int breedte) {
    // The percentage follows bytes when the batch has any, else whole files, and an empty batch
    // counts as done. For example, 300 of 1200 bytes gives 25; with no bytes, 1 of 4 files gives
    // 25. The min below caps it at 100.
    const std::uint64_t deel = bytesTotaal ? bytesKlaar * 100 / bytesTotaal
                               : totaal    ? klaar * 100 / totaal
                                           : 100;
    const int procent = static_cast<int>(std::min<std::uint64_t>(deel, 100));
    const std::string titel =
        std::to_string(klaar) + " van " + std::to_string(totaal) + " bestanden";
    return Regel(titel, procent, {"  " + Megabytes(bytesKlaar) + " van " + Megabytes(bytesTotaal)},
                 breedte);
}

// Each file starts with nothing done, and the total is the sum of the shares. The first line is
// drawn at once, so the batch line shows before any worker reports.
Bundelterminal::Bundelterminal(std::FILE* uit, std::FILE* fouten, std::FILE* invoer, bool tekenen,
                               std::vector<std::uint64_t> bytes,
                               std::chrono::steady_clock::duration interval)
    : uit_(uit),
      fouten_(fouten),
      invoer_(invoer),
      tekenen_(tekenen),
      bytes_(std::move(bytes)),
      gedaan_(bytes_.size(), 0),
      interval_(interval) {
    for (const std::uint64_t b : bytes_) {
        bytesTotaal_ += b;
    }
    // Teken runs only with slot_ held, as in every other caller.
    const std::lock_guard<std::mutex> slot(slot_);
    Teken();
}

// Called from Teken with slot_ already held, so stand_ comes second, in the order the header sets.
// The stamp makes ZetDeel's interval count from this draw.
std::uint64_t Bundelterminal::BytesKlaar() {
    const std::lock_guard<std::mutex> stand(stand_);
    getekendOm_ = std::chrono::steady_clock::now();
    std::uint64_t som = 0;
    for (const std::uint64_t g : gedaan_) {
        som += g;
    }
    return som;
}

void Bundelterminal::WisRegel() {
    if (!getekend_) {
        return;
    }
    // One column short of the terminal width, and never negative. The closing \r leaves the cursor
    // at the start, so whatever is written next covers the blanked line.
    const int breedte = std::max(Terminalbreedte(fouten_) - 1, 0);
    std::fprintf(fouten_, "\r%s\r", std::string(static_cast<std::size_t>(breedte), ' ').c_str());
    getekend_ = false;
}

void Bundelterminal::Teken() {
    if (!tekenen_) {
        return;
    }
    const std::string regel =
        Bundelregel(klaar_, bytes_.size(), BytesKlaar(), bytesTotaal_, Terminalbreedte(fouten_));
    // The leading \r redraws over the old line. getekend_ tells WisRegel and Sluit that a line is
    // on screen.
    std::fprintf(fouten_, "\r%s", regel.c_str());
    std::fflush(fouten_);
    getekend_ = true;
}

void Bundelterminal::ZetDeel(std::size_t bestand, double deel) {
    {
        const std::lock_guard<std::mutex> stand(stand_);
        // For example, deel 0.5 of a 2,000,000-byte file gives 1,000,000. Values outside 0 to 1
        // are clamped, and the max keeps an earlier, higher report.
        const auto bytes = static_cast<std::uint64_t>(std::clamp(deel, 0.0, 1.0) *
                                                      static_cast<double>(bytes_[bestand]));
        gedaan_[bestand] = std::max(gedaan_[bestand], bytes);
        // Within the interval only the count is updated; the drawing waits for a later report.
        if (!tekenen_ || std::chrono::steady_clock::now() - getekendOm_ < interval_) {
            return;
        }
    }
    // While a question holds the terminal the line waits for a later report, not the worker
    // for the answer.
    const std::unique_lock<std::mutex> slot(slot_, std::try_to_lock);
    if (slot.owns_lock()) {
        Teken();
    }
}

void Bundelterminal::GeefVrij(std::size_t bestand, const std::string& uit,
                              const std::string& fouten) {
    // The line is wiped first, so the released output starts at column 0. The file's full share is
    // set even if its last report was lower, and the line is redrawn below the output.
    const std::lock_guard<std::mutex> slot(slot_);
    WisRegel();
    // Standard error follows standard output, as it did when the file ran on its own.
    std::fwrite(uit.data(), 1, uit.size(), uit_);
    std::fflush(uit_);
    std::fwrite(fouten.data(), 1, fouten.size(), fouten_);
    ++klaar_;
    {
        const std::lock_guard<std::mutex> stand(stand_);
        gedaan_[bestand] = bytes_[bestand];
    }
    Teken();
}

bool Bundelterminal::Vraag(const std::string& bron, const std::string& tekst) {
    // slot_ stays held while the answer is awaited, so other questions and releases wait, and
    // ZetDeel skips its drawing.
    const std::lock_guard<std::mutex> slot(slot_);
    WisRegel();
    std::fprintf(fouten_, "%s: %s: %s [j/N] ", programmanaam, Zichtbaar(bron, false).c_str(),
                 tekst.c_str());
    std::fflush(fouten_);
    char regel[64];
    bool ja = false;
    // End of input or a read error ends the prompt's line and counts as no.
    if (std::fgets(regel, sizeof regel, invoer_) == nullptr) {
        std::fputs("\n", fouten_);
    } else {
        // Only a first character of j, J, y or Y means yes; an empty line is no.
        ja = regel[0] == 'j' || regel[0] == 'J' || regel[0] == 'y' || regel[0] == 'Y';
    }
    Teken();
    return ja;
}

void Bundelterminal::Sluit() {
    const std::lock_guard<std::mutex> slot(slot_);
    // The newline is written only when a line is on screen, so a batch without a drawn line adds
    // nothing.
    if (getekend_) {
        std::fputs("\n", fouten_);
        std::fflush(fouten_);
        getekend_ = false;
    }
}

}  // namespace zegelaar::console
