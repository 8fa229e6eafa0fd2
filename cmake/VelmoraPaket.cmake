# The Debian package: `cmake --build build --target package` makes build/velmora_<version>_<arch>.deb
# of what `cmake --install` lays out, installed under /usr.

# Besides the program, its files in share/ and its icons (src/app, src/shell): the manual page, and the
# changelog and copyright every installed package carries; compressed as Debian keeps them.
function(velmora_gepackt quelle ziel)
    configure_file(${quelle} ${ziel} @ONLY)
    add_custom_command(OUTPUT ${ziel}.gz
        COMMAND gzip -9nf -k ${ziel}
        DEPENDS ${ziel} ${quelle})
endfunction()
set(VERSION ${PROJECT_VERSION})
velmora_gepackt(${PROJECT_SOURCE_DIR}/share/man/man1/velmora.1 ${PROJECT_BINARY_DIR}/share/man/man1/velmora.1)
velmora_gepackt(${PROJECT_SOURCE_DIR}/share/doc/changelog ${PROJECT_BINARY_DIR}/share/doc/velmora/changelog)
add_custom_target(velmora_doku ALL DEPENDS ${PROJECT_BINARY_DIR}/share/man/man1/velmora.1.gz
                                           ${PROJECT_BINARY_DIR}/share/doc/velmora/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/share/man/man1/velmora.1.gz DESTINATION share/man/man1)
install(FILES ${PROJECT_BINARY_DIR}/share/doc/velmora/changelog.gz ${PROJECT_SOURCE_DIR}/share/doc/copyright
        DESTINATION share/doc/velmora)

# The libraries the program loads on first use (FFmpeg, pocketsphinx, the calendar's, AT-SPI) stand in
# none of its ELF dependencies, which dpkg-shlibdeps reads: the package names their Debian packages,
# asked of dpkg for the files found here.
function(velmora_pakete_von out)
    set(pakete "")
    foreach(datei ${ARGN})
        get_filename_component(echt "${datei}" REALPATH)
        execute_process(COMMAND dpkg-query -S "${echt}" OUTPUT_VARIABLE zeile ERROR_QUIET RESULT_VARIABLE fehler)
        if(fehler EQUAL 0 AND zeile MATCHES "^([^:,]+)")
            list(APPEND pakete "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES pakete)
    set(${out} "${pakete}" PARENT_SCOPE)
endfunction()

set(velmora_nachgeladen ${FFMPEG_LINK_LIBRARIES} ${POCKETSPHINX_LINK_LIBRARIES})
foreach(art ATSPI ECAL)
    foreach(bibliothek ${${art}_LINK_LIBRARIES})
        if(bibliothek MATCHES "/lib(atspi|ecal-[0-9.]+)\\.so$")
            list(APPEND velmora_nachgeladen ${bibliothek})
        endif()
    endforeach()
endforeach()
velmora_pakete_von(velmora_nachgeladene_pakete ${velmora_nachgeladen})

set(velmora_abhaengig
    ${velmora_nachgeladene_pakete}
    # The views: Qt Quick's modules and controls, the X11 platform plugin, the icons of other
    # programs (SVG), Qt's own German words.
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qt6-qpa-plugins libqt6svg6 qt6-translations-l10n
    # the typefaces and the symbols
    fonts-dejavu-core fonts-dejavu-extra fonts-materialdesignicons-webfont
    # the sound server (PulseAudio, or PipeWire's Pulse service), a Secret Service for the sign-in,
    # starting other programs and opening addresses
    "pulseaudio | pipewire-pulse"
    "gnome-keyring | keepassxc | kwalletmanager"
    libglib2.0-bin xdg-utils)
list(JOIN velmora_abhaengig ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Velmora <paket@velmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Diktat-Assistent für den Linux-Desktop")
set(CPACK_PACKAGE_DESCRIPTION "Velmora nimmt auf, solange eine Taste gedrückt ist, erkennt die
Sprache, bringt den Text mit Wörterbuch, Bausteinen, Stilen und Regeln
in Form und fügt ihn an der Schreibmarke des Programms ein, in dem
gerade geschrieben wird. Dazu kommen ein Agent, ein Mitschreiber für
Meetings, Notizzettel und das Transkribieren von Audio- und Videodateien.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The calendar, the focused element, on-device recognition of English and the desktop's own file
# dialogs are used where they are there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "evolution-data-server, at-spi2-core, pocketsphinx-en-us, qt6-gtk-platformtheme")
# The MCP server, which an AI application starts with Node.js.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "nodejs")
include(CPack)
