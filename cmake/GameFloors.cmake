# The floors of src/game: a folder may include the folders of the floors under
# its own, never one beside or above it. The files at the root of src/game
# stand apart: SceneRefs.h is seen by every floor, GameComponents.* register
# every component and sit on top.
#
#   cmake -DGAME=<src/game> -P GameFloors.cmake
#
# fails, naming each include that breaks the floors.

cmake_minimum_required(VERSION 3.25)

set(floor_0 audio diagnostics ads houses)  # sounds, the frame overlay, ad breaks, houses from a seed
set(floor_1 level)                         # the run: its flow keys, the level's controller and board
set(floor_2 doors frontend punishment tasks watchers)
set(floor_3 mother)                        # she opens doors
set(floor_4 interaction difficulty)        # items, calls to the mother, the look-at; her senses scaled
set(floor_5 hand)                          # the player's own: detection, pick-up, shooting, zones
set(floors 0 1 2 3 4 5)

if(NOT GAME OR NOT IS_DIRECTORY "${GAME}")
    message(FATAL_ERROR "GameFloors: -DGAME=<the game's source folder> is required")
endif()
get_filename_component(GAME "${GAME}" ABSOLUTE)

foreach(floor ${floors})
    foreach(folder ${floor_${floor}})
        set(floor_of_${folder} ${floor})
    endforeach()
endforeach()

set(faults "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${GAME}" "${GAME}/*")
foreach(folder ${folders})
    if(NOT IS_DIRECTORY "${GAME}/${folder}")
        continue()
    endif()
    if(NOT DEFINED floor_of_${folder})
        list(APPEND faults "${folder}/ has no floor: give it one in GameFloors.cmake")
        continue()
    endif()
    file(GLOB_RECURSE sources RELATIVE "${GAME}" "${GAME}/${folder}/*.h" "${GAME}/${folder}/*.cpp")
    foreach(source ${sources})
        file(STRINGS "${GAME}/${source}" includes REGEX "^#include \"game/[^\"]+\"")
        foreach(line ${includes})
            string(REGEX REPLACE "^#include \"(game/[^\"]+)\".*" "\\1" header "${line}")
            string(REGEX MATCH "^game/([^/]+)/" under "${header}")
            if(NOT under)
                continue() # a root file of the game: SceneRefs.h
            endif()
            set(target ${CMAKE_MATCH_1})
            if(target STREQUAL folder)
                continue()
            endif()
            if(NOT DEFINED floor_of_${target})
                list(APPEND faults "${source} includes ${header}, whose folder has no floor")
            elseif(NOT floor_of_${target} LESS floor_of_${folder})
                list(APPEND faults "${source} (floor ${floor_of_${folder}}) includes ${header} \
(floor ${floor_of_${target}}): an include reaches only down")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " listed)
    message(FATAL_ERROR "The game's floors do not hold:\n  ${listed}")
endif()
