// What the two pages share: their browse flags, their browse dialogs' filter lists,
// the icon of their browse buttons and their enabling rule.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "auditfilesoort.h"
#include "platform/dialog.h"

// The flags of both browse dialogs on both pages.
inline constexpr DWORD bladerVlaggen = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                                       OFN_FILEMUSTEXIST | OFN_NOREADONLYRETURN;

// A page's source-browse filter list, from each kind's `deel` of the table: the leading entry
// `alleNaam` with every listed kind, then the kinds' own entries.
std::string Bronfilter(std::string_view alleNaam,
                       zegelaar::Filterdeel zegelaar::Auditfilesoort::*deel);

// The target browse's filter list for `soort`: one entry, the kind's `naam` with the pattern of
// its `extensie`; empty for no kind or an empty name.
std::string Doelfilter(const zegelaar::Auditfilesoort* soort,
                       std::string_view zegelaar::Auditfilesoort::*naam,
                       std::string_view zegelaar::Auditfilesoort::*extensie);

// Gives both browse buttons of a page the browse icon instead of their text.
void ZetBladerIconen(CDialog& pagina);

// True when the source text names a file that opens for reading.
bool IsBronBruikbaar(const std::string& bron);

// Enables or disables the controls in the given order; the kind label (1006) is shown or hidden
// instead.
void ZetBruikbaar(CDialog& pagina, std::initializer_list<int> controls, bool bruikbaar);
