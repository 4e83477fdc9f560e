# Renders every picture at its own size and at double density into the resources of `book`.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(OPTIPNG optipng REQUIRED)
file(GLOB pictures CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pictures/*.svg)
file(GLOB figures CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pictures/figures/*.svg)

foreach(density 1 2)
    set(folder ${PROJECT_BINARY_DIR}/pictures/${density}x)
    file(MAKE_DIRECTORY ${folder})
    foreach(svg ${pictures})
        cmake_path(GET svg STEM name)
        add_custom_command(
            OUTPUT ${folder}/${name}.png
            COMMAND ${RSVG_CONVERT} --zoom ${density} --output ${folder}/${name}.png ${svg}
            # Without row filters these drawings are smaller, and decode in less than half the time.
            COMMAND ${OPTIPNG} -quiet -force -f0 -zc9 -zm9 -zs0 ${folder}/${name}.png
            DEPENDS ${svg} ${figures}
            VERBATIM
        )
        list(APPEND rendered ${folder}/${name}.png)
    endforeach()
endforeach()

qt_add_resources(book pictures PREFIX / BASE ${PROJECT_BINARY_DIR} FILES ${rendered} OPTIONS --no-compress)
