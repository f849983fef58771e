# Writes the menu entry with the absolute path of the installed program, so
# that it starts whether or not the install folder is on the session's PATH.
#   cmake -DTEMPLATE=data/vuziri.desktop.in -DPROGRAM=/usr/bin/vuziri -DOUTPUT=... -P ...
# or include() it with those variables set (the install step does).
if(PROGRAM MATCHES "[\"`$\\\\]")
    message(FATAL_ERROR "A menü bejegyzése nem tud ilyen útvonalat indítani: ${PROGRAM}")
elseif(PROGRAM MATCHES " ")
    set(VUZIRI_EXEC "\"${PROGRAM}\"")
else()
    set(VUZIRI_EXEC "${PROGRAM}")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
