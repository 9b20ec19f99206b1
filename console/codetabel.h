// The console window's output code page while the program runs: UTF-8, as its narrow strings
// are on Windows, so names outside the old code pages print right.
#pragma once

namespace zegelaar::console {

// Switches the console's output code page to UTF-8 and back to the one it had when it goes out
// of scope. Does nothing where there is no console window (Linux, redirected output).
class Utf8Uitvoer {
  public:
    Utf8Uitvoer();
    ~Utf8Uitvoer();
    Utf8Uitvoer(const Utf8Uitvoer&) = delete;
    Utf8Uitvoer& operator=(const Utf8Uitvoer&) = delete;
};

// Puts back the code page that Utf8Uitvoer replaced, for an interruption that ends the program
// without running destructors. Safe on the console's control handler thread.
void HerstelCodetabel();

}  // namespace zegelaar::console
