# Gathers the notices that the linked libraries ask for into one text file:
#     cmake -DQT=FOLDER -DOUTPUT=FILE -P windows/notices.cmake
# FOLDER is the one that get-qt prints.
cmake_minimum_required(VERSION 3.25)

# The folders of Qt's source whose third-party code our build for Windows compiles. A library that get-qt's options
# turn on belongs here too.
set(third_party_folders
    3rdparty/blake2 3rdparty/double-conversion 3rdparty/easing 3rdparty/harfbuzz-ng 3rdparty/icc 3rdparty/libpng
    3rdparty/md4 3rdparty/md5 3rdparty/pcre2 3rdparty/rfc6234 3rdparty/sha1 3rdparty/sha3 3rdparty/tinycbor
    3rdparty/zlib corelib/text corelib/tools gui/painting gui/text
)

function(add_notice title text)
    string(REPEAT "=" 100 rule)
    file(APPEND ${OUTPUT} "\n${rule}\n${title}\n${rule}\n\n${text}\n")
endfunction()

function(add_notice_from_file title path)
    file(READ ${path} text)
    add_notice("${title}" "${text}")
endfunction()

# Qt describes the third-party code of a folder in qt_attribution.json: one component, or an array of them.
function(add_third_party_notices folder)
    file(READ ${folder}/qt_attribution.json components)
    string(JSON type TYPE "${components}")
    if(type STREQUAL OBJECT)
        set(components "[${components}]")
    endif()
    string(JSON count LENGTH "${components}")
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON name GET "${components}" ${index} Name)
        string(JSON copyright GET "${components}" ${index} Copyright)
        string(JSON licence GET "${components}" ${index} License)
        # Code in the public domain has no file.
        string(JSON licence_file ERROR_VARIABLE no_file GET "${components}" ${index} LicenseFile)
        set(text "")
        if(NOT no_file)
            file(READ ${folder}/${licence_file} text)
        endif()
        add_notice("${name}: ${licence}" "${copyright}\n\n${text}")
    endforeach()
endfunction()

execute_process(COMMAND dpkg-parsechangelog -l ${QT}/source/debian/changelog -S Version
    OUTPUT_VARIABLE qt_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/notices.txt ${OUTPUT} @ONLY)

add_notice_from_file("Qt: GNU Lesser General Public License" ${QT}/source/LICENSES/LGPL-3.0-only.txt)
add_notice_from_file("GNU General Public License" ${QT}/source/LICENSES/GPL-3.0-only.txt)
foreach(folder ${third_party_folders})
    add_third_party_notices(${QT}/source/src/${folder})
endforeach()
add_notice_from_file("MinGW-w64 runtime and winpthreads" ${QT}/runtime/mingw-w64-common.txt)

# The rest of GCC's file is about the compiler itself and the libraries of its other languages.
file(READ ${QT}/runtime/gcc-mingw-w64-base.txt gcc)
string(REGEX MATCH "GCC RUNTIME LIBRARY EXCEPTION.*requirements of the license of GCC\\." exception "${gcc}")
if(NOT exception)
    message(FATAL_ERROR "GCC's copyright file holds no runtime library exception")
endif()
add_notice("libgcc and libstdc++: GNU General Public License, version 3, with this exception" "${exception}")
