// The measured operations. The plain loops use zlib as simply as a program can: two blocks,
// read, deflate or inflate, write whole blocks; the engines must come close to them.
#include "metingen.h"

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>

#ifdef ZEGELAAR_ISAL
#include <isa-l/igzip_lib.h>
#endif

#include <expat.h>

#include "auditfilesoort.h"
#include "blok.h"
#include "bytebronnen.h"
#include "controleren.h"
#include "inhoudscontroleren.h"
#include "inhoudsoverzicht.h"
#include "inpakken.h"
#include "stilledialoog.h"
#include "uitpakken.h"

namespace zegelaar::bank {

namespace {

using Klok = std::chrono::steady_clock;

// Deleter for `Bestand`; std::unique_ptr skips the deleter for a null pointer, so a failed fopen
// is never passed to fclose, and every early return below closes whatever did open.
struct SluitBestand {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Bestand = std::unique_ptr<std::FILE, SluitBestand>;

std::string Pad(const std::string& map, const std::string& naam) {
    return map + "/" + naam;
}

// A missing or unreadable file reads as 0 bytes, so a failed target shows as output 0 instead of
// an error.
std::uint64_t Grootte(const std::string& pad) {
    std::error_code fout;
    const auto n = std::filesystem::file_size(pad, fout);
    return fout ? 0 : n;
}

// Writes whatever the output buffer holds and puts the window back over it.
bool Leeg(std::FILE* doel, unsigned char* buffer, z_stream& s) {
    // The bytes produced since the last reset are the block minus the room left: with avail_out at
    // 0 the whole block is written, and with 300 bytes of room left at stream end it writes
    // blokGrootte - 300.
    const std::size_t n = blokGrootte - s.avail_out;
    if (std::fwrite(buffer, 1, n, doel) != n) {
        return false;
    }
    s.next_out = buffer;
    s.avail_out = static_cast<uInt>(blokGrootte);
    return true;
}

bool ZlibInpakken(const std::string& bron, const std::string& doel, int niveau) {
    Bestand in(std::fopen(bron.c_str(), "rb"));
    Bestand uit(std::fopen(doel.c_str(), "wb"));
    auto invoer = std::make_unique<unsigned char[]>(blokGrootte);
    auto uitvoer = std::make_unique<unsigned char[]>(blokGrootte);
    z_stream s{};
    // Short-circuit order means deflateInit2 runs only once both files are open, so no path
    // returns with a stream that still needs deflateEnd.
    if (!in || !uit || deflateInit2(&s, niveau, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    s.next_out = uitvoer.get();
    s.avail_out = static_cast<uInt>(blokGrootte);
    int r = Z_OK;
    bool einde = false;
    while (r != Z_STREAM_END) {
        // Input is refilled only when used up; a read shorter than a block marks the last chunk,
        // after which every call is Z_FINISH. An empty source gives a 0-byte read and at once
        // finishes an empty stream.
        if (s.avail_in == 0 && !einde) {
            s.avail_in = static_cast<uInt>(std::fread(invoer.get(), 1, blokGrootte, in.get()));
            s.next_in = invoer.get();
            einde = s.avail_in < blokGrootte;
        }
        r = deflate(&s, einde ? Z_FINISH : Z_NO_FLUSH);
        // Output is flushed when the block is full and once more at stream end, so the last
        // partial block is written too.
        if ((s.avail_out == 0 || r == Z_STREAM_END) && !Leeg(uit.get(), uitvoer.get(), s)) {
            r = Z_ERRNO;
        }
        // Any other result, including Z_ERRNO from a failed write, ends the loop and the function
        // returns false.
        if (r != Z_OK && r != Z_STREAM_END) {
            break;
        }
    }
    deflateEnd(&s);
    return r == Z_STREAM_END;
}

bool ZlibUitpakken(const std::string& bron, const std::string& doel) {
    Bestand in(std::fopen(bron.c_str(), "rb"));
    Bestand uit(std::fopen(doel.c_str(), "wb"));
    auto invoer = std::make_unique<unsigned char[]>(blokGrootte);
    auto uitvoer = std::make_unique<unsigned char[]>(blokGrootte);
    z_stream s{};
    if (!in || !uit || inflateInit(&s) != Z_OK) {
        return false;
    }
    s.next_out = uitvoer.get();
    s.avail_out = static_cast<uInt>(blokGrootte);
    int r = Z_OK;
    // At end of file fread gives 0 bytes; on a truncated stream inflate can then make no progress
    // and returns Z_BUF_ERROR, which ends the loop with false. Bytes after the stream end are
    // never read.
    while (r == Z_OK) {
        if (s.avail_in == 0) {
            s.avail_in = static_cast<uInt>(std::fread(invoer.get(), 1, blokGrootte, in.get()));
            s.next_in = invoer.get();
        }
        r = inflate(&s, Z_NO_FLUSH);
        if ((s.avail_out == 0 || r == Z_STREAM_END) && !Leeg(uit.get(), uitvoer.get(), s)) {
            r = Z_ERRNO;
        }
    }
    inflateEnd(&s);
    return r == Z_STREAM_END;
}

#ifdef ZEGELAAR_ISAL
// The same loop with ISA-L's inflate. With `schrijfdraad` a second thread writes each full
// output block while the next one is inflated into the other of two output buffers.
bool IsalUitpakken(const std::string& bron, const std::string& doel, bool schrijfdraad) {
    Bestand in(std::fopen(bron.c_str(), "rb"));
    Bestand uit(std::fopen(doel.c_str(), "wb"));
    auto invoer = std::make_unique<unsigned char[]>(blokGrootte);
    // The second output buffer exists only with the write thread; without it `huidig` stays 0.
    std::unique_ptr<unsigned char[]> uitvoer[2] = {
        std::make_unique<unsigned char[]>(blokGrootte),
        schrijfdraad ? std::make_unique<unsigned char[]>(blokGrootte) : nullptr};
    auto staat = std::make_unique<inflate_state>();
    if (!in || !uit) {
        return false;
    }
    isal_inflate_init(staat.get());
    // Expects the zlib header and Adler-32 trailer, matching the .zz files ZlibInpakken writes.
    staat->crc_flag = ISAL_ZLIB;
    std::future<bool> geschreven;  // the write of the other buffer, when one is under way
    const auto schrijf = [&](const unsigned char* buffer, std::size_t n) {
        if (!schrijfdraad) {
            return std::fwrite(buffer, 1, n, uit.get()) == n;
        }
        // Waits for the write already under way before starting the next, so at most one write is
        // in flight and it never touches the buffer being filled. It reports the previous write's
        // result; the latest one is collected after the loop.
        const bool vorige = !geschreven.valid() || geschreven.get();
        geschreven = std::async(std::launch::async, [&, buffer, n] {
            return std::fwrite(buffer, 1, n, uit.get()) == n;
        });
        return vorige;
    };
    int huidig = 0;
    staat->next_out = uitvoer[huidig].get();
    staat->avail_out = static_cast<std::uint32_t>(blokGrootte);
    bool goed = true;
    for (;;) {
        if (staat->avail_in == 0) {
            staat->avail_in =
                static_cast<std::uint32_t>(std::fread(invoer.get(), 1, blokGrootte, in.get()));
            staat->next_in = invoer.get();
        }
        // Input count before the call, so the stop test below can tell that end of file brought
        // nothing new.
        const std::uint32_t voor = staat->avail_in;
        goed = isal_inflate(staat.get()) == ISAL_DECOMP_OK;
        const bool klaar = staat->block_state == ISAL_BLOCK_FINISH;
        if (goed && (staat->avail_out == 0 || klaar)) {
            goed = schrijf(uitvoer[huidig].get(), blokGrootte - staat->avail_out);
            // Alternates 0 and 1 with the write thread, so the block just handed off is not
            // overwritten.
            huidig = schrijfdraad ? 1 - huidig : 0;
            staat->next_out = uitvoer[huidig].get();
            staat->avail_out = static_cast<std::uint32_t>(blokGrootte);
        }
        // Stops on an error, at the final block, or when end of file came without input being
        // consumed; a truncated stream then fails the block_state check at the end.
        if (!goed || klaar || (voor == 0 && staat->avail_in == 0)) {
            break;
        }
    }
    // Waits for the last write on every path, failure included, before the buffers and the file go
    // out of scope.
    const bool laatste = !geschreven.valid() || geschreven.get();
    return goed && laatste && staat->block_state == ISAL_BLOCK_FINISH;
}
#endif

// expat alone over the unpacked file, with no handlers and its own buffers: the speed the
// content check is held against.
bool ExpatAlleen(const std::string& bron) {
    Bestand in(std::fopen(bron.c_str(), "rb"));
    // Namespace processing on, with '\x01' as separator, as the content check's parser might be
    // set up; no handlers are set.
    XML_Parser parser = XML_ParserCreateNS(nullptr, '\x01');
    bool goed = in && parser;
    for (bool laatste = false; goed && !laatste;) {
        constexpr int stuk = 256 * 1024;
        // Reads straight into expat's own buffer, so no copy is made; a 0-byte read is passed as
        // the final call.
        void* buffer = XML_GetBuffer(parser, stuk);
        const std::size_t n = buffer ? std::fread(buffer, 1, stuk, in.get()) : 0;
        laatste = n == 0;
        goed = buffer && XML_ParseBuffer(parser, static_cast<int>(n), laatste) == XML_STATUS_OK;
    }
    if (parser) {
        XML_ParserFree(parser);
    }
    return goed;
}

// The summary of a packed file as `info` reads it; the bytes it inflated for that as output.
bool Overzicht(const std::string& ingepakt, std::uint64_t& uitgepakt) {
    // Success needs a company name in the summary; `uitgepakt` is set whether or not that was
    // found.
    Ingepaktbron bron(ingepakt, overzichtGrens);
    const std::unique_ptr<XmlParser> parser = MaakXmlParser();
    const bool gelezen =
        bron.Geopend() && parser && LeesOverzicht(bron, *parser).bedrijfsnaam.has_value();
    uitgepakt = bron.Uitgepakt();
    return gelezen;
}

}  // namespace

long PiekgeheugenKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return 0;
    }
    char regel[256];
    long kib = 0;
    while (std::fgets(regel, sizeof regel, status)) {
        // sscanf matches only the VmHWM line; when it is absent `kib` stays 0.
        if (std::sscanf(regel, "VmHWM: %ld kB", &kib) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kib;
}

Meetuitkomst Meet(const std::string& soort, const std::string& map, int niveau, unsigned draden) {
    const std::string bron = Pad(map, "bron.xaf");
    // The packed name holds level and thread count, so kern-uitpakken and the checks read the file
    // of an earlier kern-inpakken with the same `niveau` and `draden`; the .zz name holds only the
    // level.
    const std::string kern =
        Pad(map, "kern-" + std::to_string(niveau) + "-j" + std::to_string(draden) + ".xfc");
    const std::string zlib = Pad(map, "zlib-" + std::to_string(niveau) + ".zz");
    std::string doel;
    // Every target starts from nothing, so that no run pays for truncating an earlier one.
    const auto begin = [&](const std::string& pad) {
        doel = pad;
        std::remove(pad.c_str());
        return Klok::now();
    };

    Meetuitkomst uitkomst;
    // Every message the dialog receives fails the run at the end; the early-return branches skip
    // that check.
    test::StilleDialoog dialoog(false);
    Klok::time_point start;
    if (soort == "kern-inpakken") {
        start = begin(kern);
        uitkomst.gelukt = InpakkenBestand(dialoog, bron, kern, niveau == 9, XmlFinancieel.kenmerk,
                                          XmlFinancieel.stukPatroon, draden) == inpakGelukt;
    } else if (soort == "kern-uitpakken") {
        start = begin(Pad(map, "kern-terug.xaf"));
        uitkomst.gelukt =
            UitpakkenBestand(dialoog, kern, doel, XmlFinancieel.kenmerk, "") == uitpakGelukt;
    } else if (soort == "expat-alleen") {
        start = Klok::now();
        uitkomst.gelukt = ExpatAlleen(bron);
    } else if (soort == "kern-inhoud") {
        start = Klok::now();
        const Volledigverslag v = ControleerIngepaktMetInhoud(kern);
        uitkomst.gelukt = v.stroom.Heel() && !v.inhoud.HeeftFout() && v.inhoud.regels > 0;
        uitkomst.seconden = std::chrono::duration<double>(Klok::now() - start).count();
        uitkomst.uitvoer = v.inhoud.regels;
        return uitkomst;
    } else if (soort == "kern-overzicht") {
        start = Klok::now();
        uitkomst.gelukt = Overzicht(kern, uitkomst.uitvoer);
        uitkomst.seconden = std::chrono::duration<double>(Klok::now() - start).count();
        return uitkomst;
    } else if (soort == "kern-controleren") {
        start = Klok::now();
        uitkomst.gelukt = ControleerIngepakt(kern).Heel();
        uitkomst.seconden = std::chrono::duration<double>(Klok::now() - start).count();
        // Checking writes nothing, so its output is 0.
        uitkomst.uitvoer = 0;
        return uitkomst;
#ifdef ZEGELAAR_ISAL
    } else if (soort == "isal-uitpakken" || soort == "isal-uitpakken-draad") {
        start = begin(Pad(map, "isal-terug.xaf"));
        uitkomst.gelukt = IsalUitpakken(zlib, doel, soort == "isal-uitpakken-draad");
#endif
    } else if (soort == "zlib-inpakken") {
        start = begin(zlib);
        uitkomst.gelukt = ZlibInpakken(bron, zlib, niveau);
    } else if (soort == "zlib-uitpakken") {
        start = begin(Pad(map, "zlib-terug.xaf"));
        uitkomst.gelukt = ZlibUitpakken(zlib, doel);
    } else if (soort == "leeg") {
        start = Klok::now();
        uitkomst.gelukt = true;
    } else {
        // Unknown operations, the ISA-L ones too in a build without ISA-L, return unsuccessful
        // with 0 seconds.
        return uitkomst;
    }
    uitkomst.seconden = std::chrono::duration<double>(Klok::now() - start).count();
    uitkomst.gelukt = uitkomst.gelukt && dialoog.meldingen == 0;
    // Operations that write nothing leave `doel` empty and report 0 bytes.
    uitkomst.uitvoer = doel.empty() ? 0 : Grootte(doel);
    return uitkomst;
}

std::uint64_t LeesGrootte(const std::string& tekst) {
    char* eind = nullptr;
    // Decimal only; `eind` points past the digits, so "10M" leaves rest "M".
    const unsigned long long n = std::strtoull(tekst.c_str(), &eind, 10);
    const std::string rest(eind);
    const int schuif = rest == "k" ? 10 : rest == "M" ? 20 : rest == "G" ? 30 : 0;
    // "10M" gives 10 << 20 = 10485760, "512" gives 512, while "10m", "5x" and "" give 0; the
    // suffix is case-sensitive.
    return rest.empty() || schuif ? n << schuif : 0;
}

}  // namespace zegelaar::bank
