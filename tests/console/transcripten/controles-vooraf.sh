# The page's checks before anything is written: status 1 with the page's message, and the
# source untouched.
. "$HULP"
printf '\001\002\003' >boek.xaf
printf '\001' >notes.txt
ln -s boek.xaf zelfde.xfc
z inpakken a.xa
z inpakken weg.xaf
z inpakken notes.txt
z inpakken boek.xaf zelfde.xfc --verzending --ja
z uitpakken weg.pbl.xfc
z uitpakken notes.txt
od -An -tx1 boek.xaf
