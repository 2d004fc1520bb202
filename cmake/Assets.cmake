# The asset step, and where the programs look for assets by default.

set(HOLDOUT_ASSET_DIR ${PROJECT_SOURCE_DIR}/assets)
set(HOLDOUT_ATLAS_DIR ${PROJECT_BINARY_DIR}/atlas)

# Only these files are told: the rest compile alike in every checkout, and hit the cache.
set_source_files_properties(src/engine/storage/Assets.cpp PROPERTIES
    COMPILE_DEFINITIONS HOLDOUT_ASSET_DIR="${HOLDOUT_ASSET_DIR}")
set_source_files_properties(src/engine/render/Atlas.cpp PROPERTIES
    COMPILE_DEFINITIONS HOLDOUT_ATLAS_DIR="${HOLDOUT_ATLAS_DIR}")

# The tool stands apart from the engine, so that only a change to itself or to a picture runs it again.
file(GLOB sources CONFIGURE_DEPENDS tools/atlas/*.cpp)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
add_library(atlas_lib STATIC ${sources})
target_include_directories(atlas_lib PUBLIC tools)
target_link_libraries(atlas_lib
    PUBLIC fmt::fmt nlohmann_json::nlohmann_json
    PRIVATE PkgConfig::EXPAT PkgConfig::STB Threads::Threads)
add_executable(make_atlas tools/atlas/main.cpp)
target_link_libraries(make_atlas PRIVATE atlas_lib)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache $ENV{XDG_CACHE_HOME}/holdout/art)
elseif(DEFINED ENV{HOME})
    set(cache $ENV{HOME}/.cache/holdout/art)
else()
    set(cache ${PROJECT_SOURCE_DIR}/.cache/art)
endif()
set(HOLDOUT_ART_CACHE ${cache} CACHE PATH "Rendered pictures, shared by all build folders; safe to delete")

# The list changes when a picture is removed, which the pictures' own dates would not show.
file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${HOLDOUT_ASSET_DIR}/art/*.svg)
file(CONFIGURE OUTPUT pictures.txt CONTENT "${pictures}")
add_custom_command(OUTPUT ${HOLDOUT_ATLAS_DIR}/index.json
    COMMAND make_atlas ${HOLDOUT_ASSET_DIR}/art ${HOLDOUT_ATLAS_DIR} ${HOLDOUT_ART_CACHE}
    DEPENDS make_atlas ${pictures} ${PROJECT_BINARY_DIR}/pictures.txt
    COMMENT "Packing the atlas"
    VERBATIM)
add_custom_target(art ALL DEPENDS ${HOLDOUT_ATLAS_DIR}/index.json)
