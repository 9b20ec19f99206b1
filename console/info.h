// "info": what a packed file's header says, in readable Dutch.
#pragma once

#include <string>

#include "omgeving.h"
#include "opdrachtregel.h"

namespace zegelaar::console {

// Prints the header's fields and the verdict on the file; the exit status says whether the
// file is a packed file in order.
int Info(const std::string& pad, const Opdracht& opdracht, const Omgeving& omgeving);

}  // namespace zegelaar::console
