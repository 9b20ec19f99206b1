// The progress line. A position costs a clock read; the line is drawn only when a fifth of a
// second has passed, so per-block calls stay free on fast disks.
#include "voortgangsregel.h"

#include <algorithm>

#include "getal.h"
#include "terminalbreedte.h"

namespace zegelaar::console {

namespace {

constexpr auto tekenInterval = std::chrono::milliseconds(200);
constexpr int balkBreedte = 30;
constexpr int kortsteBalk = 10;

std::string MetEenheid(double bytes) {
    const char* eenheden[] = {"B", "kB", "MB", "GB", "TB"};
    int i = 0;
    while (bytes >= 1000.0 && i < 4) {
        bytes /= 1000.0;
        ++i;
    }
    return Decimaal(bytes, i == 0 ? 0 : 1) + " " + eenheden[i];
}

}  // namespace

std::string Regel(std::string titel, int procent, std::vector<std::string> extra, int breedte) {
    // The last column stays empty: a terminal that wraps there would move the cursor down.
    const int ruimte = std::max(breedte - 1, 0);
    const std::string staart = "] " + std::to_string(procent) + "%";
    const auto rest = [&] {
        int n = static_cast<int>(titel.size() + 2 + staart.size());
        for (const std::string& e : extra) {
            n += static_cast<int>(e.size());
        }
        return n;
    };
    while (!extra.empty() && ruimte - rest() < kortsteBalk) {
        extra.pop_back();
    }
    if (ruimte - rest() < kortsteBalk) {
        const int over = std::max(ruimte - kortsteBalk - 2 - static_cast<int>(staart.size()), 0);
        titel.resize(std::min(titel.size(), static_cast<std::size_t>(over)));
    }
    const int balk = std::clamp(ruimte - rest(), 0, balkBreedte);
    const int vol = procent * balk / 100;
    std::string regel = titel + " [" + std::string(static_cast<std::size_t>(vol), '#') +
                        std::string(static_cast<std::size_t>(balk - vol), '.') + staart;
    for (const std::string& e : extra) {
        regel += e;
    }
    regel.resize(std::min(regel.size(), static_cast<std::size_t>(ruimte)));
    return regel;
}

Voortgangsregel::Voortgangsregel(std::FILE* uit, bool zichtbaar, Voortgangsmelder* melder)
    : uit_(uit), zichtbaar_(zichtbaar), melder_(melder) {}

void Voortgangsregel::ZetWerk(Voortgangsstap, std::uint64_t omvang) {
    omvang_ = omvang;
}

bool Voortgangsregel::Open() {
    open_ = true;
    getekend_ = false;
    sluitenActief_ = false;
    positie_ = 0;
    begin_ = std::chrono::steady_clock::now();
    laatst_ = begin_ - tekenInterval;
    return true;
}

void Voortgangsregel::ZetBereik(std::int32_t onder, std::int32_t boven) {
    onder_ = onder;
    boven_ = boven;
}

void Voortgangsregel::SetWindowText(const std::string& tekst) {
    titel_ = tekst;
}

std::int32_t Voortgangsregel::ZetPositie(std::int32_t positie) {
    const std::int32_t vorige = positie_;
    positie_ = positie;
    // Positions are percentages, so the melder hears of a step a hundred times at most.
    if (melder_ && positie != vorige) {
        const double bereik = std::max(1.0, static_cast<double>(boven_) - onder_);
        melder_->Meld(std::clamp((static_cast<double>(positie) - onder_) / bereik, 0.0, 1.0));
    }
    if (zichtbaar_) {
        const auto nu = std::chrono::steady_clock::now();
        if (nu - laatst_ >= tekenInterval) {
            laatst_ = nu;
            Teken();
        }
    }
    return vorige;
}

void Voortgangsregel::Teken() {
    const std::int64_t bereik = std::max<std::int64_t>(1, std::int64_t{boven_} - onder_);
    const std::int64_t procent =
        std::clamp<std::int64_t>((std::int64_t{positie_} - onder_) * 100 / bereik, 0, 100);
    const double gedaan = static_cast<double>(omvang_) * static_cast<double>(procent) / 100.0;
    const double seconden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count();
    std::vector<std::string> extra;
    if (omvang_ > 0) {
        extra.push_back("  " + MetEenheid(gedaan));
        if (seconden > 0.05) {
            extra.push_back("  " + MetEenheid(gedaan / seconden) + "/s");
        }
    }
    const int breedte = Terminalbreedte(uit_);
    const std::string regel = Regel(titel_, static_cast<int>(procent), extra, breedte);
#ifdef _WIN32
    // A console window without escape sequences (before Windows 10) would show "\033[K" as
    // text: spaces up to the width wipe what a longer line left.
    const std::size_t rest = static_cast<std::size_t>(std::max(0, breedte - 1));
    const std::string wis(rest > regel.size() ? rest - regel.size() : 0, ' ');
#else
    const std::string wis = "\033[K";
#endif
    std::fputs(("\r" + regel + wis).c_str(), uit_);
    std::fflush(uit_);
    getekend_ = true;
}

void Voortgangsregel::OnderbreekRegel() {
    if (getekend_) {
        std::fputs("\n", uit_);
        getekend_ = false;
    }
}

void Voortgangsregel::ActiveerSluiten() {
    sluitenActief_ = true;
    if (zichtbaar_) {
        Teken();
    }
}

bool Voortgangsregel::IsSluitenGekozen() {
    return sluitenActief_;
}

void Voortgangsregel::Sluit() {
    if (open_ && getekend_) {
        std::fputs("\n", uit_);
        std::fflush(uit_);
    }
    open_ = false;
    getekend_ = false;
    // A window opened without its work shows no bytes of the one before.
    omvang_ = 0;
}

}  // namespace zegelaar::console
