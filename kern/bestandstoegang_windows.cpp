// The file layer on Windows: wide long paths, handles with delete sharing.
#include "bestandstoegang.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstring>

#include "blok.h"

namespace zegelaar {

namespace {

// The narrow path, in the active code page (UTF-8 where the manifest sets it), as the wide
// functions take it. Beyond the old limit of 259 characters the path gets the prefix \\?\ and
// so works on every Windows version, whatever the system's long-path setting.
std::wstring BreedPad(const std::string& pad) {
    const int lengte = static_cast<int>(pad.size());
    // The first call, with no buffer, returns the number of wide characters needed and the second
    // call fills them. An empty path gives 0 and an empty wide string.
    const int breed = MultiByteToWideChar(CP_ACP, 0, pad.data(), lengte, nullptr, 0);
    std::wstring uit(static_cast<std::size_t>(breed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, pad.data(), lengte, uit.data(), breed);
    constexpr std::size_t oudeGrens = 259;
    // A path of at most 259 wide characters, or one that already begins with \\?\, is returned as
    // converted.
    if (uit.size() <= oudeGrens || uit.rfind(L"\\\\?\\", 0) == 0) {
        return uit;
    }
    // The prefix turns off the system's clean-up of the path, so do it first: full path,
    // backslashes, no "." or "..".
    const DWORD nodig = GetFullPathNameW(uit.c_str(), 0, nullptr, nullptr);
    std::wstring vol(nodig, L'\0');
    const DWORD gekregen = GetFullPathNameW(uit.c_str(), nodig, vol.data(), nullptr);
    // On success `gekregen` excludes the terminator and so is below `nodig`. A result of 0, or one
    // that no longer fits, falls back to the unprefixed path.
    if (gekregen == 0 || gekregen >= nodig) {
        return uit;
    }
    vol.resize(gekregen);
    // A network path \\server\share loses its two leading backslashes and becomes
    // \\?\UNC\server\share.
    if (vol.rfind(L"\\\\", 0) == 0) {
        return L"\\\\?\\UNC\\" + vol.substr(2);
    }
    return L"\\\\?\\" + vol;
}

using StatRecord = struct _stat64;
std::int64_t UnixTijd(const FILETIME& tijd) {
    const std::int64_t tikken =
        (static_cast<std::int64_t>(tijd.dwHighDateTime) << 32) | tijd.dwLowDateTime;
    // FILETIME counts 100-nanosecond ticks. Subtracting the tick count at the Unix epoch and
    // dividing by 10,000,000 gives Unix seconds, for example epoch + 10,000,000 ticks gives 1.
    return (tikken - 116444736000000000LL) / 10000000;
}
// Through the attributes rather than _stat64, which knows neither the prefix nor UTF-8.
int Stat(const std::string& pad, StatRecord& s) {
    WIN32_FILE_ATTRIBUTE_DATA gegevens{};
    // A failed attribute query gives -1, as stat would.
    if (!GetFileAttributesExW(BreedPad(pad).c_str(), GetFileExInfoStandard, &gegevens)) {
        return -1;
    }
    s.st_size = static_cast<__int64>((static_cast<std::uint64_t>(gegevens.nFileSizeHigh) << 32) |
                                     gegevens.nFileSizeLow);
    // st_ctime receives the creation time, which is what Bestandsstatus reports as the change time
    // on Windows.
    s.st_ctime = UnixTijd(gegevens.ftCreationTime);
    s.st_atime = UnixTijd(gegevens.ftLastAccessTime);
    s.st_mtime = UnixTijd(gegevens.ftLastWriteTime);
    // Only two kinds are told apart: anything that is not a folder, a link or device included,
    // reports as a regular file.
    s.st_mode = (gegevens.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? _S_IFDIR : _S_IFREG;
    return 0;
}
int FStat(std::FILE* f, StatRecord& s) {
    return _fstat64(_fileno(f), &s);
}
bool IsMap(const StatRecord& s) {
    return (s.st_mode & _S_IFDIR) != 0;
}

void NeemOver(const StatRecord& s, Bestandsstatus& status) {
    status.grootte = static_cast<std::uint64_t>(s.st_size);
    // rechten is not touched, so it keeps what the caller's Bestandsstatus held, alleRechten by
    // default.
    status.wijzigTijd = static_cast<std::int64_t>(s.st_ctime);
    status.toegangsTijd = static_cast<std::int64_t>(s.st_atime);
}

}  // namespace

// A trailing byte of a double-byte character may be a backslash; it separates nothing.
std::size_t NaamBegin(const std::string& pad) {
    // A lead byte makes the loop skip the byte after it, so a trailing byte equal to '\\' is not
    // taken as a separator. "C:\map\a.txt" gives 7 and "C:a.txt" gives 2.
    std::size_t begin = 0;
    for (std::size_t i = 0; i < pad.size(); ++i) {
        // A lead byte in the last position has no trailing byte and is judged as an ordinary byte.
        if (IsDubbelbyteVoorloper(pad[i]) && i + 1 < pad.size()) {
            ++i;
        } else if (pad[i] == '\\' || pad[i] == '/' || pad[i] == ':') {
            begin = i + 1;
        }
    }
    return begin;
}

char Mapscheiding() {
    return '\\';
}

bool HoofdletterOngevoelig() {
    return true;
}

void ZetNoodpad(const std::string& pad, char* buffer) {
    const std::wstring breed = BreedPad(pad);
    // The buffer holds the wide characters as bytes plus a two-byte wide terminator. A path of
    // 32767 wide characters needs 65534 + 2 bytes and fits exactly; a longer one leaves only the
    // terminator.
    const std::size_t bytes = breed.size() * sizeof(wchar_t);
    const std::size_t lengte = bytes + sizeof(wchar_t) <= noodpadRuimte ? bytes : 0;
    std::memcpy(buffer, breed.data(), lengte);
    std::memset(buffer + lengte, 0, sizeof(wchar_t));
}

// The buffer was filled by ZetNoodpad with a wide path and its terminator; the caller keeps it
// aligned for wchar_t.
void VerwijderNoodpad(const char* buffer) {
    const auto* breed = reinterpret_cast<const wchar_t*>(buffer);
    // An empty buffer names nothing and is skipped.
    if (breed[0] != L'\0') {
        DeleteFileW(breed);
    }
}

// Delete sharing lets an interrupted console program remove the file while it is still open.
Bestand MaakNieuwBestand(const std::string& pad) {
    // CREATE_NEW fails when the name exists. Without FILE_SHARE_WRITE, nobody else can write to
    // the file while it is open.
    HANDLE h = CreateFileW(BreedPad(pad).c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
    if (fd < 0) {
        // _open_osfhandle failed, so the handle is still ours to close.
        CloseHandle(h);
        return nullptr;
    }
    Bestand bestand(_fdopen(fd, "w+b"));
    if (!bestand) {
        // Once _open_osfhandle has succeeded the descriptor owns the handle, and _close releases
        // both before the new file is deleted.
        _close(fd);
        VerwijderBestand(pad);
    }
    return bestand;
}

bool SchrijfNaarSchijf(std::FILE* bestand) {
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(bestand)));
    // When the stream's buffer can't be written, FlushFileBuffers is not called.
    return LeegBuffer(bestand) && FlushFileBuffers(h) != 0;
}

// Windows has no call that starts writing back without waiting; FlushFileBuffers does it all.
bool BeginNaarSchijf(std::FILE* bestand) {
    return LeegBuffer(bestand);
}

bool GeefRechten(std::FILE*, unsigned) {
    // Reporting success lets callers go on, since there are no permission bits to set.
    return true;
}

bool LeesEigenRechten(const std::string&, unsigned&) {
    // False tells callers there are no bits to carry over.
    return false;
}

bool SluitGeschreven(Bestand bestand) {
    // Unlike the POSIX version, no error in closing is excused.
    return std::fclose(bestand.release()) == 0;
}

bool GeefNaam(const std::string& nieuw, const std::string& doel) {
    // MOVEFILE_WRITE_THROUGH returns only once the move is on the disk, which takes the place of
    // flushing the folder.
    return MoveFileExW(BreedPad(nieuw).c_str(), BreedPad(doel).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// No handle is held on Windows; handvat_ stays -1.
Map::~Map() = default;

bool Map::OpenVoor(const std::string& pad) {
    // pad_ keeps the folder part with its trailing separator, so pad_ + naam is a full path. A
    // bare name leaves pad_ empty, and names then resolve in the current folder. It never fails.
    pad_ = pad.substr(0, NaamBegin(pad));
    return true;
}

Bestand Map::MaakNieuwBestand(const std::string& naam) const {
    return zegelaar::MaakNieuwBestand(pad_ + naam);
}

bool Map::GeefNaam(const std::string& nieuw, const std::string& doel) const {
    return zegelaar::GeefNaam(pad_ + nieuw, pad_ + doel);
}

bool Map::NaamBestaat(const std::string& naam) const {
    return PadBestaat(pad_ + naam);
}

bool Map::VerwijderBestand(const std::string& naam) const {
    return zegelaar::VerwijderBestand(pad_ + naam);
}

bool NaamPast(const std::string& pad) {
    const std::wstring breed = BreedPad(pad);
    const std::size_t scheiding = breed.find_last_of(L"\\/:");
    const std::size_t naam =
        scheiding == std::wstring::npos ? breed.size() : breed.size() - scheiding - 1;
    // Length is counted in wide characters after the last \, / or colon. MAX_PATH - 5 allows a
    // name of 255, and 32767 is the longest wide path.
    return naam <= MAX_PATH - 5 && breed.size() < 32767;
}

unsigned long Procesnummer() {
    return GetCurrentProcessId();
}

bool LeesStatus(const std::string& pad, Bestandsstatus& status) {
    StatRecord s{};
    if (Stat(pad, s) != 0) {
        return false;
    }
    NeemOver(s, status);
    return true;
}

bool LeesStatus(std::FILE* bestand, Bestandsstatus& status) {
    StatRecord s{};
    if (FStat(bestand, s) != 0) {
        return false;
    }
    NeemOver(s, status);
    return true;
}

Bestand OpenOmTeLezen(const std::string& pad) {
    Bestand bestand(_wfopen(BreedPad(pad).c_str(), L"rb"));
    StatRecord s{};
    // Only a folder is filtered by the status check. A failing status also closes the stream.
    if (bestand && (FStat(bestand.get(), s) != 0 || IsMap(s))) {
        bestand.reset();
    }
    return bestand;
}

bool BestandBestaat(const std::string& pad) {
    return OpenOmTeLezen(pad) != nullptr;
}

bool IsKoppeling(const std::string& pad) {
    const DWORD kenmerken = GetFileAttributesW(BreedPad(pad).c_str());
    // Any reparse point counts as a link.
    return kenmerken != INVALID_FILE_ATTRIBUTES && (kenmerken & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

bool NaamBezet(const std::string& pad) {
    return IsKoppeling(pad) || BestandBestaat(pad);
}

bool PadBestaat(const std::string& pad) {
    StatRecord s{};
    return Stat(pad, s) == 0;
}

Naamstaat LeesNaamstaat(const std::string& pad) {
    const DWORD kenmerken = GetFileAttributesW(BreedPad(pad).c_str());
    if (kenmerken == INVALID_FILE_ATTRIBUTES) {
        const DWORD fout = GetLastError();
        // Only these errors mean that nothing stands under the name; any other failure gives
        // onbekend.
        const bool niets = fout == ERROR_FILE_NOT_FOUND || fout == ERROR_PATH_NOT_FOUND ||
                           fout == ERROR_INVALID_NAME || fout == ERROR_FILENAME_EXCED_RANGE;
        return niets ? Naamstaat::niets : Naamstaat::onbekend;
    }
    // Folders, reparse points and devices all count as something other than a plain file.
    const DWORD geenBestand =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    return (kenmerken & geenBestand) == 0 ? Naamstaat::bestand : Naamstaat::ander;
}

bool VerwijderBestand(const std::string& pad) {
    return DeleteFileW(BreedPad(pad).c_str()) != 0;
}

bool ZoekPositie(std::FILE* bestand, std::uint64_t positie) {
    return _fseeki64(bestand, static_cast<__int64>(positie), SEEK_SET) == 0;
}

namespace {

bool Identiteit(const std::string& pad, BY_HANDLE_FILE_INFORMATION& info) {
    // Access 0 asks only for metadata, and FILE_FLAG_BACKUP_SEMANTICS lets a folder open too. Full
    // sharing keeps a file that others hold open from failing the call.
    HANDLE h = CreateFileW(BreedPad(pad).c_str(), 0,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    const BOOL ok = GetFileInformationByHandle(h, &info);
    CloseHandle(h);
    return ok != 0;
}

void NeemOver(const BY_HANDLE_FILE_INFORMATION& info, Bestandsidentiteit& identiteit) {
    identiteit.grootte = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    // Multiplying ticks by 100 gives nanoseconds, still counted from the FILETIME epoch and not
    // shifted as UnixTijd does.
    identiteit.geschrevenNs =
        static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                  info.ftLastWriteTime.dwLowDateTime) *
        100;
    identiteit.apparaat = info.dwVolumeSerialNumber;
    identiteit.nummer = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
}

}  // namespace

bool LeesIdentiteit(std::FILE* bestand, Bestandsidentiteit& identiteit) {
    BY_HANDLE_FILE_INFORMATION info{};
    // The stream's own handle is queried, so no second open is needed.
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(bestand)));
    if (GetFileInformationByHandle(h, &info) == 0) {
        return false;
    }
    NeemOver(info, identiteit);
    return true;
}

bool LeesIdentiteit(const std::string& pad, Bestandsidentiteit& identiteit) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!Identiteit(pad, info)) {
        return false;
    }
    NeemOver(info, identiteit);
    return true;
}

bool ZelfdeBestand(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION ia{};
    BY_HANDLE_FILE_INFORMATION ib{};
    if (!Identiteit(a, ia) || !Identiteit(b, ib)) {
        return false;
    }
    // The same file is the same volume serial number and the same 64-bit file index; spelling of
    // the paths plays no part.
    return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
           ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

bool IsDubbelbyteVoorloper(char c) {
    // IsDBCSLeadByte tests against the ANSI code page, the same one BreedPad converts from.
    return IsDBCSLeadByte(static_cast<BYTE>(c)) != 0;
}

}  // namespace zegelaar
