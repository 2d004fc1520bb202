# Language, warnings, and what makes builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave fields out on purpose. Without fused multiply-add, a seed gives one run everywhere.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 sees overlapping copies in plain std::string concatenation.
add_compile_options(-Wno-restrict)

option(HOLDOUT_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(HOLDOUT_SANITIZE)
    # The instrumentation makes g++ see uninitialised values inside the standard library.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are hashed relative to the checkout, so that checkouts share their hits.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

add_link_options(-Wl,--gc-sections)
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
