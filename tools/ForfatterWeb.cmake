# The checker and the map for the authors' page: the same units as ruvovud-tjek and ruvovud-kort,
# as an ES module with its WebAssembly (side/ruvovud-vaerktoej.mjs), which the page runs in a Worker.
# Node.js (the build and the tests) hands the module its WebAssembly itself, as a page's file. The build also writes the layouts of the data files out as JSON
# (side/filformater.json), so the editor names the fields from the checker's own table.

set(FORFATTER_MAPPE ${CMAKE_BINARY_DIR}/side)
add_executable(ruvovud-vaerktoej ${PROJECT_SOURCE_DIR}/src/forsider/side/forfatterweb.cpp)
target_link_libraries(ruvovud-vaerktoej PRIVATE ruvovud_forfatter ruvovud_tjek)
set_target_properties(ruvovud-vaerktoej PROPERTIES
  OUTPUT_NAME ruvovud-vaerktoej
  SUFFIX .mjs
  RUNTIME_OUTPUT_DIRECTORY ${FORFATTER_MAPPE})
target_link_options(ruvovud-vaerktoej PRIVATE
  -sMODULARIZE
  -sEXPORT_ES6
  -sEXPORT_NAME=lavVaerktoej
  -sENVIRONMENT=web,worker
  -sALLOW_MEMORY_GROWTH
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString)
if(EXISTS /usr/share/nodejs/acorn)
  # As for the game: Debian's emcc runs its JavaScript tools on Debian's Node.js modules.
  set_target_properties(ruvovud-vaerktoej PROPERTIES
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
endif()

find_program(NODE node REQUIRED)
set(SKRIV_FORMATER ${CMAKE_SOURCE_DIR}/web/forfatter/skriv-filformater.mjs)
add_custom_command(OUTPUT ${FORFATTER_MAPPE}/filformater.json
  COMMAND ${NODE} ${SKRIV_FORMATER} ${FORFATTER_MAPPE}/ruvovud-vaerktoej.mjs
    ${FORFATTER_MAPPE}/filformater.json
  DEPENDS ruvovud-vaerktoej ${SKRIV_FORMATER}
  VERBATIM)
add_custom_target(ruvovud_filformater ALL DEPENDS ${FORFATTER_MAPPE}/filformater.json)
