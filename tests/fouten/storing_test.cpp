// One file call that fails, or that a signal interrupts: this test program puts its own open,
// openat, fdopen, stat, fstat, fsync and renameat (in their 64-bit forms) in front of the C
// library's, so that the engine's call of the chosen kind fails once with the chosen error while an
// action runs. An interruption must be made again, never reported; any other failure must be
// reported, leave no temporary file and leave the target as it was.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string>

#include "inpakactie.h"
#include "inpakkop.h"
#include "scriptdialoog.h"
#include "uitpakactie.h"
#include "werkmap.h"

namespace {

enum class Soort { open, openat, fdopen, stat, fstat, fsync, renameat };

// The armed failure: the `nummer`th call of `soort` (counting from 1) fails with `fout`.
struct Storing {
    bool actief = false;
    Soort soort = Soort::open;
    int nummer = 0;
    int fout = 0;
    int gezien = 0;
    bool geraakt = false;
};
Storing storing;

bool Faalt(Soort soort) {
    if (!storing.actief || storing.soort != soort || ++storing.gezien != storing.nummer) {
        return false;
    }
    storing.geraakt = true;
    errno = storing.fout;
    return true;
}

template <typename F>
F Echt(const char* naam) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, naam));
}

}  // namespace

extern "C" {

// The core is built with 64-bit file offsets, so its calls reach the C library under these names.
int open64(const char* pad, int vlaggen, ...) {
    mode_t modus = 0;
    if ((vlaggen & O_CREAT) != 0) {
        va_list argumenten;
        va_start(argumenten, vlaggen);
        modus = static_cast<mode_t>(va_arg(argumenten, int));
        va_end(argumenten);
    }
    if (Faalt(Soort::open)) {
        return -1;
    }
    return Echt<int (*)(const char*, int, ...)>("open64")(pad, vlaggen, modus);
}

int openat64(int map, const char* pad, int vlaggen, ...) {
    mode_t modus = 0;
    if ((vlaggen & O_CREAT) != 0) {
        va_list argumenten;
        va_start(argumenten, vlaggen);
        modus = static_cast<mode_t>(va_arg(argumenten, int));
        va_end(argumenten);
    }
    if (Faalt(Soort::openat)) {
        return -1;
    }
    return Echt<int (*)(int, const char*, int, ...)>("openat64")(map, pad, vlaggen, modus);
}

FILE* fdopen(int fd, const char* modus) {
    if (Faalt(Soort::fdopen)) {
        return nullptr;
    }
    return Echt<FILE* (*)(int, const char*)>("fdopen")(fd, modus);
}

int stat64(const char* pad, struct stat64* s) {
    if (Faalt(Soort::stat)) {
        return -1;
    }
    return Echt<int (*)(const char*, struct stat64*)>("stat64")(pad, s);
}

int fstat64(int fd, struct stat64* s) {
    if (Faalt(Soort::fstat)) {
        return -1;
    }
    return Echt<int (*)(int, struct stat64*)>("fstat64")(fd, s);
}

int fsync(int fd) {
    if (Faalt(Soort::fsync)) {
        return -1;
    }
    return Echt<int (*)(int)>("fsync")(fd);
}

int renameat(int van, const char* oud, int naar, const char* nieuw) {
    if (Faalt(Soort::renameat)) {
        return -1;
    }
    return Echt<int (*)(int, const char*, int, const char*)>("renameat")(van, oud, naar, nieuw);
}

}  // extern "C"

namespace zegelaar {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

const char* Naam(Soort soort) {
    constexpr const char* namen[] = {"open",  "openat", "fdopen",  "stat",
                                     "fstat", "fsync",  "renameat"};
    return namen[static_cast<int>(soort)];
}

// No name in the folder is a temporary file's.
void GeenTijdelijkBestand(const test::Werkmap& map, const std::string& wat) {
    for (const auto& e : fs::directory_iterator(map.Pad())) {
        EXPECT_EQ(e.path().filename().string().find("tijdelijk"), std::string::npos)
            << wat << ": " << e.path();
    }
}

// Runs `actie` with the `nummer`th call of `soort` failing with `fout`; false when the run
// never made that many calls of the kind.
template <typename Actie>
bool MetStoring(Soort soort, int nummer, int fout, Actie actie) {
    storing = {true, soort, nummer, fout, 0, false};
    actie();
    storing.actief = false;
    return storing.geraakt;
}

// Every call of each kind that packing or unpacking makes, failed in turn with EIO: the action
// reports it (or, for a call whose failure harms nothing, succeeds with a whole result), no
// temporary file stays, the old target is unchanged after a failure, and a header never comes
// from a status that could not be read. Interrupted, the same call is made again and the run
// succeeds.
TEST(Storing, ElkeAanroepFaaltOfWordtOnderbroken) {
    const Bytes audit = test::Tekstgegevens(30000, 6);
    const Bytes oud = {9, 9, 9};
    for (const Soort soort : {Soort::open, Soort::openat, Soort::fdopen, Soort::stat, Soort::fstat,
                              Soort::fsync, Soort::renameat}) {
        for (const bool inpakken : {true, false}) {
            for (const int fout : {EIO, EINTR}) {
                for (int nummer = 1;; ++nummer) {
                    test::Werkmap map;
                    test::Schrijf(map / "boek.xaf", audit);
                    std::string ingepakt = map / "boek.pbl.xfc";
                    if (!inpakken) {
                        test::Scriptdialoog pak;
                        ASSERT_EQ(Inpakken(pak, map / "boek.xaf", ingepakt, false).resultaat, 0);
                    }
                    const Bytes bron = test::Lees(inpakken ? map / "boek.xaf" : ingepakt);
                    const std::string doel = inpakken ? ingepakt : map / "terug.xaf";
                    test::Schrijf(doel, oud);
                    const std::string wat = std::string(Naam(soort)) + " #" +
                                            std::to_string(nummer) +
                                            (fout == EINTR ? " EINTR" : " EIO") +
                                            (inpakken ? " inpakken" : " uitpakken");
                    test::Scriptdialoog dialoog;
                    dialoog.antwoorden = {true};
                    Actieuitkomst uitkomst;
                    const bool geraakt = MetStoring(soort, nummer, fout, [&] {
                        std::string d = doel;
                        uitkomst = inpakken ? Inpakken(dialoog, map / "boek.xaf", d, false)
                                            : Uitpakken(dialoog, ingepakt, d);
                    });
                    if (!geraakt) {
                        break;
                    }
                    const bool gelukt =
                        uitkomst.afloop == Afloop::uitgevoerd && uitkomst.resultaat == 0;
                    if (fout == EINTR) {
                        EXPECT_TRUE(gelukt) << wat << ": " << uitkomst.resultaat;
                    }
                    if (gelukt) {
                        if (inpakken) {
                            const InpakKop kop = DecodeerKop(test::Lees(doel).data());
                            EXPECT_EQ(static_cast<std::size_t>(kop.bronGrootte), audit.size())
                                << wat;
                            EXPECT_NE(kop.bronAanmaakTijd, 0) << wat;
                        } else {
                            EXPECT_EQ(test::Lees(doel), audit) << wat;
                        }
                    } else {
                        EXPECT_FALSE(dialoog.Meldingen().empty()) << wat;
                        // The offer to cut comes once the packed file is in place, so a
                        // failure to open it for that leaves the new, whole packed file.
                        const Bytes nu = test::Lees(doel);
                        const bool nieuwEnHeel =
                            inpakken && uitkomst.resultaat == 17 && nu.size() > kopGrootte &&
                            static_cast<std::size_t>(DecodeerKop(nu.data()).bronGrootte) ==
                                audit.size();
                        EXPECT_TRUE(nu == oud || nieuwEnHeel) << wat << ": " << uitkomst.resultaat;
                    }
                    EXPECT_EQ(test::Lees(inpakken ? map / "boek.xaf" : ingepakt), bron) << wat;
                    EXPECT_FALSE(test::Bestaat(map / "boek.pbl")) << wat;
                    GeenTijdelijkBestand(map, wat);
                }
            }
        }
    }
}

// The target's kind comes from the source's name, even when the source does not open at the
// first look.
TEST(Storing, DoelsoortUitDeNaamOokAlsDeEersteBlikFaalt) {
    test::Werkmap map;
    test::Schrijf(map / "boek.xaf", test::Tekstgegevens(100));
    Inpakvoorstel voorstel;
    ASSERT_TRUE(MetStoring(Soort::open, 1, EIO,
                           [&] { voorstel = StelInpakkenVoor(map / "boek.xaf", false); }));
    EXPECT_EQ(voorstel.doel, map / "boek.pbl.xfc");
    Uitpakvoorstel terug;
    ASSERT_TRUE(
        MetStoring(Soort::open, 1, EIO, [&] { terug = StelUitpakkenVoor(map / "boek.pbl.xfc"); }));
    EXPECT_EQ(terug.doel, map / "boek.pbl.xaf");
}

}  // namespace
}  // namespace zegelaar
