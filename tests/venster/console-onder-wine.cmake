# Packs and unpacks audit files with the Windows build of the console program, run through the
# emulator (wine), and compares each result with its original: a plain name, a name with letters
# outside every ANSI code page, and a path of more than 300 characters.
#   cmake -DEMULATOR=... -DCONSOLE=.../zegelaar-console.exe -DWERK=<empty folder> -P <this>
file(REMOVE_RECURSE "${WERK}")
file(MAKE_DIRECTORY "${WERK}")
string(REPEAT "<regel>Grootboek 1000 debet 12,50</regel>\r\n" 20000 inhoud)
string(LENGTH "${inhoud}" lengte)

set(geslaagd 0)
set(mislukt 0)

function(zegelaar map)
    execute_process(COMMAND ${EMULATOR} "${CONSOLE}" ${ARGN}
        WORKING_DIRECTORY "${map}" RESULT_VARIABLE status OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
    set(uit "${uit}" PARENT_SCOPE)
    if(NOT status EQUAL 0)
        set(fout "zegelaar ${ARGN}: status ${status}\n${uit}${fout}" PARENT_SCOPE)
    endif()
endfunction()

# One round trip: `pad` is given to the program as it stands (relative to WERK or a full
# Windows path); `stam` is the name without its extension.
function(heen_en_terug naam map stam pad)
    set(fout "")
    file(MAKE_DIRECTORY "${map}")
    file(WRITE "${map}/${stam}.xaf" "${inhoud}")
    zegelaar("${WERK}" inpakken "${pad}.xaf" --ja)
    # The name as it is, and the source's size as its status gave it.
    if(NOT fout AND NOT uit MATCHES "Ingepakt: [^\n]*${stam}\\.pbl\\.xfc \\([0-9]+ bytes, [^\n]* van ${lengte} bytes\\)")
        set(fout "the output does not name ${stam}.pbl.xfc and ${lengte} bytes: ${uit}")
    endif()
    if(NOT fout)
        zegelaar("${WERK}" uitpakken "${pad}.pbl.xfc" --ja)
    endif()
    if(NOT fout)
        file(SHA256 "${map}/${stam}.xaf" voor)
        if(EXISTS "${map}/${stam}.pbl.xaf")
            file(SHA256 "${map}/${stam}.pbl.xaf" na)
        endif()
        if(NOT voor STREQUAL "${na}")
            set(fout "${stam}.pbl.xaf is missing or differs from ${stam}.xaf")
        endif()
    endif()
    if(fout)
        message("[FAILED] ${naam}\n${fout}")
        math(EXPR mislukt "${mislukt} + 1")
        set(mislukt ${mislukt} PARENT_SCOPE)
    else()
        message("[  OK  ] ${naam}")
        math(EXPR geslaagd "${geslaagd} + 1")
        set(geslaagd ${geslaagd} PARENT_SCOPE)
    endif()
endfunction()

heen_en_terug("zegelaar-console.exe packs and unpacks under wine" "${WERK}" boek boek)

set(uniek "Łódź ŞİRKET 2024")
heen_en_terug("a name outside every ANSI code page" "${WERK}" "${uniek}" "${uniek}")

# Six folders of 50 letters: the full path passes 300 characters, as cloud-synced folders do.
string(REPEAT "m" 50 deel)
set(diep "${deel}/${deel}/${deel}/${deel}/${deel}/${deel}")
string(REPLACE "/" "\\" windowspad "Z:${WERK}/${diep}/boek")
heen_en_terug("a path of more than 300 characters" "${WERK}/${diep}" boek "${windowspad}")

file(REMOVE_RECURSE "${WERK}")
message("${geslaagd} passed, ${mislukt} failed")
if(mislukt GREATER 0)
    message(FATAL_ERROR "console under wine")
endif()
