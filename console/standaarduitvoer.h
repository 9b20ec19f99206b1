// Standard output as part of the result: a line that could not be written is a failure.
#pragma once

namespace zegelaar::console {

// Call first: a closed standard output is noted, and its descriptor is taken by a device that
// refuses every write, so that no file opened later lands on it and catches the output.
void BewaakStandaarduitvoer();

// Call last, with the command's exit status: when standard output could not take everything,
// says so on standard error and gives 1 (unless the command had failed already).
int SluitStandaarduitvoer(int status);

}  // namespace zegelaar::console
