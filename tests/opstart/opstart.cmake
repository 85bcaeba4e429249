# Starts the game with a command line in an empty folder and checks what it did.
#
#   cmake -DSPIL=<game> -DMAPPE=<scratch folder> -DSTATUS=<expected exit status>
#         [-DARGUMENTER=<arguments, separated by |>] [-DSKRIPT=<input>] [-DFORVENTET=<expected output>]
#         [-DFEJLTEKST=<texts standard error must hold, separated by |>]
#         [-DREFERENCE=<game> -DREFERENCEMAPPE=<folder>] -P opstart.cmake
#
# MAPPE is emptied first and holds no dat/. With REFERENCE, the expected output is what REFERENCE
# writes when started without arguments in REFERENCEMAPPE with the same input and seed.

foreach(param SPIL MAPPE STATUS)
  if(NOT DEFINED ${param})
    message(FATAL_ERROR "opstart.cmake: -D${param}=... is missing")
  endif()
endforeach()

file(REMOVE_RECURSE "${MAPPE}")
file(MAKE_DIRECTORY "${MAPPE}")
string(REPLACE "|" ";" argumenter "${ARGUMENTER}")
if(NOT SKRIPT)
  set(SKRIPT "${MAPPE}/tomt.ind")
  file(WRITE "${SKRIPT}" "")
endif()
set(ENV{RUVOVUD_SEED} 1)
# The autosave on the way out goes to the scratch folder, never to the user's own saves.
set(ENV{RUVOVUD_GEMMER} "${MAPPE}/gemmer")

execute_process(
  COMMAND "${SPIL}" ${argumenter}
  WORKING_DIRECTORY "${MAPPE}"
  INPUT_FILE "${SKRIPT}"
  OUTPUT_VARIABLE ud
  ERROR_VARIABLE fejl
  RESULT_VARIABLE status
  TIMEOUT 60)

set(fejlede "")
if(NOT status STREQUAL STATUS)
  string(APPEND fejlede "exit status: expected ${STATUS}, got ${status}\n")
endif()

if(REFERENCE)
  execute_process(
    COMMAND "${REFERENCE}"
    WORKING_DIRECTORY "${REFERENCEMAPPE}"
    INPUT_FILE "${SKRIPT}"
    OUTPUT_VARIABLE forventet
    RESULT_VARIABLE referenceStatus
    TIMEOUT 60)
  if(NOT referenceStatus EQUAL 0)
    string(APPEND fejlede "the reference game ended with ${referenceStatus}\n")
  endif()
elseif(FORVENTET)
  file(READ "${FORVENTET}" forventet)
else()
  set(forventet "")
endif()
if(NOT ud STREQUAL forventet)
  file(WRITE "${MAPPE}/ud.txt" "${ud}")
  file(WRITE "${MAPPE}/forventet.txt" "${forventet}")
  string(APPEND fejlede "standard output differs; compare ${MAPPE}/forventet.txt and ${MAPPE}/ud.txt\n")
endif()

string(REPLACE "|" ";" fejltekster "${FEJLTEKST}")
foreach(tekst IN LISTS fejltekster)
  string(FIND "${fejl}" "${tekst}" plads)
  if(plads EQUAL -1)
    string(APPEND fejlede "standard error lacks \"${tekst}\"\n")
  endif()
endforeach()
if(NOT FEJLTEKST AND NOT fejl STREQUAL "")
  string(APPEND fejlede "standard error should be empty\n")
endif()

if(fejlede)
  message("${fejlede}standard error was:\n${fejl}")
  message(FATAL_ERROR "the game did not start as expected")
endif()
