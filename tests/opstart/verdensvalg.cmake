# The three author's tools find a world as the game does and answer alike for every way of naming
# one: each row is run through each tool, and each must end with the row's status and say the
# row's text on standard error.
#
#   cmake -DTJEK=<ruvovud-tjek> -DKORT=<ruvovud-kort> -DAUTOSPIL=<ruvovud-autospil> -DSPIL=<ruvovud>
#         -DVERDEN=<folder holding a clean dat/> -DINSTALLERET=<bin folder of the installed tools>
#         -DMAPPE=<scratch folder> -P verdensvalg.cmake

cmake_policy(SET CMP0007 NEW)

foreach(param TJEK KORT AUTOSPIL SPIL VERDEN INSTALLERET MAPPE)
  if(NOT DEFINED ${param})
    message(FATAL_ERROR "verdensvalg.cmake: -D${param}=... is missing")
  endif()
endforeach()

file(REMOVE_RECURSE "${MAPPE}")
file(MAKE_DIRECTORY "${MAPPE}/tom")
set(ENV{RUVOVUD_SEED} 1)
set(ENV{RUVOVUD_GEMMER} "${MAPPE}/gemmer")

# name | working folder | arguments (separated by ,) | status | text on standard error
set(raekker
    "arbejdsmappen|${VERDEN}||0|"
    "valgtMappe|${MAPPE}/tom|--verden,${VERDEN}|0|"
    "valgtDatMappe|${MAPPE}/tom|--verden,${VERDEN}/dat|2|giv mappen over den: --verden \"${VERDEN}\""
    "mappeFindesIkke|${MAPPE}/tom|--verden,${MAPPE}/intet|2|mappen \"${MAPPE}/intet\" findes ikke."
    "mappeUdenDat|${MAPPE}/tom|--verden,${MAPPE}/tom|2|verdensfilen dat/verden.csv findes ikke i mappen \"${MAPPE}/tom\""
    "ingenVerden|${MAPPE}/tom||2|verdensfilen dat/verden.csv findes ikke i arbejdsmappen"
    "ingenVerdenRaad|${MAPPE}/tom||2|Gå med cd til den mappe, der rummer verdenens dat/, og start derfra"
    "indeIDat|${VERDEN}/dat||2|giv mappen over den: --verden \"${VERDEN}\""
    "verdenUdenMappe|${MAPPE}/tom|--verden|2|--verden skal efterfølges af en mappe"
    "installeret|${MAPPE}/tom||0|")

set(fejlede "")
foreach(raekke IN LISTS raekker)
  string(REPLACE "|" ";" felter "${raekke}")
  list(GET felter 0 navn)
  list(GET felter 1 mappe)
  list(GET felter 2 argumenter)
  list(GET felter 3 status)
  list(GET felter 4 tekst)
  string(REPLACE "," ";" argumenter "${argumenter}")
  # The installed tools, started where there is no world, fall back on the installed one.
  if(navn STREQUAL "installeret")
    set(programmer "${INSTALLERET}/ruvovud-tjek" "${INSTALLERET}/ruvovud-kort"
                   "${INSTALLERET}/ruvovud-autospil")
  else()
    set(programmer "${TJEK}" "${KORT}" "${AUTOSPIL}")
  endif()
  foreach(program IN LISTS programmer)
    # The automatic player takes the game and its seeds first.
    set(foran "")
    if(program MATCHES "autospil")
      set(foran "${SPIL}" 1 1 5000)
    endif()
    execute_process(
      COMMAND "${program}" ${foran} ${argumenter}
      WORKING_DIRECTORY "${mappe}"
      OUTPUT_QUIET
      ERROR_VARIABLE fejl
      RESULT_VARIABLE resultat
      TIMEOUT 120)
    get_filename_component(vaerktoej "${program}" NAME)
    if(NOT resultat STREQUAL status)
      string(APPEND fejlede "${navn}, ${vaerktoej}: status ${resultat}, expected ${status}\n${fejl}\n")
    endif()
    if(tekst)
      string(FIND "${fejl}" "${tekst}" plads)
      if(plads EQUAL -1)
        string(APPEND fejlede "${navn}, ${vaerktoej}: standard error lacks \"${tekst}\":\n${fejl}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(fejlede)
  message(FATAL_ERROR "${fejlede}")
endif()
