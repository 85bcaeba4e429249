# Runs one command and checks its exit status, and optionally that its output matches a pattern.
#
#   cmake -DKOMMANDO=<program;arguments> -DMAPPE=<working folder> -DSTATUS=<exit status>
#         [-DUDDATA=<regular expression>] [-DFEJLDATA=<regular expression>]
#         [-DFIL=<file the command writes> -DFILDATA=<regular expression>] -P forventStatus.cmake
#
# ctest's WILL_FAIL would also pass a crash; this passes only the exact status.

if(DEFINED FIL)
  file(REMOVE "${FIL}")
endif()
execute_process(
  COMMAND ${KOMMANDO}
  WORKING_DIRECTORY "${MAPPE}"
  OUTPUT_VARIABLE ud
  ERROR_VARIABLE fejl
  RESULT_VARIABLE status
  TIMEOUT 300)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status: expected ${STATUS}, got ${status}\n${ud}\n${fejl}")
endif()
if(DEFINED UDDATA AND NOT ud MATCHES "${UDDATA}")
  message(FATAL_ERROR "standard output does not match ${UDDATA}:\n${ud}")
endif()
if(DEFINED FEJLDATA AND NOT fejl MATCHES "${FEJLDATA}")
  message(FATAL_ERROR "standard error does not match ${FEJLDATA}:\n${fejl}")
endif()
if(DEFINED FIL)
  if(NOT EXISTS "${FIL}")
    message(FATAL_ERROR "${FIL} was not written")
  endif()
  file(READ "${FIL}" indhold)
  if(NOT indhold MATCHES "${FILDATA}")
    message(FATAL_ERROR "${FIL} does not match ${FILDATA}:\n${indhold}")
  endif()
endif()
