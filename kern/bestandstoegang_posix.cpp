// The file layer on Linux and other POSIX systems.
#include "bestandstoegang.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "blok.h"

namespace zegelaar {

namespace {

// A call that a signal interrupted is made again: the signal says nothing about the file.
template <typename Aanroep>
int ZonderOnderbreking(Aanroep aanroep) {
    int r;
    do {
        r = aanroep();
    } while (r == -1 && errno == EINTR);
    return r;
}

using StatRecord = struct stat;
int Stat(const std::string& pad, StatRecord& s) {
    return ZonderOnderbreking([&] { return ::stat(pad.c_str(), &s); });
}
int FStat(int fd, StatRecord& s) {
    return ZonderOnderbreking([&] { return ::fstat(fd, &s); });
}
int FStat(std::FILE* f, StatRecord& s) {
    return FStat(fileno(f), s);
}

std::FILE* OpenStroom(int fd, const char* modus) {
    std::FILE* f;
    do {
        errno = 0;
        f = fdopen(fd, modus);
    } while (!f && errno == EINTR);
    return f;
}

// After close the descriptor is gone whatever it returns; a signal during it lost nothing.
void SluitDescriptor(int fd) {
    ::close(fd);
}

void NeemOver(const StatRecord& s, Bestandsstatus& status) {
    status.grootte = static_cast<std::uint64_t>(s.st_size);
    status.wijzigTijd = static_cast<std::int64_t>(s.st_ctime);
    status.toegangsTijd = static_cast<std::int64_t>(s.st_atime);
    status.rechten = static_cast<unsigned>(s.st_mode) & alleRechten;
}

}  // namespace

namespace {

// Opens without waiting: a pipe with nobody at its other end would otherwise block the open.
int OpenZonderWachten(const std::string& pad, int vlaggen) {
    return ZonderOnderbreking(
        [&] { return ::open(pad.c_str(), vlaggen | O_NONBLOCK | O_CLOEXEC, 0666); });
}

// The folder part of a path, for flushing the folder's entry of a renamed file.
std::string MapVan(const std::string& pad) {
    const std::size_t begin = NaamBegin(pad);
    return begin == 0 ? "." : pad.substr(0, begin);
}

}  // namespace

std::size_t NaamBegin(const std::string& pad) {
    const std::size_t slash = pad.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

char Mapscheiding() {
    return '/';
}

bool HoofdletterOngevoelig() {
    return false;
}

void ZetNoodpad(const std::string& pad, char* buffer) {
    const bool past = pad.size() < noodpadRuimte;
    const std::size_t lengte = past ? pad.size() : 0;
    std::memcpy(buffer, pad.data(), lengte);
    buffer[lengte] = '\0';
}

void VerwijderNoodpad(const char* buffer) {
    if (buffer[0] != '\0') {
        ZonderOnderbreking([&] { return ::unlink(buffer); });
    }
}

// The file was made here, so when no stream can be put on it, it goes again: no empty file is
// left under a temporary name.
Bestand MaakNieuwBestand(const std::string& pad) {
    const int fd = ZonderOnderbreking(
        [&] { return ::open(pad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); });
    if (fd < 0) {
        return nullptr;
    }
    Bestand bestand(OpenStroom(fd, "w+b"));
    if (!bestand) {
        SluitDescriptor(fd);
        VerwijderBestand(pad);
    }
    return bestand;
}

bool SchrijfNaarSchijf(std::FILE* bestand) {
    return LeegBuffer(bestand) && ZonderOnderbreking([&] { return ::fsync(fileno(bestand)); }) == 0;
}

// Where the file system can't start the writing early, the final fsync does all of it.
bool BeginNaarSchijf(std::FILE* bestand) {
    if (!LeegBuffer(bestand)) {
        return false;
    }
    ZonderOnderbreking(
        [&] { return ::sync_file_range(fileno(bestand), 0, 0, SYNC_FILE_RANGE_WRITE); });
    return true;
}

bool GeefRechten(std::FILE* bestand, unsigned rechten) {
    return ZonderOnderbreking([&] { return ::fchmod(fileno(bestand), rechten & alleRechten); }) ==
           0;
}

bool LeesEigenRechten(const std::string& pad, unsigned& rechten) {
    StatRecord s{};
    if (ZonderOnderbreking([&] { return ::lstat(pad.c_str(), &s); }) != 0 || !S_ISREG(s.st_mode)) {
        return false;
    }
    rechten = static_cast<unsigned>(s.st_mode) & alleRechten;
    return true;
}

bool SluitGeschreven(Bestand bestand) {
    errno = 0;
    return std::fclose(bestand.release()) == 0 || errno == EINTR;
}

// The folder is flushed too, so that after a power failure the name points at the new file.
// The new name already stands when that flush fails, so it counts as placed.
bool GeefNaam(const std::string& nieuw, const std::string& doel) {
    if (ZonderOnderbreking([&] { return std::rename(nieuw.c_str(), doel.c_str()); }) != 0) {
        return false;
    }
    const int map = ZonderOnderbreking(
        [&] { return ::open(MapVan(doel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (map >= 0) {
        ZonderOnderbreking([&] { return ::fsync(map); });
        SluitDescriptor(map);
    }
    return true;
}

Map::~Map() {
    if (handvat_ >= 0) {
        SluitDescriptor(static_cast<int>(handvat_));
    }
}

bool Map::OpenVoor(const std::string& pad) {
    const std::string map = MapVan(pad);
    const int fd =
        ZonderOnderbreking([&] { return ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) {
        return false;
    }
    if (handvat_ >= 0) {
        SluitDescriptor(static_cast<int>(handvat_));
    }
    handvat_ = fd;
    pad_ = map;
    return true;
}

Bestand Map::MaakNieuwBestand(const std::string& naam) const {
    const int map = static_cast<int>(handvat_);
    const int fd = ZonderOnderbreking(
        [&] { return ::openat(map, naam.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); });
    if (fd < 0) {
        return nullptr;
    }
    Bestand bestand(OpenStroom(fd, "w+b"));
    if (!bestand) {
        SluitDescriptor(fd);
        VerwijderBestand(naam);
    }
    return bestand;
}

// The folder is flushed too, so that after a power failure the name points at the new file.
// The new name already stands when that flush fails, so it counts as placed.
bool Map::GeefNaam(const std::string& nieuw, const std::string& doel) const {
    const int map = static_cast<int>(handvat_);
    if (ZonderOnderbreking([&] { return ::renameat(map, nieuw.c_str(), map, doel.c_str()); }) !=
        0) {
        return false;
    }
    ZonderOnderbreking([&] { return ::fsync(map); });
    return true;
}

bool Map::NaamBestaat(const std::string& naam) const {
    StatRecord s{};
    return ZonderOnderbreking([&] {
               return ::fstatat(static_cast<int>(handvat_), naam.c_str(), &s, AT_SYMLINK_NOFOLLOW);
           }) == 0;
}

bool Map::VerwijderBestand(const std::string& naam) const {
    const int map = static_cast<int>(handvat_);
    return ZonderOnderbreking([&] { return ::unlinkat(map, naam.c_str(), 0); }) == 0;
}

bool NaamPast(const std::string& pad) {
    const std::size_t naam = pad.size() - NaamBegin(pad);
    return naam <= NAME_MAX && pad.size() < PATH_MAX;
}

unsigned long Procesnummer() {
    return static_cast<unsigned long>(::getpid());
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

// Only regular files: a folder, a pipe that would wait for a writer, or a device that gives
// bytes without end (/dev/zero) is nothing to pack or unpack.
Bestand OpenOmTeLezen(const std::string& pad) {
    const int fd = OpenZonderWachten(pad, O_RDONLY);
    if (fd < 0) {
        return nullptr;
    }
    StatRecord s{};
    const int vlaggen = ZonderOnderbreking([&] { return ::fcntl(fd, F_GETFL); });
    std::FILE* f = nullptr;
    if (FStat(fd, s) == 0 && S_ISREG(s.st_mode) && vlaggen != -1 &&
        ZonderOnderbreking([&] { return ::fcntl(fd, F_SETFL, vlaggen & ~O_NONBLOCK); }) == 0) {
        f = OpenStroom(fd, "rb");
    }
    if (!f) {
        SluitDescriptor(fd);
    }
    return Bestand(f);
}

bool BestandBestaat(const std::string& pad) {
    return OpenOmTeLezen(pad) != nullptr;
}

bool IsKoppeling(const std::string& pad) {
    StatRecord s{};
    return ZonderOnderbreking([&] { return ::lstat(pad.c_str(), &s); }) == 0 && S_ISLNK(s.st_mode);
}

bool NaamBezet(const std::string& pad) {
    return IsKoppeling(pad) || BestandBestaat(pad);
}

bool PadBestaat(const std::string& pad) {
    StatRecord s{};
    return Stat(pad, s) == 0;
}

Naamstaat LeesNaamstaat(const std::string& pad) {
    StatRecord s{};
    if (ZonderOnderbreking([&] { return ::lstat(pad.c_str(), &s); }) != 0) {
        const bool niets = errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG;
        return niets ? Naamstaat::niets : Naamstaat::onbekend;
    }
    return S_ISREG(s.st_mode) ? Naamstaat::bestand : Naamstaat::ander;
}

bool VerwijderBestand(const std::string& pad) {
    return ZonderOnderbreking([&] { return ::unlink(pad.c_str()); }) == 0;
}

bool ZoekPositie(std::FILE* bestand, std::uint64_t positie) {
    return ZonderOnderbreking([&] {
               errno = 0;
               const int r = fseeko(bestand, static_cast<off_t>(positie), SEEK_SET);
               if (r != 0 && errno == EINTR) {
                   std::clearerr(bestand);
               }
               return r;
           }) == 0;
}

namespace {

void NeemOver(const StatRecord& s, Bestandsidentiteit& identiteit) {
    identiteit.grootte = static_cast<std::uint64_t>(s.st_size);
    identiteit.geschrevenNs = static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1000000000 +
                              static_cast<std::int64_t>(s.st_mtim.tv_nsec);
    identiteit.apparaat = static_cast<std::uint64_t>(s.st_dev);
    identiteit.nummer = static_cast<std::uint64_t>(s.st_ino);
}

}  // namespace

bool LeesIdentiteit(std::FILE* bestand, Bestandsidentiteit& identiteit) {
    StatRecord s{};
    if (FStat(bestand, s) != 0) {
        return false;
    }
    NeemOver(s, identiteit);
    return true;
}

bool LeesIdentiteit(const std::string& pad, Bestandsidentiteit& identiteit) {
    StatRecord s{};
    if (Stat(pad, s) != 0) {
        return false;
    }
    NeemOver(s, identiteit);
    return true;
}

bool ZelfdeBestand(const std::string& a, const std::string& b) {
    StatRecord sa{};
    StatRecord sb{};
    if (Stat(a, sa) != 0 || Stat(b, sb) != 0) {
        return false;
    }
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool IsDubbelbyteVoorloper(char) {
    return false;
}

}  // namespace zegelaar
