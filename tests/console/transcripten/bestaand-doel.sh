# An existing target is replaced only after yes; without a terminal the answer is no.
. "$HULP"
auditfile boek.xaf 5000
printf '\011' >boek.pbl.xfc
z inpakken boek.xaf
z inpakken boek.xaf --nee
wc -c <boek.pbl.xfc
z inpakken boek.xaf --ja
wc -c <boek.pbl.xfc
