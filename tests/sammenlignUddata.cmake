# Runs one command and checks that its standard output is, byte for byte, the file FIL.
#
#   cmake -DKOMMANDO=<program;arguments> -DFIL=<file> -P sammenlignUddata.cmake

execute_process(
  COMMAND ${KOMMANDO}
  OUTPUT_VARIABLE ud
  RESULT_VARIABLE status
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${KOMMANDO} ended with status ${status}")
endif()
file(READ "${FIL}" forventet)
if(NOT ud STREQUAL forventet)
  message(FATAL_ERROR "${FIL} is not what ${KOMMANDO} writes; write it again with\n"
                      "  ${KOMMANDO} > ${FIL}\nIt writes:\n${ud}")
endif()
