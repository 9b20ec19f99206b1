# The version, and every way to ask for help: all on standard output with status 0.
. "$HULP"
z --version
z --help
z -h | head -n 3
z help | head -n 3
z help uitpakken
z inpakken --help
z info -h
z controleer boek.pbl.xfc --help
