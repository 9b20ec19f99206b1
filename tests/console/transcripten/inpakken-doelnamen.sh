# The target is named as the pack page names it: proposed with or without .pbl, a named
# target given the .pbl rule, the case of the source kept. The source stays as it was.
. "$HULP"
auditfile boek.xaf 20000
auditfile BOEK.XAF 20000
cp boek.xaf origineel
voorverzending() { python3 -c "import sys; print(sys.argv[1], open(sys.argv[1],'rb').read()[13])" "$1"; }
z inpakken boek.xaf && voorverzending boek.pbl.xfc
z inpakken boek.xaf --verzending && voorverzending boek.xfc
z inpakken --verzending boek.xaf kopie.pbl.xfc && voorverzending kopie.xfc
z inpakken boek.xaf kopie.xfc && voorverzending kopie.pbl.xfc
z inpakken BOEK.XAF && voorverzending BOEK.pbl.xfc
z inpakken -q boek.xaf stil.xfc && voorverzending stil.pbl.xfc
cmp boek.xaf origineel && echo "bron ongewijzigd"
