# Several files side by side with -j: the output is the same for every N, released per file in
# the order of the arguments, the packed bytes are those of -j 1, the status is that of the
# first failure in argument order, and two files with the same target never run at once.
. "$HULP"
auditfile a.xaf 3000000
auditfile b.xaf 4000
auditfile c.xaf 200000
mkdir een vier
zegelaar inpakken a.xaf weg.xaf b.xaf c.xaf een -j 1 >een.uit 2>een.fouten
echo "afsluitcode bij -j 1: $?"
zegelaar inpakken a.xaf weg.xaf b.xaf c.xaf vier -j 4 >vier.uit 2>vier.fouten
echo "afsluitcode bij -j 4: $?"
cat een.uit een.fouten
sed 's/vier/een/g' vier.uit | diff een.uit - && echo "standaarduitvoer gelijk"
diff een.fouten vier.fouten && echo "standaardfout gelijk"
# The same bytes but for the times and the random word, which vastekop fixes.
for f in a b c; do
    vastekop een/$f.pbl.xfc
    vastekop vier/$f.pbl.xfc
    cmp een/$f.pbl.xfc vier/$f.pbl.xfc && echo "$f.pbl.xfc gelijk"
done
z controleer een/a.pbl.xfc geen.xfc een/b.pbl.xfc -j 3
z controleer een/a.pbl.xfc een/b.pbl.xfc een/c.pbl.xfc -j 0
z uitpakken een/a.pbl.xfc een/b.pbl.xfc -j 2
z info een/a.pbl.xfc b.xaf een/b.pbl.xfc -j 2
# a.pbl.xaf is packed to a.pbl.xfc as well: it waits for a.xaf and then finds its target there.
cp a.xaf a.pbl.xaf
z inpakken a.xaf a.pbl.xaf -j 2 --nee
