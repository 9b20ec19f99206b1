// A file that an engine writes beside its final name and puts under that name only once it is
// whole and on the disk, so that a failure or an interruption never leaves a half-written
// file under a name the user knows, and an existing file stays until its successor is ready.
#pragma once

#include <cstdio>
#include <string>

#include "bestandstoegang.h"
#include "gebruikersdialoog.h"

namespace zegelaar {

// How putting the finished file in place went.
enum class Plaatsing {
    gelukt,       // the file stands under its final name
    schrijfFout,  // its last bytes could not be written to the disk
    naamFout,     // it could not take the final name (the folder is gone, the name is taken)
};

class TijdelijkBestand {
  public:
    // Nothing is made yet; `doel` is the final name.
    TijdelijkBestand(Gebruikersdialoog& dialoog, std::string doel);
    // Removes the file unless it was put in place.
    ~TijdelijkBestand();
    TijdelijkBestand(const TijdelijkBestand&) = delete;
    TijdelijkBestand& operator=(const TijdelijkBestand&) = delete;

    // Makes the file, hidden, in the final name's folder. False when the folder takes no new
    // file, when the final name is too long to exist, or when something other than a plain,
    // readable file or a link stands under the final name (a folder, a pipe, a device): that is
    // never replaced.
    bool Maak();

    // The permission bits the file gets once it is whole (made for its owner only until then):
    // those of the source it comes from, and never wider than those of the file it replaces.
    void ZetRechten(unsigned rechten) { rechten_ = rechten; }

    std::FILE* get() const { return bestand_.get(); }
    const std::string& Doel() const { return doel_; }

    // Gives the file its permission bits, writes it to the disk, closes it and gives it the
    // final name, replacing what stood there (a link under that name is replaced itself, not
    // what it points to). On failure the file is removed and the final name keeps what it held.
    Plaatsing Plaats();

    // The temporary name: "." + final file name (its first 100 bytes, cut between characters)
    // + "." + process and try number + ".zegelaar-tijdelijk", so that no kind's extension and no
    // piece's name can match it, and a final name of the longest length still leaves room.
    static std::string Naam(const std::string& doel, unsigned long proces, unsigned poging);

  private:
    void Ruim();

    Gebruikersdialoog& dialoog_;
    std::string doel_;
    std::string pad_;   // the temporary file's path, empty while there is none
    std::string naam_;  // its bare name in map_
    Map map_;
    Bestand bestand_;
    unsigned rechten_ = alleRechten;
};

}  // namespace zegelaar
