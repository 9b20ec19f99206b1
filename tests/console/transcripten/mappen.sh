# Folders among the sources: refused without -r; with -r every source below them, in sorted
# path order, links to folders not followed, and a target folder gets the same layout.
. "$HULP"
mkdir -p boom/jaar2023/q1 boom/jaar2024 doel
auditfile boom/jaar2024/z.xaf 3000
auditfile boom/jaar2023/q1/b.xaf 4000
auditfile boom/jaar2023/a.xaf 5000
auditfile boom/c.xas 2000
echo tekst >boom/leesmij.txt
ln -s .. boom/jaar2024/terug
z inpakken boom
z controleer boom doel
z uitpakken -j 2 boom a.xaf
z inpakken -r boom/jaar2024 boom/jaar2023 boom/c.xas doel -j 2
z inpakken -r boom doel -j 2 -q
find doel | sort
z controleer -r doel -j 2
mkdir terug
z uitpakken --recursief doel/ terug -j 2
find terug | sort
cmp terug/jaar2023/q1/b.pbl.xaf boom/jaar2023/q1/b.xaf && echo gelijk
z uitpakken -r doel/jaar2023 terug/x.xaf
mkdir leeg
z controleer -r leeg
