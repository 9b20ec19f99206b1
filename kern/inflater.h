// The inflater that unpacking and checking read a zlib stream (RFC 1950) with: zlib's own, or
// ISA-L's where the build has it, behind one small interface. Both move the same input and
// output windows over the engine's buffers and answer with zlib's result codes, so an engine
// reads the same whichever inflates.
#pragma once

#include <cstdint>
#include <memory>

namespace zegelaar {

// The engine's input and output windows, named as zlib names them.
struct Inflatevenster {
    const unsigned char* next_in = nullptr;
    std::uint32_t avail_in = 0;
    unsigned char* next_out = nullptr;
    std::uint32_t avail_out = 0;
};

class Inflater {
  public:
    virtual ~Inflater() = default;

    // Inflates from the input window into the output window, moving both, until the input is
    // used up, the output is full or the stream ends. Returns what zlib's inflate with
    // Z_NO_FLUSH returns: Z_OK, Z_STREAM_END, Z_NEED_DICT, Z_BUF_ERROR (no progress
    // possible), or Z_DATA_ERROR for a damaged stream. At Z_STREAM_END the input window starts
    // at the first byte behind the stream's Adler-32 trailer.
    virtual int Inflate(Inflatevenster& venster) = 0;

    // True once Inflate has reported Z_DATA_ERROR because only the Adler-32 trailer is wrong.
    virtual bool Controlegetalfout() const = 0;

    // The Adler-32 of all output, which the trailer has confirmed; known once Inflate has
    // returned Z_STREAM_END.
    virtual std::uint32_t Controlegetal() const = 0;
};

enum class Inflatersoort { zlib, isal };

// ISA-L where the build has it, else zlib.
Inflatersoort StandaardInflater();

// True when this build can make inflaters of `soort`.
bool InflaterBeschikbaar(Inflatersoort soort);

// A new inflater at the start of a stream, or null when it can't be set up (no memory, or a
// kind this build lacks).
std::unique_ptr<Inflater> MaakInflater(Inflatersoort soort = StandaardInflater());

}  // namespace zegelaar
