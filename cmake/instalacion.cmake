# Instalación como programa de escritorio de Linux (cmake --install) y paquete
# Debian (cpack): el ejecutable, la entrada del menú de aplicaciones, el icono
# en el tema hicolor, la ficha AppStream y la página de manual.
include(GNUInstallDirs)

set(TUBOS_ID_APPSTREAM "es.calculo_tubos.calculo_tubos" CACHE STRING
  "Identificador del programa en los catálogos de aplicaciones (AppStream)")
set(TUBOS_URL_CAPTURA "https://calculo-tubos.invalid/doc/imagenes/ventana_principal.png" CACHE STRING
  "Dirección https publicada de doc/imagenes/ventana_principal.png, para la ficha AppStream")

set(PAQUETE_FUENTES ${CMAKE_CURRENT_SOURCE_DIR}/paquete)
set(PAQUETE_SALIDA ${CMAKE_CURRENT_BINARY_DIR}/paquete)
set(PAQUETE_METAINFO ${PAQUETE_SALIDA}/${TUBOS_ID_APPSTREAM}.metainfo.xml)
set(PAQUETE_ICONO ${CMAKE_CURRENT_SOURCE_DIR}/resources/imagenes/marca/Icono.svg)
# Tamaños en píxeles de los PNG del icono, además del SVG.
set(PAQUETE_TAMANOS_ICONO 16 22 24 32 48 64 128 256)

configure_file(${PAQUETE_FUENTES}/calculo-tubos.metainfo.xml.in ${PAQUETE_METAINFO} @ONLY)
configure_file(${PAQUETE_FUENTES}/calculo-tubos.1.in ${PAQUETE_SALIDA}/calculo-tubos.1 @ONLY)

# La página de manual comprimida como en Debian.
add_custom_command(
  OUTPUT ${PAQUETE_SALIDA}/calculo-tubos.1.gz
  COMMAND gzip -9nkf calculo-tubos.1
  DEPENDS ${PAQUETE_SALIDA}/calculo-tubos.1
  WORKING_DIRECTORY ${PAQUETE_SALIDA}
  VERBATIM)

# Los PNG del icono, dibujados con el mismo renderizador SVG que el programa.
add_executable(icono_png ${PAQUETE_FUENTES}/icono_png.cpp)
target_link_libraries(icono_png PRIVATE Qt6::Gui Qt6::Svg)
set(PAQUETE_PNG "")
foreach(lado ${PAQUETE_TAMANOS_ICONO})
  list(APPEND PAQUETE_PNG ${PAQUETE_SALIDA}/hicolor/${lado}x${lado}/apps/calculo-tubos.png)
endforeach()
add_custom_command(
  OUTPUT ${PAQUETE_PNG}
  COMMAND icono_png ${PAQUETE_ICONO} ${PAQUETE_SALIDA}/hicolor calculo-tubos ${PAQUETE_TAMANOS_ICONO}
  DEPENDS icono_png ${PAQUETE_ICONO}
  VERBATIM)
add_custom_target(ficheros_paquete ALL DEPENDS ${PAQUETE_PNG} ${PAQUETE_SALIDA}/calculo-tubos.1.gz)

install(TARGETS calculo-tubos RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS calculo-tubos-ventanas RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/calculo-tubos)
install(FILES ${PAQUETE_FUENTES}/calculo-tubos.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PAQUETE_ICONO} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME calculo-tubos.svg)
install(DIRECTORY ${PAQUETE_SALIDA}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PAQUETE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PAQUETE_SALIDA}/calculo-tubos.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Paquete Debian: las dependencias de las bibliotecas (Qt 6 de Debian 12 y las
# del sistema) las halla dpkg-shlibdeps en el ejecutable.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calculo-tubos)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipo de desarrollo de Cálculo de Tubos")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cálculo mecánico de tubos enterrados de hormigón armado (UNE 127 010)")
# Descripción larga en líneas de menos de 80 caracteres, como pide Debian.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Programa de escritorio para el cálculo mecánico de tubos enterrados de"
  "hormigón armado según la norma UNE 127 010, en zanja, en terraplén o en"
  "zanja terraplenada: carga del relleno por la teoría de Marston, cargas de"
  "tráfico, puntual y de superficie, carga de cálculo y clase resistente mínima"
  "del tubo. Muestra e imprime la memoria de cálculo y la tabla de clases para"
  "todos los rellenos y apoyos, y tiene un uso por lotes desde la línea de"
  "órdenes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Las bibliotecas enlazadas (Qt 6, libcsv3, libxlsxwriter4...) entran en las
# dependencias por dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Las ventanas están medidas para Arial: Liberation Sans tiene sus medidas.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Los textos de los diálogos propios de Qt en español.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
