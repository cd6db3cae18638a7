# What an installed program is made of, and its Debian package (cpack -G DEB). The program folder
# is /opt/ley5127; the files it writes live in the state folder, /var/lib/ley5127, made by the
# package's postinst (build the package with -DLEY5127_STATE_DIR=/var/lib/ley5127).
set(ley5127_home opt/ley5127)

install(TARGETS ley5127 RUNTIME DESTINATION ${ley5127_home})
install(TARGETS make_local_db RUNTIME DESTINATION ${ley5127_home}/lib)
install(FILES ${CMAKE_SOURCE_DIR}/resources/coupon/SI404Arx.rpt DESTINATION ${ley5127_home})
install(FILES ${CMAKE_SOURCE_DIR}/resources/RizUduvez.sql DESTINATION ${ley5127_home}/share)

# The command on the PATH is a link to the program in its folder.
set(ley5127_link ${CMAKE_BINARY_DIR}/packaging/ley5127)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(CREATE_LINK /${ley5127_home}/ley5127 ${ley5127_link} SYMBOLIC)
install(FILES ${ley5127_link} DESTINATION usr/bin)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/ley5127.desktop DESTINATION usr/share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/emblema.png DESTINATION usr/share/pixmaps
        RENAME ley5127.png)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright DESTINATION usr/share/doc/ley5127)

configure_file(${CMAKE_SOURCE_DIR}/packaging/ley5127.1 ${CMAKE_BINARY_DIR}/packaging/ley5127.1 @ONLY)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/ley5127.1.gz
    COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/packaging/ley5127.1
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/ley5127.1
    COMMENT "Compressing the manual page")
add_custom_target(manual_page ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/ley5127.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/ley5127.1.gz DESTINATION usr/share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ley5127)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_PACKAGE_CONTACT "Mesa de ayuda de la A.R.X. <soporte@arx.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Impresión de los planes de facilidades de pago de la Ley 5127/01")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries the programs link come from dpkg-shlibdeps; what they load at run time is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, libcups2, passwd")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/packaging/debian/postinst ${CMAKE_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
