// Runs the console program in a console window whose output code page is 850, as on a Dutch
// Windows, and looks at that code page while the program waits at its question before
// replacing a file: UTF-8 then, 850 again once the program has ended.
// Usage: console-codetabel <path of zegelaar-console.exe>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int fouten = 0;

void Controleer(bool goed, const std::string& wat) {
    if (!goed) {
        std::printf("FAILED: %s\n", wat.c_str());
        ++fouten;
    }
}

std::wstring Breed(const char* tekst) {
    const int lengte = ::MultiByteToWideChar(CP_ACP, 0, tekst, -1, nullptr, 0);
    std::wstring uit(static_cast<std::size_t>(lengte), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, tekst, -1, uit.data(), lengte);
    uit.resize(uit.size() - 1);
    return uit;
}

// Everything on the console's screen up to the cursor, row after row.
std::wstring Scherm(HANDLE uit) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ::GetConsoleScreenBufferInfo(uit, &info);
    std::wstring scherm(static_cast<std::size_t>(info.dwSize.X) * (info.dwCursorPosition.Y + 1),
                        L' ');
    DWORD gelezen = 0;
    ::ReadConsoleOutputCharacterW(uit, scherm.data(), static_cast<DWORD>(scherm.size()), {0, 0},
                                  &gelezen);
    scherm.resize(gelezen);
    return scherm;
}

HANDLE Erfbaar(const wchar_t* naam) {
    SECURITY_ATTRIBUTES erven{sizeof erven, nullptr, TRUE};
    return ::CreateFileW(naam, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         &erven, OPEN_EXISTING, 0, nullptr);
}

void Schrijf(const std::wstring& pad) {
    HANDLE bestand =
        ::CreateFileW(pad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    const char inhoud[] = "<regel>Grootboek 1000 debet 12,50</regel>\r\n";
    DWORD geschreven = 0;
    ::WriteFile(bestand, inhoud, sizeof inhoud - 1, &geschreven, nullptr);
    ::CloseHandle(bestand);
}

// Types the keys as a user at the console window does.
void Typ(HANDLE invoer, const std::wstring& tekst) {
    for (wchar_t teken : tekst) {
        INPUT_RECORD toets[2]{};
        for (int i = 0; i < 2; ++i) {
            toets[i].EventType = KEY_EVENT;
            toets[i].Event.KeyEvent.bKeyDown = i == 0;
            toets[i].Event.KeyEvent.wRepeatCount = 1;
            toets[i].Event.KeyEvent.wVirtualKeyCode =
                teken == L'\r' ? VK_RETURN : static_cast<WORD>(::VkKeyScanW(teken) & 0xFF);
            toets[i].Event.KeyEvent.uChar.UnicodeChar = teken;
        }
        DWORD geschreven = 0;
        ::WriteConsoleInputW(invoer, toets, 2, &geschreven);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("FAILED: no program given\n0 passed, 1 failed\n");
        return 1;
    }
    // The C streams keep the handles they started with, so this report stays out of the
    // console window made here.
    ::FreeConsole();
    if (!::AllocConsole()) {
        std::printf("FAILED: no console window\n0 passed, 1 failed\n");
        return 1;
    }
    const HANDLE scherm = Erfbaar(L"CONOUT$");
    const HANDLE toetsenbord = Erfbaar(L"CONIN$");
    Controleer(::SetConsoleOutputCP(850) != 0, "the console takes code page 850");

    wchar_t map[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, map);
    const std::wstring naam = std::wstring(map) + L"caf\u00e9 \u0141\u00f3d\u017a";
    Schrijf(naam + L".xaf");
    Schrijf(naam + L".pbl.xfc");  // so that the program asks before replacing it

    std::wstring opdracht = L"\"" + Breed(argv[1]) + L"\" inpakken \"" + naam + L".xaf\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = toetsenbord;
    start.hStdOutput = scherm;
    start.hStdError = scherm;
    PROCESS_INFORMATION proces{};
    if (!::CreateProcessW(nullptr, opdracht.data(), nullptr, nullptr, TRUE, 0, nullptr, map, &start,
                          &proces)) {
        std::printf("FAILED: the program does not start\n0 passed, 1 failed\n");
        return 1;
    }
    bool gevraagd = false;
    for (int poging = 0; poging < 300 && !gevraagd; ++poging) {
        gevraagd = Scherm(scherm).find(L"[j/N]") != std::wstring::npos;
        if (!gevraagd && ::WaitForSingleObject(proces.hProcess, 100) == WAIT_OBJECT_0) {
            break;
        }
    }
    Controleer(gevraagd, "the program asks before replacing the packed file");
    const UINT tijdensVraag = ::GetConsoleOutputCP();
    Controleer(tijdensVraag == CP_UTF8, "code page while the program runs: expected 65001, got " +
                                            std::to_string(tijdensVraag));
    Typ(toetsenbord, L"n\r");
    DWORD afloop = 1;
    if (::WaitForSingleObject(proces.hProcess, 30000) != WAIT_OBJECT_0) {
        ::TerminateProcess(proces.hProcess, 1);
    }
    ::GetExitCodeProcess(proces.hProcess, &afloop);
    ::CloseHandle(proces.hThread);
    ::CloseHandle(proces.hProcess);
    Controleer(afloop == 18,
               "answered no, the program ends with 18, got " + std::to_string(afloop));
    const UINT daarna = ::GetConsoleOutputCP();
    Controleer(daarna == 850,
               "code page after the program: expected 850, got " + std::to_string(daarna));
    ::DeleteFileW((naam + L".xaf").c_str());
    ::DeleteFileW((naam + L".pbl.xfc").c_str());

    if (fouten > 0) {
        std::printf("0 passed, 1 failed\n");
        return 1;
    }
    std::printf(
        "[  OK  ] zegelaar-console.exe sets a console window to UTF-8 while it runs, then back\n"
        "1 passed, 0 failed\n");
    return 0;
}
