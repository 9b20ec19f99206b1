# A file packed for sending is refused with the system's own text, then the plain truth.
. "$HULP"
auditfile boek.xaf 3000
zegelaar inpakken boek.xaf --verzending >/dev/null
z uitpakken boek.xfc terug.xaf --ja
test -e terug.xaf || echo "geen terug.xaf"
