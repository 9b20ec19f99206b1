# A packed file above one block is cut on yes; the set unpacks from its first piece, the
# packed file itself too, and both give the source back.
. "$HULP"
ruis boek.xaf 2800005
z inpakken boek.xaf --ja
ls boek.pbl.*
mv boek.xaf origineel
z uitpakken boek.pbl.xf0
cmp boek.pbl.xaf origineel && echo "reeks gelijk aan de bron"
z uitpakken boek.pbl.xfc terug.xaf
cmp terug.xaf origineel && echo "ingepakt bestand gelijk aan de bron"
