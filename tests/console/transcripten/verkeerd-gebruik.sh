# Wrong usage: status 2, one reason on standard error with the pointer to --help, nothing on
# standard output but the status.
. "$HULP"
z
z inpakken
z pak a.xaf
z inpakken a.xaf b c
z inpakken a.xaf --x
z inpakken a.xaf --ja --nee
z uitpakken a.xfc --verzending
z info a.xfc --ja
z info a.xfc -q
z help pak
z help inpakken uitpakken
z inpakken a.xaf -
z uitpakken - uit.xaf
z info -
z controleer a.xfc - b.xfc
