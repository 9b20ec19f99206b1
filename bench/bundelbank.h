// The batch benchmark: many generated audit files packed, checked and unpacked by the console
// program with -j 1 and with -j N, in turns, each run a fresh process.
#pragma once

namespace zegelaar::bank {

// `zegelaarbench --bundel [-n AANTAL] [-g GROOTTE] [-r RONDES] [-j N] [-m MAP] [-p PROGRAMMA]`;
// prints a table in Markdown and returns the exit status.
int Bundelbank(int argc, char** argv);

}  // namespace zegelaar::bank
