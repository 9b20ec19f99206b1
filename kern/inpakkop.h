// The 76-byte header at the start of every packed file: its fields, its little-endian byte
// layout and the test by which the unpacker accepts or refuses a file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zegelaar {

inline constexpr std::size_t kopGrootte = 76;
inline constexpr std::uint8_t kopVersie = 2;
inline constexpr std::uint32_t verzendBit = 8;  // bit 3 of toevalsWoord
inline constexpr std::int32_t vulbytesVoorVerzending = 5;

// Where one field lies in the 76 bytes: its offset and its width.
struct Kopveld {
    std::size_t plek;
    std::size_t grootte;
};

// The header's fields in the order of their bytes, with no gaps; integers are little-endian.
namespace kopveld {
inline constexpr Kopveld kenmerk{0, 12};           // the kind's magic, ASCII, no terminator
inline constexpr Kopveld reserve12{12, 1};         // reserved, 0
inline constexpr Kopveld voorVerzending{13, 1};    // 1 when packed for sending, else 0
inline constexpr Kopveld versie{14, 1};            // the format's version, kopVersie
inline constexpr Kopveld reserve15{15, 1};         // reserved, 0
inline constexpr Kopveld inpakTijd{16, 4};         // seconds since 1970 when the pack began
inline constexpr Kopveld reserve20{20, 4};         // reserved, 0
inline constexpr Kopveld bronGrootte{24, 4};       // the audit file's size, low 32 bits
inline constexpr Kopveld bronAanmaakTijd{28, 4};   // the audit file's creation (st_ctime)
inline constexpr Kopveld bronToegangsTijd{32, 4};  // the audit file's last access
inline constexpr Kopveld reserve36{36, 12};        // reserved, 0
inline constexpr Kopveld aantalVulbytes{48, 4};    // filler bytes before the stream: 0 or 5
inline constexpr Kopveld adler32{52, 4};           // Adler-32 of the audit file
inline constexpr Kopveld reserve56{56, 4};         // reserved, 0
inline constexpr Kopveld totaalIn{60, 4};          // bytes deflated
inline constexpr Kopveld totaalUit{64, 4};         // the stream's length, filler not counted
inline constexpr Kopveld toevalsWoord{68, 4};      // a random word; bit 3 marks for sending
inline constexpr Kopveld reserve72{72, 4};         // reserved, 0
}  // namespace kopveld

// The fields that are always written as 0 and never read.
inline constexpr Kopveld gereserveerdeKopvelden[] = {kopveld::reserve12, kopveld::reserve15,
                                                     kopveld::reserve20, kopveld::reserve36,
                                                     kopveld::reserve56, kopveld::reserve72};

// One header. Reserved fields are not kept: they are always written as 0.
struct InpakKop {
    std::array<char, kopveld::kenmerk.grootte> kenmerk{};
    std::uint8_t voorVerzending = 0;
    std::uint8_t versie = 0;
    std::int32_t inpakTijd = 0;
    std::int32_t bronGrootte = 0;  // low 32 bits for sources of 4 GiB and more
    std::int32_t bronAanmaakTijd = 0;
    std::int32_t bronToegangsTijd = 0;
    std::int32_t aantalVulbytes = 0;
    std::uint32_t adler32 = 0;
    std::uint32_t totaalIn = 0;
    std::uint32_t totaalUit = 0;
    std::uint32_t toevalsWoord = 0;
};

using Kopbytes = std::array<unsigned char, kopGrootte>;

// The header as the 76 bytes of a packed file, integers little-endian, reserved bytes 0.
Kopbytes CodeerKop(const InpakKop& kop);

// The header read back from the first 76 bytes of a packed file.
InpakKop DecodeerKop(const unsigned char* bytes);

// Whether the unpacker may go on with a file that begins with these bytes (at most one
// block), for the kind whose magic is given: enough bytes, the first six magic characters,
// not marked for sending twice over, version 2.
bool ControleerKop(const unsigned char* bytes, std::size_t aantal, std::string_view kenmerk);

}  // namespace zegelaar
