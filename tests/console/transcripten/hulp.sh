# Test data for the transcripts, sourced by each: the same bytes on every run.

# auditfile NAAM GROOTTE: text-like bytes that compress as an audit file does.
auditfile() {
    python3 - "$1" "$2" <<'PY'
import sys, random
r = random.Random(7)
woorden = [b"<transaction>", b"<amnt>", b"1250.00", b"</amnt>", b"<desc>", b"huur", b"</desc>"]
uit = bytearray()
while len(uit) < int(sys.argv[2]):
    uit += r.choice(woorden) + b"\n"
open(sys.argv[1], "wb").write(uit[: int(sys.argv[2])])
PY
}

# ruis NAAM GROOTTE: bytes that do not compress.
ruis() {
    python3 -c "import random,sys; r=random.Random(3); open(sys.argv[1],'wb').write(bytes(r.getrandbits(8) for _ in range(int(sys.argv[2]))))" "$1" "$2"
}

# zetbytes NAAM POSITIE HEX: overwrites bytes in place, such as a header field.
zetbytes() {
    python3 -c "import sys; f=open(sys.argv[1],'r+b'); f.seek(int(sys.argv[2])); f.write(bytes.fromhex(sys.argv[3]))" "$1" "$2" "$3"
}

# vastekop NAAM: a fixed packing time and random word, so that `info` shows the same every
# run; the random word keeps the sending bit the file had.
vastekop() {
    local verzending
    verzending=$(python3 -c "import sys; print(open(sys.argv[1],'rb').read()[13])" "$1")
    zetbytes "$1" 16 00e1f565
    zetbytes "$1" 28 00e1f565
    zetbytes "$1" 32 00e1f565
    if [ "$verzending" = 1 ]; then zetbytes "$1" 68 08000000; else zetbytes "$1" 68 00000000; fi
}

# z ARGUMENT...: runs zegelaar with the command line shown above its output on both streams,
# and its exit status below it on standard output.
z() {
    echo "\$ zegelaar $*"
    echo "\$ zegelaar $*" >&2
    zegelaar "$@"
    local status=$?
    echo "[afsluitcode $status]"
    return $status
}
