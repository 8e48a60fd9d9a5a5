# Shared build rules: every src/ folder is one static library found by glob, every tests/ file
# test_*.cpp its own GoogleTest executable, every bench/bench_*.cpp its own benchmark.

function(quorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QUORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quorvane_library(<name> <folder> [DEPS <targets...>])
function(quorvane_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.h
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  # A library whose folder holds only headers (or nothing yet) still links as a target.
  set(has_cpp FALSE)
  foreach(s ${srcs})
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(NOT has_cpp)
    list(APPEND srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quorvane_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY QUORVANE_LIBS_${folder} ${name})
endfunction()

# quorvane_tests(<folder> <link targets...>)
function(quorvane_tests folder)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/test_*.cpp)
  foreach(t ${tests})
    get_filename_component(base ${t} NAME_WE)
    string(REPLACE "/" "_" prefix ${folder})
    set(exe ${prefix}_${base})
    add_executable(${exe} ${t})
    target_link_libraries(${exe} PRIVATE quorvane_testsupport ${ARGN} GTest::gmock GTest::gtest)
    quorvane_warnings(${exe})
    gtest_discover_tests(${exe}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${prefix}
      DISCOVERY_MODE PRE_TEST)
  endforeach()
endfunction()
