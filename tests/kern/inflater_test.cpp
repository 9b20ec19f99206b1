// Both inflaters over one table of streams: whole ones, and each fault that zlib reports,
// given whole and in small windows. Unpacking and checking turn every fault into
// "Fout bij decompressie", so an inflater that let one pass would unpack a damaged file.
#include "inflaterrit.h"
#include "maakinflater.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <functional>

#include "werkmap.h"

namespace zegelaar {
namespace {

using test::Bytes;

const Bytes data = test::Tekstgegevens(300000);
const Bytes woordenboek = test::Tekstgegevens(2000, 7);

// A zlib stream of `invoer` (or, with negative window bits, raw deflate data).
Bytes Deflate(const Bytes& invoer, int vensterBits = 15, int niveau = 8,
              const Bytes* wb = nullptr) {
    z_stream s{};
    EXPECT_EQ(deflateInit2(&s, niveau, Z_DEFLATED, vensterBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    if (wb != nullptr) {
        deflateSetDictionary(&s, wb->data(), static_cast<uInt>(wb->size()));
    }
    Bytes uit(deflateBound(&s, static_cast<uLong>(invoer.size())) + 16);
    s.next_in = const_cast<Bytef*>(invoer.data());
    s.avail_in = static_cast<uInt>(invoer.size());
    s.next_out = uit.data();
    s.avail_out = static_cast<uInt>(uit.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    uit.resize(s.total_out);
    deflateEnd(&s);
    return uit;
}

// Raw deflate data that refers back into a dictionary, wrapped as a zlib stream that does
// not ask for one: its first match lies before the start of the output.
Bytes VerwijstVoorHetBegin() {
    Bytes stroom{0x78, 0x9C};
    const Bytes rauw = Deflate(data, -15, 8, &woordenboek);
    stroom.insert(stroom.end(), rauw.begin(), rauw.end());
    const uLong a = adler32(adler32(0, nullptr, 0), data.data(), static_cast<uInt>(data.size()));
    for (int schuif = 24; schuif >= 0; schuif -= 8) {
        stroom.push_back(static_cast<unsigned char>(a >> schuif));
    }
    return stroom;
}

// Two header bytes with valid check bits around `cmf`.
Bytes Kop(unsigned char cmf) {
    unsigned char flg = 0;
    while ((cmf * 256u + flg) % 31 != 0) {
        ++flg;
    }
    Bytes stroom{cmf, flg};
    const Bytes rest = Deflate(data);
    stroom.insert(stroom.end(), rest.begin() + 2, rest.end());
    return stroom;
}

Bytes Met(Bytes b, const std::function<void(Bytes&)>& wijzig) {
    wijzig(b);
    return b;
}

enum class Verwacht {
    heel,           // the end, with all data
    afgekapt,       // busy or no progress with no input left: the stream did not end
    woordenboek,    // asks for a dictionary
    beschadigd,     // damaged, not the trailer
    controlegetal,  // the Adler-32 trailer's fault, after all data
    fout,           // damaged or the trailer's fault
};

struct Geval {
    const char* wat;
    Bytes stroom;
    Verwacht verwacht;
    std::size_t aanhangsel = 0;  // bytes behind the stream
};

const std::vector<Geval>& Gevallen() {
    static const std::vector<Geval> gevallen{
        {"heel", Deflate(data), Verwacht::heel},
        {"heel met aanhangsel",
         Met(Deflate(data),
             [](Bytes& b) {
                 b.insert(b.end(), {1, 2, 3, 4, 5, 6, 7, 8, 9});
             }),
         Verwacht::heel, 9},
        {"heel, leeg", Deflate({}), Verwacht::heel},
        {"heel, niveau 9", Deflate(data, 15, 9), Verwacht::heel},
        {"heel, ongecomprimeerd", Deflate(data, 15, 0), Verwacht::heel},
        {"heel, venster van 1 KiB", Deflate(data, 10), Verwacht::heel},
        {"controlegetal", Met(Deflate(data), [](Bytes& b) { b.back() ^= 1; }),
         Verwacht::controlegetal},
        {"byte in de stroom", Met(Deflate(data), [](Bytes& b) { b[b.size() / 2] ^= 0x10; }),
         Verwacht::fout},
        {"bloksoort 3", {0x78, 0x9C, 0x07, 0x00, 0x00, 0x00, 0x00}, Verwacht::beschadigd},
        {"opgeslagen blok, lengtes kloppen niet",
         {0x78, 0x01, 0x01, 0x05, 0x00, 0x00, 0x00, 'a', 'b', 'c', 'd', 'e'},
         Verwacht::beschadigd},
        {"verwijzing voor het begin", VerwijstVoorHetBegin(), Verwacht::beschadigd},
        {"woordenboek", Deflate(data, 15, 8, &woordenboek), Verwacht::woordenboek},
        {"afgekapt", Met(Deflate(data), [](Bytes& b) { b.resize(b.size() - 30); }),
         Verwacht::afgekapt},
        {"slot half", Met(Deflate(data), [](Bytes& b) { b.resize(b.size() - 2); }),
         Verwacht::afgekapt},
        {"alleen de zlib-kop", {0x78, 0xDA}, Verwacht::afgekapt},
        {"niets", {}, Verwacht::afgekapt},
        {"kop: controlebits", Met(Deflate(data), [](Bytes& b) { b[1] ^= 1; }),
         Verwacht::beschadigd},
        {"kop: geen deflate", Kop(0x77), Verwacht::beschadigd},
        {"kop: venster van 64 KiB", Kop(0x88), Verwacht::beschadigd},
    };
    return gevallen;
}

const char* Naam(Inflatersoort soort) {
    return soort == Inflatersoort::zlib ? "zlib" : "isal";
}

class InflaterTest : public ::testing::TestWithParam<Inflatersoort> {
  protected:
    void SetUp() override {
        if (!InflaterBeschikbaar(GetParam())) {
            GTEST_SKIP() << "this build has no ISA-L";
        }
    }
};

TEST_P(InflaterTest, ElkeStroomKrijgtHetOordeelVanZlib) {
    struct Vensters {
        std::size_t in, uit;
    };
    // Whole; small windows that split blocks and trailer everywhere; a first window of the
    // header alone; and input byte by byte, so that the header comes in pieces.
    const Vensters vensters[] = {{1 << 20, 1 << 20}, {7, 13}, {2, 64}, {1, 4096}};
    for (const Geval& g : Gevallen()) {
        for (const Vensters& w : vensters) {
            const std::unique_ptr<Inflater> inflater = MaakInflater(GetParam());
            ASSERT_NE(inflater, nullptr);
            const test::Inflaterrit u = test::Rijd(*inflater, g.stroom, w.in, w.uit);
            const std::string waar = std::string(g.wat) + ", vensters " + std::to_string(w.in) +
                                     "/" + std::to_string(w.uit) + ", uitslag " +
                                     std::to_string(static_cast<int>(u.r));
            const bool begin =
                u.uit.size() <= data.size() && std::equal(u.uit.begin(), u.uit.end(), data.begin());
            switch (g.verwacht) {
                case Verwacht::heel:
                    EXPECT_EQ(u.r, Inflateuitslag::einde) << waar;
                    EXPECT_TRUE(begin && u.uit.size() == (g.stroom.size() > 20 ? data.size() : 0))
                        << waar;
                    EXPECT_EQ(u.overgebleven, g.aanhangsel) << waar;
                    EXPECT_EQ(u.controlegetal, adler32(adler32(0, nullptr, 0), u.uit.data(),
                                                       static_cast<uInt>(u.uit.size())))
                        << waar;
                    break;
                case Verwacht::afgekapt:
                    EXPECT_TRUE(u.r == Inflateuitslag::bezig ||
                                u.r == Inflateuitslag::geenVoortgang)
                        << waar;
                    EXPECT_EQ(u.overgebleven, 0u) << waar;
                    EXPECT_TRUE(begin) << waar;
                    break;
                case Verwacht::woordenboek:
                    EXPECT_EQ(u.r, Inflateuitslag::woordenboek) << waar;
                    EXPECT_TRUE(u.uit.empty()) << waar;
                    break;
                case Verwacht::beschadigd:
                    EXPECT_EQ(u.r, Inflateuitslag::beschadigd) << waar;
                    break;
                case Verwacht::controlegetal:
                    EXPECT_EQ(u.r, Inflateuitslag::controlegetalFout) << waar;
                    EXPECT_EQ(u.uit, data) << waar;
                    break;
                case Verwacht::fout:
                    EXPECT_TRUE(u.r == Inflateuitslag::beschadigd ||
                                u.r == Inflateuitslag::controlegetalFout)
                        << waar;
                    break;
            }
        }
    }
}

TEST_P(InflaterTest, EenFoutOfEindeBlijft) {
    for (const Geval& g : Gevallen()) {
        if (g.verwacht == Verwacht::afgekapt || g.verwacht == Verwacht::woordenboek) {
            continue;
        }
        const std::unique_ptr<Inflater> inflater = MaakInflater(GetParam());
        const test::Inflaterrit eerst = test::Rijd(*inflater, g.stroom, 1 << 20, 1 << 20);
        const test::Inflaterrit daarna = test::Rijd(*inflater, data, 1 << 20, 1 << 20);
        EXPECT_EQ(daarna.r, eerst.r) << g.wat;
        EXPECT_TRUE(daarna.uit.empty()) << g.wat;
    }
}

INSTANTIATE_TEST_SUITE_P(BeideInflaters, InflaterTest,
                         ::testing::Values(Inflatersoort::zlib, Inflatersoort::isal),
                         [](const auto& info) { return Naam(info.param); });

TEST(Inflater, DeStandaardIsErEen) {
    EXPECT_TRUE(InflaterBeschikbaar(Inflatersoort::zlib));
    EXPECT_NE(MaakInflater(), nullptr);
    EXPECT_EQ(MaakInflater(Inflatersoort::isal) != nullptr,
              InflaterBeschikbaar(Inflatersoort::isal));
#ifdef ZEGELAAR_ISAL
    EXPECT_EQ(StandaardInflater(), Inflatersoort::isal);
#else
    EXPECT_EQ(StandaardInflater(), Inflatersoort::zlib);
#endif
}

}  // namespace

void PrintTo(Inflatersoort soort, std::ostream* uit) {
    *uit << Naam(soort);
}

}  // namespace zegelaar
