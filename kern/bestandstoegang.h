// The one place where the platforms differ for files: where a name begins in a path, 64-bit
// sizes and seeks, file status, making, flushing, renaming and deleting, recognising one file
// under two names, and the ANSI code page's lead bytes. Each platform has its own source file
// (bestandstoegang_posix.cpp, bestandstoegang_windows.cpp) behind this one interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace zegelaar {

// Where the file name in a path begins, just after the folder it is in: after the last '/' on
// Linux, where '\\' is a character like any other; after the last '\\', '/' or drive colon on
// Windows. 0 for a path without a folder.
std::size_t NaamBegin(const std::string& pad);

// The separator put between a folder and a name.
char Mapscheiding();

// True where the file system takes names without regard to case (Windows).
bool HoofdletterOngevoelig();

// Room for a path in the form the system's delete call takes it (on Windows the wide long path).
constexpr std::size_t noodpadRuimte = 65536;

// Prepares `pad` in `buffer` for VerwijderNoodpad, so that a signal handler can delete the file
// without converting or allocating. A path that does not fit leaves a buffer that names nothing.
void ZetNoodpad(const std::string& pad, char* buffer);

// Deletes the file a buffer of ZetNoodpad names; safe to call from a signal handler.
void VerwijderNoodpad(const char* buffer);

// Closes a C stream when its holder goes out of scope.
struct SluitBestand {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Bestand = std::unique_ptr<std::FILE, SluitBestand>;

// An open handle on a folder, in which files are made, renamed and removed by their bare names:
// a path the system takes for a file then never fails for a longer name beside it, and the
// folder that is flushed is the one that received the file. On Windows it keeps the folder's
// path and joins the names to it.
class Map {
  public:
    Map() = default;
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Opens the folder that the file `pad` is in (the current folder for a bare name); false
    // when it can't be opened.
    bool OpenVoor(const std::string& pad);

    // Makes a file named `naam` that did not exist yet in the folder, as MaakNieuwBestand.
    Bestand MaakNieuwBestand(const std::string& naam) const;
    // Gives the file `nieuw` the name `doel` in the folder in one step, as GeefNaam.
    bool GeefNaam(const std::string& nieuw, const std::string& doel) const;
    // True when something stands under `naam` in the folder (a link counts, wherever it points).
    bool NaamBestaat(const std::string& naam) const;
    // Deletes the file `naam` in the folder; true on success.
    bool VerwijderBestand(const std::string& naam) const;

  private:
    std::intptr_t handvat_ = -1;
    std::string pad_;
};

// Makes a file that did not exist yet, open for reading and writing and for its owner only;
// null when something of that name exists or the folder takes no new file. A file that was made but
// could not be opened as a stream is removed again. On Windows it can be deleted while open.
Bestand MaakNieuwBestand(const std::string& pad);

// Writes what the stream holds to the file and the file's data to the disk; true on success.
bool SchrijfNaarSchijf(std::FILE* bestand);

// Hands what the stream holds to the file and starts writing it to the disk without waiting,
// so that the final SchrijfNaarSchijf finds little left to do. False when the stream's buffer
// can't be written.
bool BeginNaarSchijf(std::FILE* bestand);

// Closes a file that was written and flushed; true when nothing was lost in closing.
bool SluitGeschreven(Bestand bestand);

// Gives the file `nieuw` the name `doel` in one step, replacing a file of that name; both lie
// in one folder. True once the new name is on the disk.
bool GeefNaam(const std::string& nieuw, const std::string& doel);

// False when the path can't name a file at all: its file name, or the whole path, is longer
// than the file system takes. A file written beside it could then never take its name.
bool NaamPast(const std::string& pad);

// A number of this process, for names that no other run takes.
unsigned long Procesnummer();

// Opens a file for binary reading; a directory, which Linux would open, gives null, and so do
// a pipe and a device, which could make the reader wait or read without end.
Bestand OpenOmTeLezen(const std::string& pad);

// The read and write permission bits of owner, group and others: all that a written file takes
// over from its source. Execute and set-id bits never pass on.
constexpr unsigned alleRechten = 0666;

// Gives an open file the permission bits `rechten` (of alleRechten). Windows has none: there the
// folder's inherited access rights apply, and this does nothing.
bool GeefRechten(std::FILE* bestand, unsigned rechten);

// The permission bits of a plain file that stands under the name itself (not through a link);
// false when there is none, or on Windows.
bool LeesEigenRechten(const std::string& pad, unsigned& rechten);

// Size and times of a file, as its status reports them (the change time is what Windows
// fills with the creation time).
struct Bestandsstatus {
    std::uint64_t grootte = 0;
    std::int64_t wijzigTijd = 0;
    std::int64_t toegangsTijd = 0;
    unsigned rechten = alleRechten;  // read and write bits for owner, group and others
};

// Status by path; false when it can't be queried.
bool LeesStatus(const std::string& pad, Bestandsstatus& status);

// Status of an open stream; false when it can't be queried.
bool LeesStatus(std::FILE* bestand, Bestandsstatus& status);

// What tells one state of a file from another: its size, last write, and which file it is
// (device and inode; volume and file index on Windows). Access times are left out: reading
// changes them.
struct Bestandsidentiteit {
    std::uint64_t grootte = 0;
    std::int64_t geschrevenNs = 0;
    std::uint64_t apparaat = 0;
    std::uint64_t nummer = 0;

    bool operator==(const Bestandsidentiteit&) const = default;
};

// Identity of an open stream, or of what a path names now; false when it can't be queried.
bool LeesIdentiteit(std::FILE* bestand, Bestandsidentiteit& identiteit);
bool LeesIdentiteit(const std::string& pad, Bestandsidentiteit& identiteit);

// True only for something that opens for binary reading and is a plain file.
bool BestandBestaat(const std::string& pad);

// True when the name is a symbolic link, whatever it points to (or whether it points anywhere).
bool IsKoppeling(const std::string& pad);

// True when the name is taken by a file that may be replaced after a question: a plain, readable
// file, or a link of any kind (to a file, dangling, looping), as gzip sees it.
bool NaamBezet(const std::string& pad);

// True when something of that name exists, whether or not it can be read.
bool PadBestaat(const std::string& pad);

// What stands under a name itself, a link not followed. `onbekend` when the system can't say:
// an error other than that nothing is there (or that no such name can be) is not a gap.
enum class Naamstaat { niets, bestand, ander, onbekend };
Naamstaat LeesNaamstaat(const std::string& pad);

// Deletes a file; true on success.
bool VerwijderBestand(const std::string& pad);

// True when both paths exist and name the same file, whatever their spelling (links, ./, case).
bool ZelfdeBestand(const std::string& a, const std::string& b);

// Seeks to an absolute 64-bit offset; true on success.
bool ZoekPositie(std::FILE* bestand, std::uint64_t positie);

// True for a byte that starts a double-byte character in the ANSI code page (never on Linux).
bool IsDubbelbyteVoorloper(char c);

}  // namespace zegelaar
