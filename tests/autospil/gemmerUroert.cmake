# The automatic player's games never touch the player's own saves: after many seeds, stopped at
# any point of their play, the save folder holds exactly what it held before, and the robot's own
# folder for its games is gone.
#
#   cmake -DAUTOSPIL=<ruvovud-autospil> -DSPIL=<ruvovud> -DMAPPE=<folder for the saves>
#         -DVERDEN=<folder with dat/> -P gemmerUroert.cmake

file(REMOVE_RECURSE "${MAPPE}" "${MAPPE}-tmp")
file(MAKE_DIRECTORY "${MAPPE}" "${MAPPE}-tmp")
file(WRITE "${MAPPE}/Anna.gem" "en spillers eget gemte spil\n")
file(GLOB_RECURSE foer LIST_DIRECTORIES true RELATIVE "${MAPPE}" "${MAPPE}/*" "${MAPPE}/.*")
set(ENV{RUVOVUD_GEMMER} "${MAPPE}")
# The robot's own folder goes under TMPDIR, and must be gone again at the end.
set(ENV{TMPDIR} "${MAPPE}-tmp")
execute_process(
  COMMAND "${AUTOSPIL}" "${SPIL}" 1 20 400
  WORKING_DIRECTORY "${VERDEN}"
  OUTPUT_QUIET ERROR_QUIET
  TIMEOUT 600)
file(GLOB_RECURSE efter LIST_DIRECTORIES true RELATIVE "${MAPPE}" "${MAPPE}/*" "${MAPPE}/.*")
if(NOT foer STREQUAL efter)
  message(FATAL_ERROR "the save folder held\n  ${foer}\nand holds\n  ${efter}")
endif()
file(GLOB tilbage LIST_DIRECTORIES true "${MAPPE}-tmp/*")
if(tilbage)
  message(FATAL_ERROR "the automatic player left its own folder behind: ${tilbage}")
endif()
file(READ "${MAPPE}/Anna.gem" anna)
if(NOT anna STREQUAL "en spillers eget gemte spil\n")
  message(FATAL_ERROR "the player's own save was changed")
endif()
