# One library per folder group. Sources are globbed so that adding a class is adding a file pair;
# CONFIGURE_DEPENDS makes ninja re-glob when files appear.
function(zuvo_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  set(srcs)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    # tools/content keeps its npm packages beside its script; none of them is ours to build.
    list(FILTER found EXCLUDE REGEX "/node_modules/")
    list(APPEND srcs ${found})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# One GoogleTest executable per test folder; CTest runs its cases in parallel.
# ENV adds environment entries ("NAME=value") to the cases whose names match ENV_TESTS (a
# regular expression; every case without one).
function(zuvo_tests name)
  cmake_parse_arguments(ARG "" "ENV_TESTS" "DIRS;LINKS;ENV" ${ARGN})
  set(srcs)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZUVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZUVO_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  # The environment of every case. Not through gtest_discover_tests' PROPERTIES: CMake 3.25 splits
  # a list value there, so only the first entry arrived. A script run after the discovered list is
  # read sets it on each case (${name}_TESTS names them).
  set(env "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  set(extra "${env}")
  list(APPEND extra ${ARG_ENV})
  if(NOT ARG_ENV_TESTS)
    set(ARG_ENV_TESTS ".")
  endif()
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${script}"
    "if(DEFINED ${name}_TESTS)\n"
    "  set(matching \${${name}_TESTS})\n"
    "  list(FILTER matching INCLUDE REGEX \"${ARG_ENV_TESTS}\")\n"
    "  set(others \${${name}_TESTS})\n"
    "  list(FILTER others EXCLUDE REGEX \"${ARG_ENV_TESTS}\")\n"
    "  if(others)\n"
    "    set_tests_properties(\${others} PROPERTIES ENVIRONMENT \"${env}\")\n"
    "  endif()\n"
    "  if(matching)\n"
    "    set_tests_properties(\${matching} PROPERTIES ENVIRONMENT \"${extra}\")\n"
    "  endif()\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
