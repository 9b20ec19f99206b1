// What the console shows of an audit file's content: the "Inhoud" block of `info`, `info` on an
// audit file itself, and `controleer` with the content check or JSON.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "inhoudscontrole.h"
#include "opdrachten.h"

namespace zegelaar::console {

// The summary under the header fields of `info`.
void DrukInhoud(std::FILE* uit, const Inhoudsoverzicht& overzicht);

// `info` on an audit file itself: its summary and the verdict that it is one. Nothing when
// its content is no audit file after all: then it is judged as any other file.
std::optional<int> InfoAuditfile(const std::string& pad, const Opdracht& opdracht,
                                 const Omgeving& omgeving);

// `info --json` on any file but a readable audit file: one JSON object on one line.
int InfoJson(const std::string& pad, const Omgeving& omgeving);

// `controleer` with --inhoud or --json: the stream's check and, with --inhoud, the content's,
// in one pass.
int ControleerUitgebreid(const std::string& pad, const Opdracht& opdracht,
                         const Omgeving& omgeving);

// The company, the year and the format, and the counts when they were made.
std::string Samenvatting(const Inhoudsverslag& verslag, bool metTelling);

}  // namespace zegelaar::console
