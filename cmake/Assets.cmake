# The asset step, and where the programs look for assets by default.

set(HOLDOUT_ASSET_DIR ${PROJECT_SOURCE_DIR}/assets)
set(HOLDOUT_ATLAS_DIR ${PROJECT_BINARY_DIR}/atlas)

# Only files that name the folders are given them: the rest compile alike in every checkout, and hit the cache.
file(GLOB_RECURSE sources src/*.cpp tools/*.cpp)
foreach(source IN LISTS sources)
    file(STRINGS ${source} uses REGEX "HOLDOUT_(ASSET|ATLAS)_DIR")
    if(uses)
        set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS
            "HOLDOUT_ASSET_DIR=\"${HOLDOUT_ASSET_DIR}\";HOLDOUT_ATLAS_DIR=\"${HOLDOUT_ATLAS_DIR}\"")
    endif()
endforeach()

add_custom_target(atlas ALL)
