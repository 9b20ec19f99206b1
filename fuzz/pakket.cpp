// Building the packed files of one fuzz input and the independent zlib reading of them.
#include "pakket.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "auditfilesoort.h"
#include "bestandsnaam.h"
#include "blok.h"
#include "inpakkop.h"

namespace zegelaar::fuzz {

namespace {

namespace fs = std::filesystem;

// A zlib header and non-final stored blocks holding a little more than one block of data.
const std::vector<unsigned char>& Aanloop() {
    // This is built once, on first use. Each stored block is a 0x00 byte (not final, stored), then
    // LEN in little-endian order and its complement. A remainder of 70000 bytes, for example,
    // becomes a block of 65535 and then one of 4465.
    static const std::vector<unsigned char> aanloop = [] {
        // 0x78 0x01 is a valid zlib header (deflate, 32K window), since 0x7801 is a multiple of
        // 31.
        std::vector<unsigned char> b{0x78, 0x01};
        std::uint64_t i = 0;
        while (i < blokGrootte) {
            const std::uint64_t rest = blokGrootte - i;
            const auto lengte = static_cast<std::uint16_t>(rest < 65535 ? rest : 65535);
            b.push_back(0x00);
            b.push_back(static_cast<unsigned char>(lengte));
            b.push_back(static_cast<unsigned char>(lengte >> 8));
            // inflate refuses a stored block whose second length is not the ones' complement of
            // LEN.
            b.push_back(static_cast<unsigned char>(~lengte));
            b.push_back(static_cast<unsigned char>(~lengte >> 8));
            for (std::uint16_t k = 0; k < lengte; ++k) {
                b.push_back(AanloopByte(i++));
            }
        }
        // No final block and no trailer follow, so the fuzz bytes appended after this continue the
        // same deflate stream.
        return b;
    }();
    return aanloop;
}

void SchrijfBestand(const std::string& pad, const unsigned char* data, std::size_t n) {
    std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
    uit.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n));
    if (!uit) {
        std::abort();  // the harness itself failed; no finding about the engine
    }
}

}  // namespace

const Auditfilesoort& VerwerkbareSoort(int index) {
    // The modulo maps the picks 0 to 7 onto the kinds there are, so some kinds are drawn more
    // often when their count does not divide eight.
    static const std::vector<const Auditfilesoort*> verwerkbaar = [] {
        std::vector<const Auditfilesoort*> soorten;
        for (const Auditfilesoort* soort : Auditfilesoorten) {
            if (IsVerwerkbaar(*soort)) {
                soorten.push_back(soort);
            }
        }
        return soorten;
    }();
    return *verwerkbaar[static_cast<std::size_t>(index) % verwerkbaar.size()];
}

Pakket::Pakket() {
    std::string sjabloon = (fs::temp_directory_path() / "zegelaar-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the buffer itself, which is why the string's writable
    // data is passed.
    if (!mkdtemp(sjabloon.data())) {
        std::abort();
    }
    map_ = sjabloon;
    doel_ = (fs::path(map_) / "uit.xaf").string();
}

Pakket::~Pakket() {
    std::error_code fout;
    // The error_code overloads keep cleanup from throwing; here and in Ruim, any failure is
    // ignored.
    fs::remove_all(map_, fout);
}

void Pakket::Ruim() {
    std::error_code fout;
    for (const std::string& pad : gemaakt_) {
        fs::remove_all(pad, fout);
    }
    gemaakt_.clear();
    fs::remove(doel_, fout);
}

bool Pakket::Schrijf(const std::uint8_t* data, std::size_t grootte) {
    // Clearing the previous input's pieces and output first means every input starts from an empty
    // folder.
    Ruim();
    // Byte 0 holds the choices and bytes 1 to 4 the source size, so at least five bytes are
    // needed.
    if (grootte < 5) {
        return false;
    }
    // Bits 1 to 3 pick the lead-in in three of their eight values only: every input with it
    // moves more than a block through the engine, a hundred times the work of the others.
    const int aanloop = (data[0] >> 1) & 7;
    // Byte 0 layout: bit 0 selects pieces, bits 1 to 3 the lead-in (6 also drops the last piece, 7
    // makes it a folder), bits 4 to 6 the kind, and bit 7 a header that matches the stream.
    keuzes_.stukken = (data[0] & 1) != 0;
    keuzes_.metAanloop = aanloop >= 5;
    keuzes_.laatsteWeg = aanloop == 6;
    keuzes_.laatsteIsMap = aanloop == 7;
    keuzes_.soort = (data[0] >> 4) & 7;
    keuzes_.eerlijk = (data[0] & 0x80) != 0;
    const Auditfilesoort& soort = VerwerkbareSoort(keuzes_.soort);

    InpakKop kop;
    std::copy(soort.kenmerk.begin(), soort.kenmerk.end(), kop.kenmerk.begin());
    kop.versie = kopVersie;
    // The size is little-endian, so bytes 01 00 00 00 give 1.
    kop.bronGrootte = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(data[1]) | static_cast<std::uint32_t>(data[2]) << 8 |
        static_cast<std::uint32_t>(data[3]) << 16 | static_cast<std::uint32_t>(data[4]) << 24);

    // Buffers of more than a block are kept from one input to the next: fresh ones would
    // cost more page faults than the engine's own work.
    std::vector<unsigned char>& alles = alles_;
    // The header's room is zeroed here and filled only once the checksum over the stream is known.
    alles.assign(kopGrootte, 0);
    if (keuzes_.metAanloop) {
        alles.insert(alles.end(), Aanloop().begin(), Aanloop().end());
    }
    alles.insert(alles.end(), data + 5, data + grootte);

    // A missing or unreadable last piece hides its bytes from every reader.
    const std::size_t aantal = keuzes_.stukken ? (alles.size() + blokGrootte - 1) / blokGrootte : 1;
    const bool laatsteAnders = aantal > 1 && (keuzes_.laatsteWeg || keuzes_.laatsteIsMap);
    // With three pieces and the last one hidden, readers can reach two blocks of bytes, counted
    // from the header on.
    const std::size_t bereikbaar = laatsteAnders ? (aantal - 1) * blokGrootte : alles.size();
    // zlib reads only what a reader can reach, starting after the header.
    Bereken(alles.data() + kopGrootte, bereikbaar - kopGrootte);
    // Only a folder in the last piece's place counts as unreadable; a missing piece does not.
    verwachting_.onleesbaarStuk = laatsteAnders && !keuzes_.laatsteWeg;
    if (keuzes_.eerlijk) {
        // adler32(0, nullptr, 0) yields the checksum's starting value. Without bit 7, these three
        // fields are not set here.
        kop.adler32 = static_cast<std::uint32_t>(adler32_z(
            adler32(0, nullptr, 0), verwachting_.uitvoer.data(), verwachting_.uitvoer.size()));
        kop.totaalIn = static_cast<std::uint32_t>(verwachting_.uitvoer.size());
        kop.totaalUit = static_cast<std::uint32_t>(verwachting_.ingelezen);
    }
    const Kopbytes kopbytes = CodeerKop(kop);
    std::copy(kopbytes.begin(), kopbytes.end(), alles.begin());

    const std::string basis = (fs::path(map_) / "pak.pbl").string();
    if (!keuzes_.stukken) {
        bron_ = basis + std::string(soort.ingepakteExtensie);
        SchrijfBestand(bron_, alles.data(), alles.size());
        gemaakt_.push_back(bron_);
        return true;
    }
    bron_ = basis + std::string(soort.eersteStukExtensie);
    // Each piece is one block-sized slice. Its name is recorded before it is written, so Ruim also
    // removes a folder made under that name.
    for (std::size_t n = 0; n < aantal; ++n) {
        const std::string stuk =
            DiskettestukNaam(bron_, soort.stukPatroon, static_cast<std::uint32_t>(n));
        gemaakt_.push_back(stuk);
        const std::size_t begin = n * blokGrootte;
        // Only the last piece can start at or past the reachable end. In its place comes either a
        // folder or nothing.
        if (begin >= bereikbaar) {
            if (verwachting_.onleesbaarStuk) {
                fs::create_directory(stuk);
            }
            break;
        }
        SchrijfBestand(stuk, alles.data() + begin, std::min(blokGrootte, alles.size() - begin));
    }
    return true;
}

void Pakket::Bereken(const unsigned char* stroom, std::size_t lengte) {
    Verwachting& v = verwachting_;
    v.uitvoer.clear();
    z_stream s{};
    if (inflateInit(&s) != Z_OK) {
        std::abort();
    }
    s.next_in = const_cast<unsigned char*>(stroom);
    s.avail_in = static_cast<uInt>(lengte);
    int r;
    do {
        const std::size_t klaar = v.uitvoer.size();
        // Output grows 64 KiB at a time and is trimmed to what inflate wrote. Any result but Z_OK
        // ends the loop, including Z_BUF_ERROR once the input runs out, which leaves streamKlaar
        // false.
        v.uitvoer.resize(klaar + (1 << 16));
        s.next_out = v.uitvoer.data() + klaar;
        s.avail_out = 1 << 16;
        r = inflate(&s, Z_NO_FLUSH);
        v.uitvoer.resize(v.uitvoer.size() - s.avail_out);
    } while (r == Z_OK);
    v.streamKlaar = r == Z_STREAM_END;
    // total_in stops at the stream's end, so bytes after the trailer are not counted.
    v.ingelezen = s.total_in;
    v.bereikbaar = lengte;
    inflateEnd(&s);
}

bool Pakket::LeesDoel(std::vector<unsigned char>& inhoud) const {
    std::error_code fout;
    const auto lengte = fs::file_size(doel_, fout);
    // If the engine wrote no output, the size lookup fails and the read reports false.
    std::FILE* f = fout ? nullptr : std::fopen(doel_.c_str(), "rb");
    if (!f) {
        return false;
    }
    inhoud.resize(lengte);
    // A short read also gives false.
    const bool gelezen = std::fread(inhoud.data(), 1, inhoud.size(), f) == inhoud.size();
    std::fclose(f);
    return gelezen;
}

int Pakket::TijdelijkeBestanden() const {
    int aantal = 0;
    std::error_code fout;
    for (const auto& ingang : fs::directory_iterator(map_, fout)) {
        // Each entry whose name contains the marker adds one, since the bool converts to 0 or 1.
        // An unreadable folder yields 0.
        aantal +=
            ingang.path().filename().string().find(".zegelaar-tijdelijk") != std::string::npos;
    }
    return aantal;
}

}  // namespace zegelaar::fuzz
