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

std::string Megabytes(std::uint64_t bytes) {
    return Decimaal(static_cast<double>(bytes) / 1e6, 1) + " MB";
}

}  // namespace

std::string Bundelregel(std::size_t klaar, std::size_t totaal, std::uint64_t bytesKlaar,
                        std::uint64_t bytesTotaal, int breedte) {
    const std::uint64_t deel = bytesTotaal ? bytesKlaar * 100 / bytesTotaal
                               : totaal    ? klaar * 100 / totaal
                                           : 100;
    const int procent = static_cast<int>(std::min<std::uint64_t>(deel, 100));
    const std::string titel =
        std::to_string(klaar) + " van " + std::to_string(totaal) + " bestanden";
    return Regel(titel, procent, {"  " + Megabytes(bytesKlaar) + " van " + Megabytes(bytesTotaal)},
                 breedte);
}

Bundelterminal::Bundelterminal(std::FILE* uit, std::FILE* fouten, std::FILE* invoer, bool tekenen,
                               std::size_t bestanden, std::uint64_t bytes)
    : uit_(uit),
      fouten_(fouten),
      invoer_(invoer),
      tekenen_(tekenen),
      bestanden_(bestanden),
      bytes_(bytes) {
    const std::lock_guard<std::mutex> slot(slot_);
    Teken();
}

void Bundelterminal::WisRegel() {
    if (!getekend_) {
        return;
    }
    const int breedte = std::max(Terminalbreedte(fouten_) - 1, 0);
    std::fprintf(fouten_, "\r%s\r", std::string(static_cast<std::size_t>(breedte), ' ').c_str());
    getekend_ = false;
}

void Bundelterminal::Teken() {
    if (!tekenen_) {
        return;
    }
    const std::string regel =
        Bundelregel(klaar_, bestanden_, bytesKlaar_, bytes_, Terminalbreedte(fouten_));
    std::fprintf(fouten_, "\r%s", regel.c_str());
    std::fflush(fouten_);
    getekend_ = true;
}

void Bundelterminal::GeefVrij(const std::string& uit, const std::string& fouten,
                              std::uint64_t bytes) {
    const std::lock_guard<std::mutex> slot(slot_);
    WisRegel();
    // Standard error follows standard output, as it did when the file ran on its own.
    std::fwrite(uit.data(), 1, uit.size(), uit_);
    std::fflush(uit_);
    std::fwrite(fouten.data(), 1, fouten.size(), fouten_);
    ++klaar_;
    bytesKlaar_ += bytes;
    Teken();
}

bool Bundelterminal::Vraag(const std::string& bron, const std::string& tekst) {
    const std::lock_guard<std::mutex> slot(slot_);
    WisRegel();
    std::fprintf(fouten_, "%s: %s: %s [j/N] ", programmanaam, Zichtbaar(bron, false).c_str(),
                 tekst.c_str());
    std::fflush(fouten_);
    char regel[64];
    bool ja = false;
    if (std::fgets(regel, sizeof regel, invoer_) == nullptr) {
        std::fputs("\n", fouten_);
    } else {
        ja = regel[0] == 'j' || regel[0] == 'J' || regel[0] == 'y' || regel[0] == 'Y';
    }
    Teken();
    return ja;
}

void Bundelterminal::Sluit() {
    const std::lock_guard<std::mutex> slot(slot_);
    if (getekend_) {
        std::fputs("\n", fouten_);
        std::fflush(fouten_);
        getekend_ = false;
    }
}

}  // namespace zegelaar::console
