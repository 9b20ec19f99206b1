// Running the stream check and the content check side by side.
#include "inhoudscontroleren.h"

#include <thread>

#include "bestandstoegang.h"
#include "bufferrij.h"
#include "bytebronnen.h"

namespace zegelaar {

namespace {

// Enough buffers to keep both threads busy; small enough to keep memory flat.
constexpr std::size_t rijVakken = 4;
constexpr std::size_t rijVakGrootte = 512 * 1024;

constexpr const char* meldingGeenParser = "De XML-lezer kan niet gestart worden.";

// A report whose one finding says the parser could not be started.
Inhoudsverslag ZonderParser() {
    Inhoudsverslag v;
    v.bevindingen.push_back({Bevinding::Ernst::fout, meldingGeenParser});
    return v;
}

}  // namespace

// Without a parser, the stream is still checked, on this thread alone.
Volledigverslag ControleerIngepaktMetInhoud(const std::string& pad, Voortgangsvenster* voortgang) {
    Volledigverslag verslag;
    const std::unique_ptr<XmlParser> parser = MaakXmlParser();
    if (!parser) {
        verslag.stroom = ControleerIngepakt(pad, voortgang);
        verslag.inhoud = ZonderParser();
        return verslag;
    }
    // Four buffers of 512 KiB each, so the queue holds at most 2 MiB of inflated data.
    Bufferrij rij(rijVakken, rijVakGrootte);
    // The stream check hands each piece of inflated output to the queue; Sluit then marks the end,
    // so the parser sees the end of input.
    std::thread inflater([&] {
        verslag.stroom = ControleerIngepakt(
            pad, voortgang, [&](std::span<const unsigned char> data) { rij.Geef(data); });
        rij.Sluit();
    });
    verslag.inhoud = ControleerInhoud(rij, *parser);
    rij.Stop();
    inflater.join();
    return verslag;
}

Inhoudsverslag ControleerAuditfile(const std::string& pad) {
    const std::unique_ptr<XmlParser> parser = MaakXmlParser();
    if (!parser) {
        return ZonderParser();
    }
    // An audit file on disk is read directly, with no stream check.
    Bestand bestand = OpenOmTeLezen(pad);
    if (!bestand) {
        Inhoudsverslag v;
        v.bevindingen.push_back(
            {Bevinding::Ernst::fout, "Het bestand kan niet geopend worden om te lezen."});
        return v;
    }
    Bestandsbron bron(std::move(bestand));
    return ControleerInhoud(bron, *parser);
}

}  // namespace zegelaar
