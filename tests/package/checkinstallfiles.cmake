# Checks the files that the install and the Debian package carry besides the
# programs, with the tools the desktop uses:
#   the menu entry (desktop-file-validate; an absolute Exec with %f and the
#   examination file's type), the file type (xmllint, update-mime-database
#   on a scratch folder, which must then give *.szo that type) and the manual
#   pages (groff and man without a warning).
#   cmake -DSOURCE_DIR=... -DDESKTOP_FILE=... -DSCRATCH=... -P checkinstallfiles.cmake
cmake_minimum_required(VERSION 3.22)
set(failures "")

function(run_tool name)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
        set(failures "${failures}\n${name}: ${out}${err}" PARENT_SCOPE)
    endif()
endfunction()

find_program(desktop_validate desktop-file-validate REQUIRED)
run_tool("desktop-file-validate" ${desktop_validate} ${DESKTOP_FILE})
file(READ ${DESKTOP_FILE} entry)
if(NOT entry MATCHES "\nExec=/[^\n]*/bin/vuziri %f\n")
    set(failures "${failures}\nExec is not the absolute program with %f")
endif()
if(NOT entry MATCHES "\nMimeType=application/x-vuziri-examination;\n")
    set(failures "${failures}\nthe entry does not declare the examination file")
endif()

set(mime ${SOURCE_DIR}/data/vuziri-mime.xml)
find_program(xmllint xmllint REQUIRED)
run_tool("xmllint" ${xmllint} --noout ${mime})
find_program(update_mime update-mime-database REQUIRED)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/mime/packages)
file(COPY_FILE ${mime} ${SCRATCH}/mime/packages/vuziri.xml)
# In the search path, so that the tool does not warn about it.
run_tool("update-mime-database" ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${SCRATCH}
    XDG_DATA_DIRS=${SCRATCH} ${update_mime} ${SCRATCH}/mime)
file(READ ${SCRATCH}/mime/globs2 globs)
if(NOT globs MATCHES "application/x-vuziri-examination:\\*\\.szo")
    set(failures "${failures}\n*.szo is not the examination type:\n${globs}")
endif()
file(READ ${SCRATCH}/mime/icons icons)
if(NOT icons MATCHES "application/x-vuziri-examination:vuziri")
    set(failures "${failures}\nthe examination type does not show the program's icon")
endif()

find_program(groff groff REQUIRED)
find_program(man man REQUIRED)
file(GLOB pages ${SOURCE_DIR}/man/hu/man1/*.1)
foreach(page IN LISTS pages)
    run_tool("groff ${page}" ${groff} -k -man -Tutf8 -ww -z ${page})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat
        ${man} --warnings=w -l ${page} RESULT_VARIABLE status OUTPUT_VARIABLE shown
        ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT shown MATCHES "LÁSD MÉG")
        set(failures "${failures}\nman ${page}: ${err}")
    endif()
endforeach()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${failures}")
endif()
