// The resources as the program file carries them: strings, icons, version and manifest, and
// the application's name.
#include <cstring>
#include <vector>

#include "bronnummers.h"
#include "gevallen.h"
#include "platform/app.h"
#include "zegelaarversie.h"

namespace {

// Needs the scripted application for its name and for berichten, where the message box below is
// recorded.
void TekstenEnNaam(ToetsToepassing& t) {
    CHECK_EQ(std::string("&Over Zegelaar..."), AfxLoadString(IDS_OVER_ZEGELAAR));
    CHECK_EQ(std::string("Bezig..."), AfxLoadString(IDS_BEZIG));
    // A string id with no entry must load as an empty string.
    CHECK_EQ(std::string(""), AfxLoadString(102));
    // Named after the program file, as every message box's caption.
    CHECK_EQ(std::string("venster-toetsen"), t.m_pszAppName);
    // The box is recorded in berichten; its last entry must carry the program's name as the title
    // and MB_OK as the style.
    AfxMessageBox("proef");
    REQUIRE(!t.berichten.empty());
    CHECK_EQ(std::string("venster-toetsen"), t.berichten.back().titel);
    CHECK_EQ(static_cast<UINT>(MB_OK), t.berichten.back().soort);
    // Emptied so the next case does not find this box in the list.
    t.berichten.clear();
    CHECK(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAMMA)) != nullptr);
    CHECK(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_BLADEREN)) != nullptr);
}

std::string Versietekst(const std::vector<char>& blok, const char* sleutel) {
    char* waarde = nullptr;
    UINT lengte = 0;
    const std::string pad = std::string("\\StringFileInfo\\040904b0\\") + sleutel;
    if (!::VerQueryValueA(blok.data(), pad.c_str(), reinterpret_cast<void**>(&waarde), &lengte)) {
        return "<none>";
    }
    return std::string(waarde, lengte > 0 ? std::strlen(waarde) : 0);
}

void Versie() {
    char pad[MAX_PATH];
    ::GetModuleFileNameA(nullptr, pad, MAX_PATH);
    const DWORD grootte = ::GetFileVersionInfoSizeA(pad, nullptr);
    REQUIRE(grootte > 0);
    std::vector<char> blok(grootte);
    REQUIRE(::GetFileVersionInfoA(pad, 0, grootte, blok.data()));
    VS_FIXEDFILEINFO* vast = nullptr;
    UINT lengte = 0;
    REQUIRE(::VerQueryValueA(blok.data(), "\\", reinterpret_cast<void**>(&vast), &lengte));
    // The build's version, two numbers in each half.
    const DWORD delen[] = {ZEGELAAR_VERSIE_DELEN};
    // Each half packs two parts, the first in the high 16 bits: parts 1, 2, 3, 4 give 0x00010002
    // and 0x00030004.
    const DWORD hoog = delen[0] << 16 | delen[1];
    const DWORD laag = delen[2] << 16 | delen[3];
    CHECK_EQ(hoog, vast->dwFileVersionMS);
    CHECK_EQ(laag, vast->dwFileVersionLS);
    CHECK_EQ(hoog, vast->dwProductVersionMS);
    CHECK_EQ(laag, vast->dwProductVersionLS);
    CHECK_EQ(static_cast<DWORD>(0x3F), vast->dwFileFlagsMask);
    CHECK_EQ(static_cast<DWORD>(0), vast->dwFileFlags);
    CHECK_EQ(static_cast<DWORD>(VOS__WINDOWS32), vast->dwFileOS);
    CHECK_EQ(static_cast<DWORD>(VFT_APP), vast->dwFileType);
    CHECK_EQ(static_cast<DWORD>(0), vast->dwFileSubtype);
    CHECK_EQ(std::string(ZEGELAAR_VERSIE_BRONTEKST), Versietekst(blok, "FileVersion"));
    CHECK_EQ(std::string(ZEGELAAR_VERSIE_BRONTEKST), Versietekst(blok, "ProductVersion"));
    for (const char* leeg : {"Comments", "LegalTrademarks", "PrivateBuild", "SpecialBuild"}) {
        CHECK_EQ(std::string(""), Versietekst(blok, leeg));
    }
    WORD* vertaling = nullptr;
    REQUIRE(::VerQueryValueA(blok.data(), "\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&vertaling), &lengte));
    CHECK_EQ(0x0409, vertaling[0]);
    CHECK_EQ(1200, vertaling[1]);
}

void Manifest() {
    // The resource of type 24 and id 1. Its bytes are taken by SizeofResource's count instead of
    // being read up to a NUL.
    HRSRC bron = ::FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    REQUIRE(bron);
    const std::string tekst(static_cast<const char*>(::LockResource(::LoadResource(nullptr, bron))),
                            ::SizeofResource(nullptr, bron));
    // ZEGELAAR_VERSIE is pasted into the literal at compile time, so the name and version must
    // appear together exactly as written.
    CHECK(tekst.find("name=\"Zegelaar\" version=\"" ZEGELAAR_VERSIE "\"") != std::string::npos);
    CHECK(tekst.find("Microsoft.Windows.Common-Controls") != std::string::npos);
    CHECK(tekst.find("version=\"6.0.0.0\"") != std::string::npos);
    CHECK(tekst.find("<dpiAware") != std::string::npos);
    CHECK(tekst.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                     "WindowsSettings\">true</longPathAware>") != std::string::npos);
    // The narrow strings are UTF-8 wherever the system honours the manifest, as wine does.
    CHECK_EQ(static_cast<UINT>(CP_UTF8), ::GetACP());
}

// Gives an empty string when the resource is missing, which the callers' size checks then reject.
std::string Bron(LPCSTR type, int id) {
    HRSRC bron = ::FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
    if (!bron) {
        return {};
    }
    return std::string(static_cast<const char*>(::LockResource(::LoadResource(nullptr, bron))),
                       ::SizeofResource(nullptr, bron));
}

// The program icon: the two 16-colour images and the two 32-bit ones for high DPI, the largest
// PNG-compressed, read from the group directory and the images it names.
void Programmapictogram() {
    const std::string groep = Bron(RT_GROUP_ICON, IDI_PROGRAMMA);
    // The group starts with a 6-byte header whose WORD at offset 4 is the image count. It is
    // copied out with memcpy because the data need not be aligned.
    REQUIRE(groep.size() >= 6);
    WORD aantal = 0;
    std::memcpy(&aantal, groep.data() + 4, sizeof aantal);
    // Each entry is 14 bytes, so four images need at least 62.
    REQUIRE(groep.size() >= 6u + 14u * aantal);
    std::vector<std::string> beelden;  // "width x bits per pixel"
    for (int i = 0; i < aantal; ++i) {
        const char* ingang = groep.data() + 6 + 14 * i;  // packed GRPICONDIRENTRY
        // A width byte of 0 stands for 256.
        const int breedte = static_cast<BYTE>(ingang[0]) == 0 ? 256 : static_cast<BYTE>(ingang[0]);
        WORD bits = 0;
        WORD nummer = 0;
        // Bits per pixel sit at offset 6 of the entry, and the id of the RT_ICON image sits at
        // offset 12.
        std::memcpy(&bits, ingang + 6, sizeof bits);
        std::memcpy(&nummer, ingang + 12, sizeof nummer);
        beelden.push_back(std::to_string(breedte) + "x" + std::to_string(bits));
        // The image itself says the same: a PNG of that size, or a bitmap of twice its height.
        const std::string beeld = Bron(RT_ICON, nummer);
        // Enough for the BITMAPINFOHEADER read below and for the PNG bytes up to 19.
        REQUIRE(beeld.size() >= 40);
        if (beeld.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
            CHECK_EQ(256, breedte);
            const auto* p = reinterpret_cast<const unsigned char*>(beeld.data());
            // A PNG gives its width big-endian in bytes 16 to 19, inside its IHDR chunk.
            CHECK_EQ(breedte, (p[16] << 24) | (p[17] << 16) | (p[18] << 8) | p[19]);
            // And the system can read it.
            auto* data = reinterpret_cast<PBYTE>(const_cast<char*>(beeld.data()));
            HICON pictogram = ::CreateIconFromResourceEx(data, static_cast<DWORD>(beeld.size()),
                                                         TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
            CHECK(pictogram != nullptr);
            ::DestroyIcon(pictogram);
        } else {
            BITMAPINFOHEADER kop{};
            std::memcpy(&kop, beeld.data(), sizeof kop);
            CHECK_EQ(breedte, static_cast<int>(kop.biWidth));
            CHECK_EQ(2 * breedte, static_cast<int>(kop.biHeight));
            CHECK_EQ(bits, kop.biBitCount);
        }
    }
    // The sizes, in the order the group directory lists them.
    CHECK_EQ((std::vector<std::string>{"32x4", "16x4", "48x32", "256x32"}), beelden);
}

}  // namespace

// TekstenEnNaam needs the application, so it is wrapped in a lambda that captures it by reference;
// the other cases are plain functions.
std::vector<toets::Geval> BronnenGevallen(ToetsToepassing& t) {
    return {
        {"bronnen: teksten en naam", [&] { TekstenEnNaam(t); }},
        {"bronnen: versie", Versie},
        {"bronnen: manifest", Manifest},
        {"bronnen: programmapictogram in vier maten", Programmapictogram},
    };
}
