#!/usr/bin/env bash
# Runs one console transcript: the script beside its expected standard output (.uit), standard
# error (.fouten) and exit status (.status), in a fresh folder with `zegelaar` on the path, and
# compares all three exactly. The expected files write the build's version, the third argument,
# as @VERSIE@. ZEGELAAR_HERSCHRIJF=1 writes the expected files instead, for a person to read
# through before they are committed.
set -uo pipefail
programma=$1
script=$(realpath "$2")
versie=$3
map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
mkdir "$map/bin"
ln -s "$(realpath "$programma")" "$map/bin/zegelaar"
(
    cd "$map" &&
        PATH="$map/bin:$PATH" TZ=UTC LC_ALL=C.UTF-8 HULP="$(dirname "$script")/hulp.sh" \
            bash "$script" </dev/null >"$map/.uit" 2>"$map/.fouten"
)
echo $? >"$map/.status"

if [ "${ZEGELAAR_HERSCHRIJF:-}" = 1 ]; then
    for deel in uit fouten status; do
        sed "s/${versie//./\\.}/@VERSIE@/g" "$map/.$deel" >"$script.$deel"
    done
    exit 0
fi
verschil=0
for deel in uit fouten status; do
    if ! diff -u --label "verwacht $deel" --label "gekregen $deel" \
        <(sed "s/@VERSIE@/$versie/g" "$script.$deel") "$map/.$deel"; then
        verschil=1
    fi
done
exit $verschil
