# The command lines of the game and the author's tools, read by one reader from a table each: for
# every row the program must end with the row's status and write exactly what it always wrote. A
# command line that cannot be used gives "<program>: <message>" and the usage text on standard
# error; asking for help gives the usage text alone on standard output. The usage texts are the
# files in brug/, as a pipe gets them (UTF-8).
#
#   cmake -DSPIL=<ruvovud> -DTJEK=<ruvovud-tjek> -DKORT=<ruvovud-kort> -DMAPPE=<scratch folder>
#         -P tilvalg.cmake

cmake_policy(SET CMP0007 NEW)

foreach(param SPIL TJEK KORT MAPPE)
  if(NOT DEFINED ${param})
    message(FATAL_ERROR "tilvalg.cmake: -D${param}=... is missing")
  endif()
endforeach()

file(REMOVE_RECURSE "${MAPPE}")
file(MAKE_DIRECTORY "${MAPPE}")
set(ENV{RUVOVUD_SEED} 1)
set(ENV{RUVOVUD_GEMMER} "${MAPPE}/gemmer")

# program | arguments (separated by ,) | status | the message, or nothing when the usage text goes
# to standard output
set(raekker
    "ruvovud|--verden,a,--verden|2|--verden er givet mere end een gang"
    "ruvovud|--verden=a,--verden=b|2|--verden er givet mere end een gang"
    "ruvovud|--verden,a,--verden=|2|--verden er givet mere end een gang"
    "ruvovud|--verden=|2|--verden skal efterfoelges af en mappe"
    "ruvovud|-x,--verden|2|--verden skal efterfoelges af en mappe"
    "ruvovud|--hjaelp|0|"
    "ruvovud|--help,--fortsaet|0|"
    "ruvovud|-h|0|"
    "ruvovud-kort|--verden,a,--verden|2|--verden skal efterfølges af en mappe"
    "ruvovud-kort|-o|2|-o skal efterfølges af et filnavn"
    "ruvovud-kort|--verden,a,b|2|kun én mappe ad gangen, men fik også \"b\""
    "ruvovud-kort|a,--verden,b|2|kun én mappe ad gangen, men fik også \"b\""
    "ruvovud-kort|-x,-o|2|ukendt tilvalg \"-x\""
    "ruvovud-kort|-o,f,--verden=a|2|ukendt tilvalg \"--verden=a\""
    "ruvovud-kort|--ting,-|2|ukendt tilvalg \"-\""
    "ruvovud-kort|--hjaelp|0|"
    "ruvovud-kort|--ting,--help|0|"
    "ruvovud-kort|-h|0|"
    "ruvovud-tjek|--verden,a,--verden|2|--verden skal efterfølges af en mappe"
    "ruvovud-tjek|--verden,a,--verden,b|2|kun én mappe ad gangen, men fik også \"b\""
    "ruvovud-tjek|--alle,-o,f|2|ukendt tilvalg \"-o\""
    "ruvovud-tjek|--stille,--ting|2|ukendt tilvalg \"--ting\""
    "ruvovud-tjek|--advarsler-er-fejl=ja|2|ukendt tilvalg \"--advarsler-er-fejl=ja\""
    "ruvovud-tjek|--hjaelp|0|"
    "ruvovud-tjek|--stille,-h,--alle|0|"
    "ruvovud-tjek|--help|0|")

set(program_ruvovud "${SPIL}")
set(program_ruvovud-kort "${KORT}")
set(program_ruvovud-tjek "${TJEK}")

# Windows writes its line ends to a pipe as CR LF.
function(laes_ud navn tekst)
  string(REPLACE "\r\n" "\n" tekst "${tekst}")
  set(${navn} "${tekst}" PARENT_SCOPE)
endfunction()

set(fejlede "")
foreach(raekke IN LISTS raekker)
  string(REPLACE "|" ";" felter "${raekke}")
  list(GET felter 0 navn)
  list(GET felter 1 argumenter)
  list(GET felter 2 status)
  list(GET felter 3 besked)
  string(REPLACE "," ";" argumenter "${argumenter}")
  execute_process(
    COMMAND "${program_${navn}}" ${argumenter}
    WORKING_DIRECTORY "${MAPPE}"
    OUTPUT_VARIABLE ud
    ERROR_VARIABLE fejl
    RESULT_VARIABLE resultat
    TIMEOUT 60)
  laes_ud(ud "${ud}")
  laes_ud(fejl "${fejl}")
  file(READ "${CMAKE_CURRENT_LIST_DIR}/brug/${navn}.txt" brug)
  if(besked)
    set(forventetUd "")
    set(forventetFejl "${navn}: ${besked}\n${brug}")
  else()
    set(forventetUd "${brug}")
    set(forventetFejl "")
  endif()
  if(NOT resultat STREQUAL status)
    string(APPEND fejlede "${raekke}: status ${resultat}, expected ${status}\n")
  endif()
  if(NOT ud STREQUAL forventetUd)
    string(APPEND fejlede "${raekke}: standard output is\n${ud}\nexpected\n${forventetUd}\n")
  endif()
  if(NOT fejl STREQUAL forventetFejl)
    string(APPEND fejlede "${raekke}: standard error is\n${fejl}\nexpected\n${forventetFejl}\n")
  endif()
endforeach()
if(fejlede)
  message(FATAL_ERROR "${fejlede}")
endif()
