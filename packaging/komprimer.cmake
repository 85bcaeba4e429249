# Makes one compressed file for the package: a manual page from its scdoc source, or a text as it is.
#
#   cmake -DKILDE=<source> -DUD=<file.gz> [-DSCDOC=<scdoc>] -DGZIP=<gzip> -P komprimer.cmake
#
# gzip -n leaves out the name and time, so the same source gives the same bytes.

set(tekst "${KILDE}")
if(SCDOC)
  set(tekst "${UD}.roff")
  execute_process(COMMAND "${SCDOC}" INPUT_FILE "${KILDE}" OUTPUT_FILE "${tekst}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "scdoc could not read ${KILDE}")
  endif()
endif()
execute_process(COMMAND "${GZIP}" -9 -n -c "${tekst}" OUTPUT_FILE "${UD}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${tekst}")
endif()
