// The Dutch messages that more than one engine or action shows, and filling the one %s of a
// message with a path of any length.
#pragma once

#include <string>
#include <string_view>

namespace zegelaar {

inline constexpr const char* meldingBronNietOpen =
    "Bronbestand kan niet geopend worden om te lezen.";
inline constexpr const char* meldingGeenBuffers = "Onvoldoende geheugen voor tijdelijke buffers";
// Unpacking and checking: a piece of the set that exists but can't be opened, and an inflater
// that can't be set up.
inline constexpr const char* meldingStukNietOpen = "Diskettebestand\n%s\nkan niet geopend worden.";
inline constexpr const char* meldingInflateInitFout = "Interne fout:\nfout bij inflateInit()";
inline constexpr const char* meldingSchrijfFout = "Fout bij schrijven";
inline constexpr const char* vraagVervangen =
    "Het bestand\n%s\nbestaat al.\n\nMoet dit vervangen worden?";
inline constexpr const char* meldingAfgebroken = "Verwerking afgebroken";
// A finished file that can't take its final name: the folder is gone, or the name is held.
inline constexpr const char* meldingNietGeplaatst =
    "Fout bij schrijven\n\nHet bestand\n%s\nkan niet onder deze naam opgeslagen worden.";

inline std::string VulIn(std::string_view sjabloon, const std::string& waarde) {
    const std::size_t plek = sjabloon.find("%s");
    if (plek == std::string_view::npos) {
        return std::string(sjabloon);
    }
    std::string tekst(sjabloon.substr(0, plek));
    tekst += waarde;
    tekst += sjabloon.substr(plek + 2);
    return tekst;
}

}  // namespace zegelaar
