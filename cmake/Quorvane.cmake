# Shared build rules: every src/ folder is one static library found by glob, every tests/ file
# test_*.cpp its own GoogleTest executable, every bench/bench_*.cpp its own benchmark.

function(quorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QUORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library whose folder does not exist (yet) is not declared; whoever links it links what it would have
# linked instead, so a chain of libraries keeps working while some of its folders are still empty.
function(quorvane_resolve_deps out)
  set(resolved)
  foreach(dep ${ARGN})
    get_property(forward GLOBAL PROPERTY QUORVANE_FORWARD_${dep} SET)
    if(forward)
      get_property(forward GLOBAL PROPERTY QUORVANE_FORWARD_${dep})
      list(APPEND resolved ${forward})
    else()
      list(APPEND resolved ${dep})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES resolved)
  set(${out} ${resolved} PARENT_SCOPE)
endfunction()

# quorvane_library(<name> <folder> [DEPS <targets...>])
function(quorvane_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  quorvane_resolve_deps(deps ${ARG_DEPS})
  if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder})
    set_property(GLOBAL PROPERTY QUORVANE_FORWARD_${name} ${deps})
    return()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.h
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.qrc)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  # A library whose folder holds only headers still links as a target.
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
  target_link_libraries(${name} PUBLIC ${deps})
  quorvane_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY QUORVANE_LIBS_${folder} ${name})
  set_property(GLOBAL APPEND PROPERTY QUORVANE_LIBRARIES ${name})
  set_property(TARGET ${name} PROPERTY QUORVANE_FOLDER ${folder})
endfunction()

# quorvane_group(<name> <targets...>): one name that links several libraries (those that exist).
function(quorvane_group name)
  quorvane_resolve_deps(deps ${ARGN})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${deps})
endfunction()

# quorvane_tests(<folder> <link targets...>)
function(quorvane_tests folder)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/test_*.cpp)
  foreach(t ${tests})
    get_filename_component(base ${t} NAME_WE)
    string(REPLACE "/" "_" prefix ${folder})
    set(exe ${prefix}_${base})
    add_executable(${exe} ${t})
    quorvane_resolve_deps(deps ${ARGN})
    target_link_libraries(${exe} PRIVATE quorvane_testsupport ${deps} GTest::gmock GTest::gtest)
    quorvane_warnings(${exe})
    gtest_discover_tests(${exe}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${prefix}
      DISCOVERY_MODE PRE_TEST)
  endforeach()
endfunction()
