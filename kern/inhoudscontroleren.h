// The full content check of a file as the user names it: an audit file itself, or a packed
// file (or first piece) whose stream is checked and read in the same pass.
#pragma once

#include <cstdint>
#include <string>

#include "controleren.h"
#include "inhoudscontrole.h"

namespace zegelaar {

struct Volledigverslag {
    Controleverslag stroom;
    Inhoudsverslag inhoud;
};

// The stream is inflated on a second thread and handed to the parser through a small queue;
// `voortgang`, when given, is opened, shown and closed on that thread only.
Volledigverslag ControleerIngepaktMetInhoud(const std::string& pad,
                                            Voortgangsvenster* voortgang = nullptr);

// The content check of an audit file on disk.
Inhoudsverslag ControleerAuditfile(const std::string& pad);

}  // namespace zegelaar
