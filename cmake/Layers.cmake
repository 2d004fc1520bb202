# add_layer(<name> <folder>...): a static library of the folders' sources, but for main.cpp, on top of the layer
# added before it. Building it fails if one of its files includes from a later layer.
function(add_layer name)
    set(files "")
    set(visible ${VISIBLE_FOLDERS})
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND files ${found})
        cmake_path(GET folder FILENAME leaf)
        list(APPEND visible ${leaf})
    endforeach()
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

    # The check leaves an empty source file as its stamp, so that the library cannot be built without it.
    set(stamp ${PROJECT_BINARY_DIR}/layers/${name}.cpp)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/layers)
    list(JOIN visible "," allowed)
    add_custom_command(OUTPUT ${stamp}
        COMMAND scripts/check-includes ${allowed} ${ARGN}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/scripts/check-includes
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name} STATIC ${files} ${stamp})
    target_link_libraries(${name} PUBLIC ${TOP_LAYER})
    set(TOP_LAYER ${name} PARENT_SCOPE)
    set(VISIBLE_FOLDERS ${visible} PARENT_SCOPE)
endfunction()

# add_program(<name> <main file> <layer>)
function(add_program name main layer)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${layer})
    add_dependencies(${name} art)
    add_dependencies(programs ${name})
endfunction()
