# Plays seeded random command scripts on the shipped world through the game in a pipe and compares
# one SHA-256 per script (standard output, standard error and exit status) with those recorded.
#
#   cmake -DSPIL=<game> -DGENERATOR=<ruvovud-skriptgenerator> -DVERDEN=<folder holding dat/>
#         -DFORVENTET=<recorded hashes> -DMAPPE=<scratch folder> [-DANTAL=200] [-DSKRIV=ON]
#         -P gyldne.cmake
#
# With -DSKRIV=ON the hashes are written to FORVENTET instead: done once, on code whose bytes are
# known to be right.

foreach(param SPIL GENERATOR VERDEN FORVENTET MAPPE)
  if(NOT DEFINED ${param})
    message(FATAL_ERROR "gyldne.cmake: -D${param}=... is missing")
  endif()
endforeach()
if(NOT DEFINED ANTAL)
  set(ANTAL 200)
endif()

file(REMOVE_RECURSE "${MAPPE}")
file(MAKE_DIRECTORY "${MAPPE}")
set(linjer "")
foreach(froe RANGE 1 ${ANTAL})
  set(skript "${MAPPE}/skript-${froe}.txt")
  execute_process(COMMAND "${GENERATOR}" "${VERDEN}/dat" ${froe} 120
                  OUTPUT_FILE "${skript}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the script generator failed for seed ${froe}")
  endif()
  # Every game a fresh folder of saves: a save left by the last would be offered to the next.
  set(ENV{RUVOVUD_SEED} "${froe}")
  set(ENV{RUVOVUD_GEMMER} "${MAPPE}/gemmer-${froe}")
  set(ENV{HOME} "${MAPPE}/hjem")
  execute_process(COMMAND "${SPIL}" --verden "${VERDEN}"
                  INPUT_FILE "${skript}" OUTPUT_VARIABLE ud ERROR_VARIABLE fejl
                  RESULT_VARIABLE status TIMEOUT 60)
  string(SHA256 hash "${ud}\n--- standard error ---\n${fejl}\n--- status ${status}\n")
  string(APPEND linjer "${froe} ${hash}\n")
  file(REMOVE_RECURSE "${MAPPE}/gemmer-${froe}")
endforeach()

if(SKRIV)
  file(WRITE "${FORVENTET}" "${linjer}")
  return()
endif()
file(READ "${FORVENTET}" forventet)
if(NOT linjer STREQUAL forventet)
  file(WRITE "${MAPPE}/fik.txt" "${linjer}")
  execute_process(COMMAND diff "${FORVENTET}" "${MAPPE}/fik.txt")
  message(FATAL_ERROR "the game's bytes changed for the scripts above (seed, SHA-256); "
                      "replay one: ${GENERATOR} ${VERDEN}/dat <seed> 120 | RUVOVUD_SEED=<seed> ${SPIL}")
endif()
