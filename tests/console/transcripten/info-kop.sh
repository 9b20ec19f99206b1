# info on a packed file, one packed for sending and one too short to have a header.
. "$HULP"
auditfile boek.xaf 3000
zegelaar inpakken boek.xaf >/dev/null
zegelaar inpakken boek.xaf --verzending >/dev/null
vastekop boek.pbl.xfc
vastekop boek.xfc
printf '\001\002\003' >kort.xfc
z info boek.pbl.xfc
z info boek.xfc
z info kort.xfc
