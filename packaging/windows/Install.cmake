# What the Windows installer carries, laid out as the program folder (C:\Program Files\Ley5127):
# the program and make_local_db side by side (both load the Qt DLLs beside them), the coupon
# layout, the schema the installer makes the local database from, and qt.conf (Qt's FreeType
# engine for the program's text). scripts/windows/ adds the
# Qt and compiler DLLs, the plugins and the fonts, then packaging/windows/ley5127.nsi makes the
# installer, which makes the state folder (%ProgramData%\Ley5127) and records it in the
# registry for the program.

# The emblem as the program's icon: in the executable (the Start-menu entry uses it) and beside
# it for the installer.
find_program(LEY5127_CONVERT convert REQUIRED)
set(ley5127_icon ${CMAKE_BINARY_DIR}/packaging/ley5127.ico)
add_custom_command(
    OUTPUT ${ley5127_icon}
    COMMAND ${LEY5127_CONVERT} ${CMAKE_SOURCE_DIR}/resources/emblema.png -background none
            -gravity center -extent 86x86 -define icon:auto-resize=64,48,32,16 ${ley5127_icon}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/emblema.png
    COMMENT "Making the program's icon from the emblem")
# The program is defined in another folder, where this command's output is unknown: a target
# of this folder makes the icon first.
add_custom_target(ley5127_icon DEPENDS ${ley5127_icon})
add_dependencies(ley5127 ley5127_icon)
set(ley5127_icon_rc ${CMAKE_BINARY_DIR}/packaging/ley5127-icon.rc)
file(WRITE ${ley5127_icon_rc} "1 ICON \"${ley5127_icon}\"\n")
set_source_files_properties(${ley5127_icon_rc} PROPERTIES OBJECT_DEPENDS ${ley5127_icon})
target_sources(ley5127 PRIVATE ${ley5127_icon_rc})

install(TARGETS ley5127 make_local_db RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/resources/coupon/SI404Arx.rpt DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/resources/RizUduvez.sql DESTINATION share)
install(FILES ${ley5127_icon} DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION .)
