// Every result code the engines return, each with its meaning, and the Dutch words for each
// number that the console's help and exit statuses show. 0 is success; every other code has
// shown its message before it is returned.
#pragma once

#include <array>

namespace zegelaar {

// Results of packing and cutting.
enum Inpakresultaat : int {
    inpakGelukt = 0,               // packed; cut or not
    inpakStukNietGemaakt = 16,     // a diskette piece can't be created, or an old one removed
    inpakBronNietOpen = 17,        // source can't be opened for reading, or can't be read on
    inpakDoelNietOpen = 19,        // target can't be opened, or is the source itself
    inpakGeenBuffers = 101,        // input or output buffer can't be allocated
    inpakGeenKopieerbuffer = 102,  // copy buffer for cutting can't be allocated
    inpakInitFout = 201,           // the compressor can't be set up
    inpakSchrijfFout = 202,        // a block or a piece can't be written whole
    inpakKopSchrijfFout = 203,     // the final header, or the file's end, can't be written
    inpakCompressieFout = 205,     // deflate reported an error
    inpakBronVeranderd = 206,      // the source changed while it was read; nothing is left
    inpakNietGeplaatst = 207,      // the packed file or a piece can't take its final name
};

// Results of unpacking.
enum Uitpakresultaat : int {
    uitpakGelukt = 0,                // unpacked; the user closed the progress window
    uitpakBronNietOpen = 17,         // the source, or a further piece that exists, can't be opened
    uitpakNietVervangen = 18,        // the target exists and the user did not agree to replace it
    uitpakDoelNietGemaakt = 19,      // the target can't be created, or is the source itself
    uitpakGeenBuffers = 101,         // the two buffers can't be allocated
    uitpakInitFout = 201,            // the inflate stream can't be set up
    uitpakSchrijfFout = 203,         // a full output buffer can't be written
    uitpakLaatsteSchrijfFout = 204,  // the last output, or the file's end, can't be written
    uitpakDecompressieFout = 205,    // damaged, cut short, or asking for a dictionary
    uitpakNietGeplaatst = 207,       // the audit file can't take its final name
    uitpakKopGeweigerd = 999,        // the header test refused the file
};

// One result number and what it tells a user, whichever engine returned it.
struct Resultaatbetekenis {
    int code;
    const char* betekenis;
};

// Each number other than success once, in rising order.
inline constexpr std::array<Resultaatbetekenis, 14> resultaatbetekenissen{{
    {inpakStukNietGemaakt, "een diskettestuk kan niet gemaakt worden"},
    {inpakBronNietOpen, "bronbestand of diskettestuk kan niet geopend of gelezen worden"},
    {uitpakNietVervangen, "bestaand doel niet vervangen"},
    {inpakDoelNietOpen, "doelbestand kan niet geopend of gemaakt worden"},
    {inpakGeenBuffers, "onvoldoende geheugen voor de buffers"},
    {inpakGeenKopieerbuffer, "onvoldoende geheugen voor de kopieerbuffer"},
    {inpakInitFout, "zlib kan niet beginnen"},
    {inpakSchrijfFout, "fout bij schrijven (ingepakt bestand of stuk)"},
    {inpakKopSchrijfFout, "fout bij schrijven (kop, of een vol blok bij uitpakken)"},
    {uitpakLaatsteSchrijfFout, "fout bij schrijven (laatste blok bij uitpakken)"},
    {inpakCompressieFout, "fout bij (de)compressie: beschadigd, afgekapt of onvolledige reeks"},
    {inpakBronVeranderd, "de bron veranderde tijdens het inpakken"},
    {inpakNietGeplaatst, "het afgemaakte bestand kan zijn naam niet krijgen"},
    {uitpakKopGeweigerd,
     "de kop wordt geweigerd (ingepakt voor verzending, andere soort of beschadigd)"},
}};

}  // namespace zegelaar
