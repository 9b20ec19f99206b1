// The inflater that unpacking and checking read a zlib stream (RFC 1950) with: zlib's own, or
// ISA-L's where the build has it, behind one small interface. Both move the same input and
// output windows over the engine's buffers and answer in the same words, so an engine reads
// the same whichever inflates.
#pragma once

#include <cstdint>

namespace zegelaar {

// The engine's input and output windows, named as zlib names them.
struct Inflatevenster {
    const unsigned char* next_in = nullptr;
    std::uint32_t avail_in = 0;
    unsigned char* next_out = nullptr;
    std::uint32_t avail_out = 0;
};

// What one call of Inflate found. An end or a fault stays: every later call answers the same.
enum class Inflateuitslag {
    bezig,              // progress made; the stream goes on
    geenVoortgang,      // no progress possible: no input left, or no room for output
    einde,              // the stream ended and its Adler-32 trailer matched
    woordenboek,        // the stream asks for a preset dictionary
    beschadigd,         // the deflate data or the two header bytes are not valid
    controlegetalFout,  // all data inflated, but the Adler-32 trailer does not match it
    geenGeheugen,       // a state the stream needed could not be allocated
};

class Inflater {
  public:
    virtual ~Inflater() = default;

    // Inflates from the input window into the output window, moving both, until the input is
    // used up, the output is full or the stream ends. At `einde` the input window starts at
    // the first byte behind the stream's Adler-32 trailer.
    virtual Inflateuitslag Inflate(Inflatevenster& venster) = 0;

    // The Adler-32 of all output, which the trailer has confirmed; known once Inflate has
    // answered `einde`.
    virtual std::uint32_t Controlegetal() const = 0;
};

}  // namespace zegelaar
