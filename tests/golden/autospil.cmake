# Runs the automatic player for a range of seeds and compares its summary, word for word, with the
# one recorded; with -DSKRIV=ON records it instead.
#
#   cmake -DAUTOSPIL=<ruvovud-autospil> -DSPIL=<game> -DVERDEN=<folder holding dat/>
#         -DFORVENTET=<recorded summary> -DMAPPE=<scratch folder> -DSIDSTE=<last seed>
#         -DGRAENSE=<commands per seed> [-DSKRIV=ON] -P autospil.cmake

foreach(param AUTOSPIL SPIL VERDEN FORVENTET MAPPE SIDSTE GRAENSE)
  if(NOT DEFINED ${param})
    message(FATAL_ERROR "autospil.cmake: -D${param}=... is missing")
  endif()
endforeach()

file(REMOVE_RECURSE "${MAPPE}")
file(MAKE_DIRECTORY "${MAPPE}")
set(ENV{RUVOVUD_GEMMER} "${MAPPE}/gemmer")
set(ENV{HOME} "${MAPPE}/hjem")
execute_process(COMMAND "${AUTOSPIL}" --verden "${VERDEN}" "${SPIL}" 1 ${SIDSTE} ${GRAENSE}
                OUTPUT_VARIABLE ud ERROR_VARIABLE fejl RESULT_VARIABLE status)
set(resultat "${ud}--- standard error ---\n${fejl}--- status ${status}\n")
if(SKRIV)
  file(WRITE "${FORVENTET}" "${resultat}")
  return()
endif()
file(READ "${FORVENTET}" forventet)
if(NOT resultat STREQUAL forventet)
  file(WRITE "${MAPPE}/fik.txt" "${resultat}")
  execute_process(COMMAND diff "${FORVENTET}" "${MAPPE}/fik.txt")
  message(FATAL_ERROR "the automatic player's summary changed")
endif()
