// Test files and data.
#include "werkmap.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zegelaar::test {

// mkdtemp rewrites the trailing XXXXXX of the template in place, through sjabloon's own buffer,
// and creates the folder. No test can run without that folder, so a failure aborts the whole
// process.
Werkmap::Werkmap() {
    std::string sjabloon =
        (std::filesystem::temp_directory_path() / "zegelaar-test-XXXXXX").string();
    if (mkdtemp(sjabloon.data()) == nullptr) {
        std::abort();
    }
    pad_ = sjabloon;
}

// The error_code overload keeps the destructor from throwing. A folder that cannot be fully
// removed is left behind without notice.
Werkmap::~Werkmap() {
    std::error_code fout;
    std::filesystem::remove_all(pad_, fout);
}

void Schrijf(const std::string& pad, const Bytes& inhoud) {
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    uit.write(reinterpret_cast<const char*>(inhoud.data()),
              static_cast<std::streamsize>(inhoud.size()));
}

// With the error_code overload, a folder that cannot be opened gives an end iterator, so the
// result is an empty list instead of an exception.
std::vector<std::string> TijdelijkeBestanden(const std::string& map) {
    std::vector<std::string> namen;
    std::error_code fout;
    for (const auto& ingang : std::filesystem::directory_iterator(map, fout)) {
        const std::string naam = ingang.path().filename().string();
        if (naam.find(".zegelaar-tijdelijk") != std::string::npos) {
            namen.push_back(naam);
        }
    }
    return namen;
}

Bytes Lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Bestaat(const std::string& pad) {
    std::error_code fout;
    return std::filesystem::exists(pad, fout);
}

namespace {

// Three shift-and-xor steps advance the caller's state in place and return it. A state of zero
// stays zero.
std::uint32_t Volgende(std::uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

}  // namespace

Bytes Tekstgegevens(std::size_t grootte, std::uint32_t zaad) {
    static const char* woorden[] = {"<Journal>", "<Line>",     "</Line>",     "<Amount>",
                                    "</Amount>", "1234.56",    "2008-01-31",  "Kas",
                                    "Bank",      "Debiteuren", "Omzet",       "BTW",
                                    "\n",        "  ",         "Crediteuren", "Memoriaal"};
    Bytes data;
    data.reserve(grootte);
    std::uint32_t x = zaad * 2654435761u + 1;
    while (data.size() < grootte) {
        // Each round adds one of the 16 words, cut off if it would pass grootte, and adds a digit
        // when the next value is a multiple of 4. The result is always exactly grootte bytes: for
        // example, grootte 3 gives "<Jo" if the first word drawn is "<Journal>".
        const char* woord = woorden[Volgende(x) % 16];
        for (const char* p = woord; *p && data.size() < grootte; ++p) {
            data.push_back(static_cast<unsigned char>(*p));
        }
        if (Volgende(x) % 4 == 0 && data.size() < grootte) {
            data.push_back(static_cast<unsigned char>('0' + Volgende(x) % 10));
        }
    }
    return data;
}

Bytes Ruis(std::size_t grootte, std::uint32_t zaad) {
    Bytes data(grootte);
    std::uint32_t x = zaad * 2654435761u + 7;
    for (unsigned char& b : data) {
        // Each byte is bits 7 to 14 of the next state, because the cast keeps only the low eight
        // bits of the shifted value.
        b = static_cast<unsigned char>(Volgende(x) >> 7);
    }
    return data;
}

// Decodes in 64 KiB passes and appends each pass's output to uit, which is not cleared first. The
// loop ends at the first result other than Z_OK. Only a stream that reaches Z_STREAM_END gives
// true, so input that runs out early ends with false.
bool Inflate(const unsigned char* data, std::size_t grootte, Bytes& uit) {
    z_stream s{};
    if (inflateInit(&s) != Z_OK) {
        return false;
    }
    s.next_in = const_cast<unsigned char*>(data);
    s.avail_in = static_cast<uInt>(grootte);
    unsigned char stuk[65536];
    int r;
    do {
        s.next_out = stuk;
        s.avail_out = sizeof stuk;
        r = inflate(&s, Z_NO_FLUSH);
        uit.insert(uit.end(), stuk, stuk + (sizeof stuk - s.avail_out));
    } while (r == Z_OK);
    inflateEnd(&s);
    return r == Z_STREAM_END;
}

}  // namespace zegelaar::test
