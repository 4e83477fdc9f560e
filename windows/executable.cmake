# Makes the target zelvarin one self-contained file with an icon and a manifest.

# Without -static the program would need the DLLs of the compiler's runtime.
target_link_options(zelvarin PRIVATE -static -s -Wl,--gc-sections)

# A static Qt brings all its plugins unless told otherwise. The Fusion style and PNG are not plugins.
qt_import_plugins(zelvarin NO_DEFAULT INCLUDE Qt6::QWindowsIntegrationPlugin)

# Each size of the icon is rendered anew, which is sharper than what Windows gets by scaling.
find_program(ICOTOOL icotool REQUIRED)
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/pictures/icon.svg)
file(GLOB icon_figures ${PROJECT_SOURCE_DIR}/assets/pictures/figures/*.svg)
set(render_icons)
set(icon_bitmaps)
foreach(size 16 20 24 32 40 48 64)
    list(APPEND render_icons COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o icon-${size}.png ${icon_svg})
    list(APPEND icon_bitmaps icon-${size}.png)
endforeach()
add_custom_command(OUTPUT zelvarin.ico
    ${render_icons}
    # The largest stays a PNG, as is usual: as a bitmap it would take a quarter of a megabyte.
    COMMAND ${RSVG_CONVERT} -w 256 -h 256 -o icon-256.png ${icon_svg}
    COMMAND ${ICOTOOL} --create -o zelvarin.ico ${icon_bitmaps} --raw=icon-256.png
    DEPENDS ${icon_svg} ${icon_figures}
    VERBATIM
)

enable_language(RC)
target_sources(zelvarin PRIVATE windows/zelvarin.rc)
set_source_files_properties(windows/zelvarin.rc PROPERTIES
    INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}
    OBJECT_DEPENDS "${PROJECT_BINARY_DIR}/zelvarin.ico;${CMAKE_CURRENT_LIST_DIR}/zelvarin.manifest"
)
