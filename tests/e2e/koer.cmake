# Plays one scripted game and compares what the game wrote with the expected bytes.
#
#   cmake -DSPIL=<game> -DDAT=<fixture dat folder> -DSKRIPT=<input> -DFORVENTET=<expected output>
#         -DFROE=<seed> -DSTATUS=<expected exit status> -DMAPPE=<scratch folder> -P koer.cmake
#
# The game runs in MAPPE, emptied first, with a copy of DAT as its dat/ folder. Standard input
# comes from SKRIPT; standard output must equal FORVENTET byte for byte. Standard error must be
# empty when STATUS is 0 (a sanitizer report lands there) and must say something otherwise.
# With -DCRLF_TIL_LF=ON each CR LF of the output counts as LF: a Windows build writes its line
# ends in text mode. -DEMULATOR=<program> runs the game through it (Wine for a Windows build).

foreach(param SPIL DAT SKRIPT FORVENTET FROE STATUS MAPPE)
  if(NOT DEFINED ${param})
    message(FATAL_ERROR "koer.cmake: -D${param}=... is missing")
  endif()
endforeach()

file(REMOVE_RECURSE "${MAPPE}")
file(MAKE_DIRECTORY "${MAPPE}")
file(COPY "${DAT}/" DESTINATION "${MAPPE}/dat")

set(ud "${MAPPE}/ud.txt")
set(fejl "${MAPPE}/fejl.txt")
# Set here rather than through a shell, so the same run works on every platform.
set(ENV{RUVOVUD_SEED} "${FROE}")
# The autosave on the way out goes to the scratch folder, never to the user's own saves.
set(ENV{RUVOVUD_GEMMER} "${MAPPE}/gemmer")
execute_process(
  COMMAND ${EMULATOR} "${SPIL}"
  WORKING_DIRECTORY "${MAPPE}"
  INPUT_FILE "${SKRIPT}"
  OUTPUT_FILE "${ud}"
  ERROR_FILE "${fejl}"
  RESULT_VARIABLE status
  TIMEOUT 60)

if(CRLF_TIL_LF)
  file(READ "${ud}" tekst)
  string(REPLACE "\r\n" "\n" tekst "${tekst}")
  file(WRITE "${ud}" "${tekst}")
endif()

set(fejlede "")

if(NOT status STREQUAL STATUS)
  string(APPEND fejlede "exit status: expected ${STATUS}, got ${status}\n")
endif()

file(SIZE "${fejl}" fejlStoerrelse)
if(STATUS EQUAL 0 AND fejlStoerrelse GREATER 0)
  file(READ "${fejl}" fejlTekst)
  string(APPEND fejlede "standard error should be empty, but holds:\n${fejlTekst}\n")
elseif(NOT STATUS EQUAL 0 AND fejlStoerrelse EQUAL 0)
  string(APPEND fejlede "standard error should explain the failure, but is empty\n")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${FORVENTET}" "${ud}"
                RESULT_VARIABLE forskellig OUTPUT_QUIET ERROR_QUIET)
if(forskellig)
  # Find the first byte that differs: a binary search over equal prefixes of the hex dumps.
  file(READ "${FORVENTET}" forventetHex HEX)
  file(READ "${ud}" udHex HEX)
  string(LENGTH "${forventetHex}" forventetLaengde)
  string(LENGTH "${udHex}" udLaengde)
  math(EXPR lav 0)
  if(forventetLaengde LESS udLaengde)
    math(EXPR hoej "${forventetLaengde} / 2")
  else()
    math(EXPR hoej "${udLaengde} / 2")
  endif()
  # Invariant: the first `lav` bytes agree; the first difference lies at or before `hoej`.
  while(lav LESS hoej)
    math(EXPR midt "(${lav} + ${hoej} + 1) / 2")
    math(EXPR hexLaengde "${midt} * 2")
    string(SUBSTRING "${forventetHex}" 0 ${hexLaengde} a)
    string(SUBSTRING "${udHex}" 0 ${hexLaengde} b)
    if(a STREQUAL b)
      set(lav ${midt})
    else()
      math(EXPR hoej "${midt} - 1")
    endif()
  endwhile()
  set(forskel ${lav})

  # The line of the difference, counted from 1: the line ends before it, plus one.
  math(EXPR hexLaengde "${forskel} * 2")
  string(SUBSTRING "${forventetHex}" 0 ${hexLaengde} foran)
  string(REGEX REPLACE "(..)" "\\1," foran "${foran}")
  string(REGEX MATCHALL "0a," linjeslut "${foran}")
  list(LENGTH linjeslut linje)
  math(EXPR linje "${linje} + 1")

  math(EXPR fra "${forskel} - 60")
  if(fra LESS 0)
    set(fra 0)
  endif()
  file(READ "${FORVENTET}" forventetUdsnit OFFSET ${fra} LIMIT 120)
  file(READ "${ud}" udUdsnit OFFSET ${fra} LIMIT 120)
  math(EXPR forventetBytes "${forventetLaengde} / 2")
  math(EXPR udBytes "${udLaengde} / 2")
  string(APPEND fejlede
         "standard output differs from ${FORVENTET}\n"
         "  first difference at byte offset ${forskel}, counted from 0 (line ${linje}); "
         "expected ${forventetBytes} bytes, got ${udBytes}\n"
         "  expected, from byte ${fra}:\n[${forventetUdsnit}]\n"
         "  got, from byte ${fra}:\n[${udUdsnit}]\n"
         "  the whole output is in ${ud}; compare with: diff ${FORVENTET} ${ud}\n")
endif()

if(fejlede)
  # Printed as is: an error message would be reflowed, and the blanks of the output matter.
  message("${fejlede}")
  message(FATAL_ERROR "the game did not play as expected")
endif()
