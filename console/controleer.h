// "controleer": a packed file or piece set inflated in full, with nothing written.
#pragma once

#include <string>

#include "omgeving.h"
#include "opdrachtregel.h"

namespace zegelaar::console {

// Reports the file intact with its figures, or each fault it has; the exit status says which.
int Controleer(const std::string& pad, const Opdracht& opdracht, const Omgeving& omgeving);

}  // namespace zegelaar::console
