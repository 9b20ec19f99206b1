# Standard output is part of the result: full or closed, the command fails with a message.
. "$HULP"
auditfile boek.xaf 3000
zegelaar inpakken boek.xaf >/dev/null
# naar WAAR ARGUMENT...: zegelaar with standard output on /dev/full ("vol") or closed.
naar() {
    local waar=$1
    shift
    echo "\$ zegelaar $* ($waar)" >&2
    if [ "$waar" = vol ]; then zegelaar "$@" >/dev/full; else zegelaar "$@" >&-; fi
    echo "[afsluitcode $?]"
}
naar vol info boek.pbl.xfc
naar vol controleer boek.pbl.xfc
naar vol inpakken boek.xaf uit.xfc
naar dicht --help
naar dicht controleer boek.pbl.xfc
naar dicht inpakken boek.xaf --ja
naar dicht controleer -q boek.pbl.xfc
ls uit.pbl.xfc
