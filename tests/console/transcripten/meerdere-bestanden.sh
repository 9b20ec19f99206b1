# Several files at once: each runs on its own, a failure does not stop the others, one
# summary line, and the status of the first failure.
. "$HULP"
auditfile a.xaf 3000
auditfile b.xaf 4000
mkdir uit
z inpakken a.xaf weg.xaf b.xaf
z inpakken a.xaf b.xaf uit
ls uit
z controleer a.pbl.xfc uit/b.pbl.xfc -q
z uitpakken uit/a.pbl.xfc uit/b.pbl.xfc --ja
ls uit
vastekop a.pbl.xfc
z info a.pbl.xfc a.xaf
