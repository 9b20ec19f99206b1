// Loaded into the console program before libc: counts its file calls on the work folder, and
// makes the Nth call of one kind fail with a chosen error. Everything else passes through
// unchanged, so a run without a chosen call behaves as the program does on its own.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "telling.h"

namespace {

using namespace zegelaar::test::injectie;

// Read once from the environment. `soort` -1 means no call is made to fail. `telling` points into
// the counter file mapped shared with the parent. `mapLengte` 0 means no folder is known.
struct Instelling {
    char map[PATH_MAX] = {};
    std::size_t mapLengte = 0;
    Telling* telling = nullptr;
    int soort = -1;
    std::uint64_t nummer = 0;
    int fout = 0;
};

Instelling instelling;
// Makes LeesInstelling run exactly once, even when the first wrapped calls come from several
// threads at the same time.
pthread_once_t eenmaal = PTHREAD_ONCE_INIT;

// What a descriptor opened in the work folder is; others are not followed.
enum : unsigned char { nietGevolgd = 0, gevolgdBestand = 1, gevolgdeMap = 2 };
constexpr int maximumDescriptor = 65536;
// Indexed by descriptor number; descriptors at or above 65536 are never followed. The program's
// threads open and close descriptors concurrently, so every access is atomic.
unsigned char gevolgd[maximumDescriptor];

template <typename F>
F Echt(const char* naam) {
    // RTLD_NEXT gives the next definition after this library in lookup order, which is the one the
    // wrapper passes the call to.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, naam));
}
// The function-local static means each wrapper looks up its real function only on its first call.
#define ECHT(naam) static const auto echt = Echt<decltype(&::naam)>(#naam)

void LeesInstelling() {
    const char* map = getenv(omgevingMap);
    const char* telling = getenv(omgevingTelling);
    // A missing variable or a too-long path leaves `telling` null and `mapLengte` 0. Every later
    // call then passes through uncounted.
    if (map == nullptr || telling == nullptr || strlen(map) >= PATH_MAX) {
        return;
    }
    // Goes to the real open directly. The wrapped one would call Instellingen and enter
    // pthread_once again while this first call is still inside it.
    const int fd = Echt<int (*)(const char*, int, ...)>("open")(telling, O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    // The mapping stays valid after the descriptor is closed.
    void* gedeeld = mmap(nullptr, sizeof(Telling), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    Echt<int (*)(int)>("close")(fd);
    if (gedeeld == MAP_FAILED) {
        return;
    }
    strcpy(instelling.map, map);
    instelling.mapLengte = strlen(map);
    instelling.telling = static_cast<Telling*>(gedeeld);
    const char* soort = getenv(omgevingSoort);
    const char* nummer = getenv(omgevingNummer);
    const char* fout = getenv(omgevingFout);
    // An unknown kind name leaves `soort` at -1, so calls are still counted but none fails.
    for (std::size_t i = 0; soort != nullptr && i < aantalAanroepen; ++i) {
        if (aanroepNamen[i] == soort) {
            instelling.soort = static_cast<int>(i);
        }
    }
    // A missing number gives 0. Counts start at 1, so 0 never matches and nothing fails. A missing
    // error defaults to EIO.
    instelling.nummer = nummer ? strtoull(nummer, nullptr, 10) : 0;
    instelling.fout = fout ? atoi(fout) : EIO;
}

const Instelling& Instellingen() {
    pthread_once(&eenmaal, LeesInstelling);
    return instelling;
}

bool InMap(const char* pad) {
    const Instelling& i = Instellingen();
    // A prefix match alone is not enough, so the next character must end the path or be a slash.
    // With folder "/t/werk", "/t/werk" and "/t/werk/a" count, but "/t/werkje" does not.
    return i.mapLengte > 0 && strncmp(pad, i.map, i.mapLengte) == 0 &&
           (pad[i.mapLengte] == '\0' || pad[i.mapLengte] == '/');
}

unsigned char Gevolgd(int fd) {
    if (fd < 0 || fd >= maximumDescriptor) {
        return nietGevolgd;
    }
    return __atomic_load_n(&gevolgd[fd], __ATOMIC_RELAXED);
}

void Volg(int fd, unsigned char wat) {
    if (fd >= 0 && fd < maximumDescriptor) {
        __atomic_store_n(&gevolgd[fd], wat, __ATOMIC_RELAXED);
    }
}

// Whether a path, relative to the folder `mapfd` or the working folder, lies in the work folder.
bool Telt(int mapfd, const char* pad) {
    // A relative path is judged by its base folder only: the working folder, or the target of
    // `mapfd` read from /proc/self/fd. A descriptor already followed as a folder in the work
    // folder counts without that lookup.
    if (pad == nullptr || Instellingen().telling == nullptr) {
        return false;
    }
    if (pad[0] == '/') {
        return InMap(pad);
    }
    if (mapfd != AT_FDCWD && Gevolgd(mapfd) == gevolgdeMap) {
        return true;
    }
    char basis[PATH_MAX] = {};
    if (mapfd == AT_FDCWD) {
        if (getcwd(basis, sizeof basis) == nullptr) {
            return false;
        }
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", mapfd);
        // `basis` starts zeroed and one byte is kept free, because readlink doesn't add the
        // terminating NUL.
        if (readlink(link, basis, sizeof basis - 1) < 0) {
            return false;
        }
    }
    return InMap(basis);
}

bool Telt(const char* pad) {
    return Telt(AT_FDCWD, pad);
}

bool TeltStroom(FILE* f) {
    return f != nullptr && Gevolgd(fileno(f)) != nietGevolgd;
}

// Counts a call of this kind; true, with errno set, when it is the one to fail.
bool Faalt(Aanroep aanroep) {
    const Instelling& i = Instellingen();
    if (i.telling == nullptr) {
        return false;
    }
    const auto soort = static_cast<std::size_t>(aanroep);
    // Every call of the kind is counted, including calls that won't fail, so a counting run gives
    // the totals to iterate over. The add returns the new value, so the first call is 1. With
    // `nummer` 3, the third call fails.
    const std::uint64_t n = __atomic_add_fetch(&i.telling->aantal[soort], 1, __ATOMIC_SEQ_CST);
    if (i.soort != static_cast<int>(soort) || n != i.nummer) {
        return false;
    }
    // `geraakt` lets the parent tell that the chosen call really came, rather than a run that
    // never reached it.
    __atomic_store_n(&i.telling->geraakt, 1, __ATOMIC_SEQ_CST);
    // A short write has no errno of its own, so it reports ENOSPC.
    errno = i.fout == kortSchrijven ? ENOSPC : i.fout;
    return true;
}

bool Kort() {
    return Instellingen().fout == kortSchrijven;
}

// A failed stream call leaves the stream's error indicator set, as a failing read or write
// inside the stream does.
void ZetStroomfout(FILE* f) {
    // Sets the glibc stream error bit, so a later ferror on the stream reports the failure.
    f->_flags |= _IO_ERR_SEEN;
}

bool IsMapVlag(int vlaggen) {
    return (vlaggen & O_DIRECTORY) != 0;
}

// After a successful open: follow what was opened in the work folder.
int NaOpen(int fd, bool telt) {
    if (fd >= 0 && telt) {
        struct stat s;
        // Goes to the real fstat, so that classifying the descriptor is neither counted as a
        // status call nor made to fail.
        ECHT(fstat);
        Volg(fd, echt(fd, &s) == 0 && S_ISDIR(s.st_mode) ? gevolgdeMap : gevolgdBestand);
    }
    return fd;
}

template <typename F>
int Open(F echt, int mapfd, const char* pad, int vlaggen, mode_t modus) {
    const bool telt = Telt(mapfd, pad);
    // The failure is decided before the real call, so a failing open never creates or truncates a
    // file. O_DIRECTORY decides between the folder and file kinds.
    if (telt && Faalt(IsMapVlag(vlaggen) ? Aanroep::mapopen : Aanroep::open)) {
        return -1;
    }
    return NaOpen(echt(mapfd, pad, vlaggen, modus), telt);
}

mode_t Modus(int vlaggen, va_list& ap) {
    // The mode argument exists only with O_CREAT or O_TMPFILE, so va_arg is used only then;
    // otherwise the mode is 0.
    return (vlaggen & (O_CREAT | O_TMPFILE)) ? static_cast<mode_t>(va_arg(ap, int)) : 0;
}

template <typename F>
FILE* Fopen(F echt, const char* pad, const char* wijze) {
    // Counts as an open of the file kind. The stream's descriptor is then followed, so its reads,
    // writes and close count too.
    const bool telt = Telt(pad);
    if (telt && Faalt(Aanroep::open)) {
        return nullptr;
    }
    FILE* f = echt(pad, wijze);
    if (f != nullptr) {
        NaOpen(fileno(f), telt);
    }
    return f;
}

int Status(bool telt) {
    // Returns -1 only when the call counts and is the chosen one; Faalt has then set errno.
    return telt && Faalt(Aanroep::status) ? -1 : 0;
}

}  // namespace

extern "C" {

int open(const char* pad, int vlaggen, ...) {
    va_list ap;
    va_start(ap, vlaggen);
    const mode_t modus = Modus(vlaggen, ap);
    va_end(ap);
    // Goes to the real openat at the working folder, so plain and at-forms pass the same path to
    // Telt.
    ECHT(openat);
    return Open(echt, AT_FDCWD, pad, vlaggen, modus);
}

int open64(const char* pad, int vlaggen, ...) {
    va_list ap;
    va_start(ap, vlaggen);
    const mode_t modus = Modus(vlaggen, ap);
    va_end(ap);
    ECHT(openat64);
    return Open(echt, AT_FDCWD, pad, vlaggen, modus);
}

int openat(int mapfd, const char* pad, int vlaggen, ...) {
    va_list ap;
    va_start(ap, vlaggen);
    const mode_t modus = Modus(vlaggen, ap);
    va_end(ap);
    ECHT(openat);
    return Open(echt, mapfd, pad, vlaggen, modus);
}

int openat64(int mapfd, const char* pad, int vlaggen, ...) {
    va_list ap;
    va_start(ap, vlaggen);
    const mode_t modus = Modus(vlaggen, ap);
    va_end(ap);
    ECHT(openat64);
    return Open(echt, mapfd, pad, vlaggen, modus);
}

int creat(const char* pad, mode_t modus) {
    // Goes through the wrapped open, so creat counts as an open of the file kind.
    return open(pad, O_CREAT | O_WRONLY | O_TRUNC, modus);
}

int creat64(const char* pad, mode_t modus) {
    return open64(pad, O_CREAT | O_WRONLY | O_TRUNC, modus);
}

FILE* fopen(const char* __restrict pad, const char* __restrict wijze) {
    ECHT(fopen);
    return Fopen(echt, pad, wijze);
}

FILE* fopen64(const char* __restrict pad, const char* __restrict wijze) {
    ECHT(fopen64);
    return Fopen(echt, pad, wijze);
}

FILE* fdopen(int fd, const char* wijze) noexcept {
    ECHT(fdopen);
    // Only a followed descriptor counts; the resulting stream's descriptor already carries its
    // mark.
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::fdopen)) {
        return nullptr;
    }
    return echt(fd, wijze);
}

int fcntl(int fd, int opdracht, ...) {
    va_list ap;
    va_start(ap, opdracht);
    // The third argument is always taken as a pointer and passed on, whatever the command needs.
    void* argument = va_arg(ap, void*);
    va_end(ap);
    ECHT(fcntl);
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::fcntl)) {
        return -1;
    }
    return echt(fd, opdracht, argument);
}

int fcntl64(int fd, int opdracht, ...) {
    va_list ap;
    va_start(ap, opdracht);
    void* argument = va_arg(ap, void*);
    va_end(ap);
    ECHT(fcntl64);
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::fcntl)) {
        return -1;
    }
    return echt(fd, opdracht, argument);
}

size_t fread(void* __restrict data, size_t grootte, size_t aantal, FILE* __restrict f) {
    ECHT(fread);
    // Like a stream whose read failed: nothing is read, 0 is returned, and the error indicator is
    // set.
    if (TeltStroom(f) && Faalt(Aanroep::lees)) {
        ZetStroomfout(f);
        return 0;
    }
    return echt(data, grootte, aantal, f);
}

ssize_t read(int fd, void* data, size_t aantal) {
    ECHT(read);
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::lees)) {
        return -1;
    }
    return echt(fd, data, aantal);
}

ssize_t pread(int fd, void* data, size_t aantal, off_t positie) {
    ECHT(pread);
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::lees)) {
        return -1;
    }
    return echt(fd, data, aantal, positie);
}

ssize_t pread64(int fd, void* data, size_t aantal, off64_t positie) {
    ECHT(pread64);
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::lees)) {
        return -1;
    }
    return echt(fd, data, aantal, positie);
}

// A short write puts half of the items in the stream, then reports no room, as a disk that
// fills up halfway through a write does.
size_t fwrite(const void* __restrict data, size_t grootte, size_t aantal, FILE* __restrict f) {
    ECHT(fwrite);
    if (TeltStroom(f) && Faalt(Aanroep::schrijf)) {
        // errno set by Faalt is saved, because the real partial write may change it. Short with
        // `aantal` 10 writes 5 items and returns 5 with ENOSPC. Otherwise nothing is written and 0
        // is returned.
        const int fout = errno;
        const size_t gedaan = Kort() ? echt(data, grootte, aantal / 2, f) : 0;
        ZetStroomfout(f);
        errno = fout;
        return gedaan;
    }
    return echt(data, grootte, aantal, f);
}

int fputs(const char* __restrict tekst, FILE* __restrict f) {
    ECHT(fputs);
    if (TeltStroom(f) && Faalt(Aanroep::schrijf)) {
        ZetStroomfout(f);
        return EOF;
    }
    return echt(tekst, f);
}

int fputc(int teken, FILE* f) {
    ECHT(fputc);
    if (TeltStroom(f) && Faalt(Aanroep::schrijf)) {
        ZetStroomfout(f);
        return EOF;
    }
    return echt(teken, f);
}

int fflush(FILE* f) {
    ECHT(fflush);
    if (TeltStroom(f) && Faalt(Aanroep::schrijf)) {
        ZetStroomfout(f);
        return EOF;
    }
    return echt(f);
}

// A short write(2) writes half and returns that without an error, as the system does.
ssize_t write(int fd, const void* data, size_t aantal) {
    ECHT(write);
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::schrijf)) {
        // Short with `aantal` 7 writes 3 bytes and returns 3 with no error. With `aantal` 0 or 1
        // it returns -1 with ENOSPC instead, since half of it would be nothing.
        return Kort() && aantal > 1 ? echt(fd, data, aantal / 2) : -1;
    }
    return echt(fd, data, aantal);
}

ssize_t pwrite(int fd, const void* data, size_t aantal, off_t positie) {
    ECHT(pwrite);
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::schrijf)) {
        return Kort() && aantal > 1 ? echt(fd, data, aantal / 2, positie) : -1;
    }
    return echt(fd, data, aantal, positie);
}

ssize_t pwrite64(int fd, const void* data, size_t aantal, off64_t positie) {
    ECHT(pwrite64);
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::schrijf)) {
        return Kort() && aantal > 1 ? echt(fd, data, aantal / 2, positie) : -1;
    }
    return echt(fd, data, aantal, positie);
}

int fsync(int fd) {
    ECHT(fsync);
    const unsigned char wat = Gevolgd(fd);
    // A followed folder counts as a folder sync and a file as a file sync, so a test can fail the
    // sync of a rename's folder alone.
    if (wat != nietGevolgd && Faalt(wat == gevolgdeMap ? Aanroep::mapsync : Aanroep::fsync)) {
        return -1;
    }
    return echt(fd);
}

int fdatasync(int fd) {
    ECHT(fdatasync);
    const unsigned char wat = Gevolgd(fd);
    if (wat != nietGevolgd && Faalt(wat == gevolgdeMap ? Aanroep::mapsync : Aanroep::fsync)) {
        return -1;
    }
    return echt(fd);
}

int sync_file_range(int fd, off64_t begin, off64_t lengte, unsigned int vlaggen) {
    ECHT(sync_file_range);
    if (Gevolgd(fd) != nietGevolgd && Faalt(Aanroep::bereik)) {
        return -1;
    }
    return echt(fd, begin, lengte, vlaggen);
}

int rename(const char* oud, const char* nieuw) noexcept {
    ECHT(rename);
    // One count per call, when either name lies in the work folder.
    if ((Telt(oud) || Telt(nieuw)) && Faalt(Aanroep::hernoem)) {
        return -1;
    }
    return echt(oud, nieuw);
}

int renameat(int oudmap, const char* oud, int nieuwmap, const char* nieuw) noexcept {
    ECHT(renameat);
    if ((Telt(oudmap, oud) || Telt(nieuwmap, nieuw)) && Faalt(Aanroep::hernoem)) {
        return -1;
    }
    return echt(oudmap, oud, nieuwmap, nieuw);
}

int renameat2(int oudmap, const char* oud, int nieuwmap, const char* nieuw,
              unsigned int vlaggen) noexcept {
    ECHT(renameat2);
    if ((Telt(oudmap, oud) || Telt(nieuwmap, nieuw)) && Faalt(Aanroep::hernoem)) {
        return -1;
    }
    return echt(oudmap, oud, nieuwmap, nieuw, vlaggen);
}

int unlink(const char* pad) noexcept {
    ECHT(unlink);
    if (Telt(pad) && Faalt(Aanroep::verwijder)) {
        return -1;
    }
    return echt(pad);
}

int unlinkat(int mapfd, const char* pad, int vlaggen) noexcept {
    ECHT(unlinkat);
    if (Telt(mapfd, pad) && Faalt(Aanroep::verwijder)) {
        return -1;
    }
    return echt(mapfd, pad, vlaggen);
}

int remove(const char* pad) noexcept {
    ECHT(remove);
    if (Telt(pad) && Faalt(Aanroep::verwijder)) {
        return -1;
    }
    return echt(pad);
}

// A failing close still releases the descriptor, as Linux does; only the result says it failed.
int close(int fd) {
    ECHT(close);
    const bool telt = Gevolgd(fd) != nietGevolgd;
    // The mark is cleared before the real close. Once the number is released, another thread may
    // open a new descriptor with it, and clearing afterwards would drop that new mark.
    Volg(fd, nietGevolgd);
    const bool faalt = telt && Faalt(Aanroep::sluit);
    // errno from Faalt is saved, because the real close that always follows may overwrite it.
    const int fout = errno;
    const int uitslag = echt(fd);
    if (faalt) {
        errno = fout;
        return -1;
    }
    return uitslag;
}

int fclose(FILE* f) {
    ECHT(fclose);
    const bool telt = TeltStroom(f);
    if (telt) {
        // The stream's descriptor is cleared before fclose releases it, for the same reason as in
        // close.
        Volg(fileno(f), nietGevolgd);
    }
    const bool faalt = telt && Faalt(Aanroep::sluit);
    const int fout = errno;
    const int uitslag = echt(f);
    if (faalt) {
        errno = fout;
        return EOF;
    }
    return uitslag;
}

int stat(const char* __restrict pad, struct stat* __restrict s) noexcept {
    ECHT(stat);
    // A chosen status call fails before the real one, leaving `s` unfilled.
    return Status(Telt(pad)) != 0 ? -1 : echt(pad, s);
}

int stat64(const char* __restrict pad, struct stat64* __restrict s) noexcept {
    ECHT(stat64);
    return Status(Telt(pad)) != 0 ? -1 : echt(pad, s);
}

int lstat(const char* __restrict pad, struct stat* __restrict s) noexcept {
    ECHT(lstat);
    return Status(Telt(pad)) != 0 ? -1 : echt(pad, s);
}

int lstat64(const char* __restrict pad, struct stat64* __restrict s) noexcept {
    ECHT(lstat64);
    return Status(Telt(pad)) != 0 ? -1 : echt(pad, s);
}

int fstat(int fd, struct stat* s) noexcept {
    ECHT(fstat);
    return Status(Gevolgd(fd) != nietGevolgd) != 0 ? -1 : echt(fd, s);
}

int fstat64(int fd, struct stat64* s) noexcept {
    ECHT(fstat64);
    return Status(Gevolgd(fd) != nietGevolgd) != 0 ? -1 : echt(fd, s);
}

int fstatat(int mapfd, const char* __restrict pad, struct stat* __restrict s,
            int vlaggen) noexcept {
    ECHT(fstatat);
    // An empty path means the call is about `mapfd` itself, so whether that descriptor is followed
    // decides whether it counts.
    const bool telt = pad[0] == '\0' ? Gevolgd(mapfd) != nietGevolgd : Telt(mapfd, pad);
    return Status(telt) != 0 ? -1 : echt(mapfd, pad, s, vlaggen);
}

int fstatat64(int mapfd, const char* __restrict pad, struct stat64* __restrict s,
              int vlaggen) noexcept {
    ECHT(fstatat64);
    const bool telt = pad[0] == '\0' ? Gevolgd(mapfd) != nietGevolgd : Telt(mapfd, pad);
    return Status(telt) != 0 ? -1 : echt(mapfd, pad, s, vlaggen);
}

int statx(int mapfd, const char* __restrict pad, int vlaggen, unsigned int masker,
          struct statx* __restrict s) noexcept {
    ECHT(statx);
    // Same rule as fstatat: an empty path judges the descriptor itself.
    const bool telt = pad[0] == '\0' ? Gevolgd(mapfd) != nietGevolgd : Telt(mapfd, pad);
    return Status(telt) != 0 ? -1 : echt(mapfd, pad, vlaggen, masker, s);
}

}  // extern "C"
