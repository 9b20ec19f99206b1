# Files that are not what the command needs are named as such: a later piece, a whole packed
# file under a first-piece name, an XML file, a set with a piece missing.
. "$HULP"
ruis boek.xaf 2800005
zegelaar inpakken boek.xaf --ja >/dev/null
cp boek.pbl.xfc heel.pbl.xf0
cp boek.xaf xml.xfc
mkdir zonder && cp boek.pbl.xf0 boek.pbl.xf2 zonder/
z controleer boek.pbl.xf1
z uitpakken boek.pbl.xf1
z controleer heel.pbl.xf0
z uitpakken heel.pbl.xf0
z controleer xml.xfc
z uitpakken xml.xfc
z controleer zonder/boek.pbl.xf0
z uitpakken zonder/boek.pbl.xf0
ls zonder
