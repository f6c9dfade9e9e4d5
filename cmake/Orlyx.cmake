# Build conventions shared by every area of the tree.
include(GNUInstallDirs)
find_package(PkgConfig REQUIRED)

set(ORLYX_WARNINGS -Wall -Wextra)
set(ORLYX_SAN_FLAGS)
if(ORLYX_SANITIZE OR ORLYX_FUZZ)
  set(ORLYX_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
elseif(ORLYX_TSAN)
  set(ORLYX_SAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
endif()
if(ORLYX_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ORLYX_FUZZ needs clang (-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)")
endif()
if(ORLYX_SAN_FLAGS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT ORLYX_TSAN)
  # Third-party code that trips a check on its own, whichever file it is built in.
  list(APPEND ORLYX_SAN_FLAGS -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/sanitizer-ignorelist.txt)
endif()
# The debug information of the sanitizer builds. A sanitizer's report needs
# only line tables (-gline-tables-only: file, line and inlined frames), which
# CI takes: objects a third smaller, compiles and links quicker. A debugger's
# look at variables needs the full -g.
set(ORLYX_DEBUG_INFO -g CACHE STRING "Debug information flag of the sanitizer builds")
# The ThreadSanitizer build runs only the threaded programs' tests, which wait
# on their servers more than they compute: it optimises nothing, in about half
# the compile time.
set(ORLYX_SAN_OPT -O1)
if(ORLYX_TSAN)
  set(ORLYX_SAN_OPT -O0)
endif()
if(ORLYX_SAN_FLAGS)
  add_compile_options(${ORLYX_SAN_FLAGS} ${ORLYX_SAN_OPT} ${ORLYX_DEBUG_INFO})
  add_link_options(${ORLYX_SAN_FLAGS})
  # The code under test is optimised a little so that the sanitized tests run
  # at a useful speed; the tests' own files are not, which halves their compile
  # time and loses no check.
  set(ORLYX_TEST_OPT -O0)
endif()
# The libraries whose code the tests run little of (a dialog is built and
# shown a few times a test; the servers, the road's stops and the kits answer
# a few requests) are not optimised in the sanitizer builds either: -O1 costs
# them twice the compile time and would save the tests almost nothing. The
# engine, the data, protocol and network code, the UI framework, the scene,
# battle and combat, and the sample tree, which the tests' frames, tables and
# written trees run through, keep it.
set(ORLYX_SAN_UNOPTIMISED game_dialogs dialog_test_kit game_shell account_kit extensions sample_servers sample_road
    sample_road_stops)
# With ORLYX_FUZZ the libraries (and the fuzz targets) carry libFuzzer's
# coverage instrumentation, so one build serves both the tests and the fuzz
# targets.
set(ORLYX_LIB_FLAGS)
if(ORLYX_FUZZ)
  set(ORLYX_LIB_FLAGS -fsanitize=fuzzer-no-link)
endif()

# lld links the large sanitized programs in a third of ld.bfd's time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_link_options(-fuse-ld=lld)
endif()
# The AddressSanitizer build's programs are linked at a fixed address: a
# position-independent test program carries about two million relocations
# (45 MB for the road's tests) that every one of its processes applies before
# main, some 0.2 s of CPU a start over the few hundred starts of a test run.
# The client and the ThreadSanitizer build stay position-independent.
if(ORLYX_SANITIZE OR ORLYX_FUZZ)
  add_link_options(-no-pie)
endif()

# With ORLYX_PCH (clang) every library and test program precompiles the
# standard library's most used headers, which are most of what each file here
# compiles: one precompiled header serves every library (and fuzz target), another (with gtest.h,
# at the tests' optimisation level) every test program. A file that lacks one
# of their includes still compiles there, so CI also parses each file it
# changes alone (tools/check-includes.sh).
set(ORLYX_STD_PCH)
if(ORLYX_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Without a timestamp in the precompiled headers ccache can reuse the objects
  # built with them (given CCACHE_SLOPPINESS=pch_defines,time_macros).
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  foreach(header algorithm array cmath cstdint cstdio cstdlib cstring functional map memory set
                 string string_view unordered_map utility vector)
    list(APPEND ORLYX_STD_PCH "$<$<COMPILE_LANGUAGE:CXX>:<${header}>>")
  endforeach()
endif()
# orlyx_pch_host(<name> <header>...): a target of one empty file that builds
# the precompiled header the others reuse (with REUSE_FROM <name>); it has the
# compile options of those that reuse it (clang rejects a precompiled header
# built at another optimisation level).
function(orlyx_pch_host name)
  set(src ${CMAKE_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${src} CONTENT "")
  add_library(${name} OBJECT ${src})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
if(ORLYX_STD_PCH)
  orlyx_pch_host(orlyx_pch_libraries ${ORLYX_STD_PCH})
  target_compile_options(orlyx_pch_libraries PRIVATE ${ORLYX_WARNINGS} ${ORLYX_LIB_FLAGS})
  if(ORLYX_SAN_FLAGS)
    orlyx_pch_host(orlyx_pch_libraries_o0 ${ORLYX_STD_PCH})
    target_compile_options(orlyx_pch_libraries_o0 PRIVATE ${ORLYX_WARNINGS} ${ORLYX_LIB_FLAGS} -O0)
  endif()
endif()

if(ORLYX_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # Every test file includes gtest.h; with clang the test programs precompile
  # it (gcc's much larger precompiled headers cost more than they save).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    orlyx_pch_host(orlyx_pch_tests <gtest/gtest.h> ${ORLYX_STD_PCH})
    target_compile_options(orlyx_pch_tests PRIVATE ${ORLYX_WARNINGS} ${ORLYX_TEST_OPT})
    target_link_libraries(orlyx_pch_tests PRIVATE GTest::gtest GTest::gmock)
  endif()
endif()

# orlyx_pkg(<Name> <pkg-config module>...) makes the imported target PkgConfig::<Name> once.
function(orlyx_pkg name)
  if(NOT TARGET PkgConfig::${name})
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  endif()
endfunction()

# With ORLYX_UNITY a test or benchmark program (and with ORLYX_UNITY_LIBRARIES a library)
# compiles its files ORLYX_UNITY_BATCH at a time, each batch as one file: the
# project's headers, which its files share, are parsed once a batch instead of
# once a file. Parsing is most of an unoptimised compile: three batches of 8
# test files compiled as one take 0.6 of the time, and two batches of 24 of
# the dialogs' files as one 0.8 (the road's stops 0.89). A file's own names
# therefore must not clash with another file's
# of the same library or program (see docs/testing.md; the test
# unity_names checks it); the library files that stay out of the batches are
# listed in cmake/UnityAlone.cmake.
set(ORLYX_UNITY_BATCH 48 CACHE STRING "Source files compiled together in a unity build")
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)

# orlyx_unity_sources(<target> <srcs>) notes the files of <target> that its
# batches may join, for the test unity_names (tools/check-unity-names.py),
# which reads them from unity-sources.txt in the build folder.
function(orlyx_unity_sources name srcs)
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    set_property(GLOBAL APPEND PROPERTY ORLYX_UNITY_SOURCES "${name}\t${rel}")
  endforeach()
endfunction()

# orlyx_library(<name> [OBJECT] DIRS <dir>... [DEPS <target>...])
# A static library of every .cpp/.c file directly in the given folders (relative
# to the calling CMakeLists.txt). Includes are written from the tree's root.
# With OBJECT an object library: every one of its objects is linked into each
# program that links it (files that register themselves).
function(orlyx_library name)
  cmake_parse_arguments(A "OBJECT" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB s CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.c)
    list(APPEND srcs ${s})
  endforeach()
  if(A_OBJECT)
    add_library(${name} OBJECT ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ORLYX_WARNINGS} ${ORLYX_LIB_FLAGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  set(pch orlyx_pch_libraries)
  if(ORLYX_SAN_FLAGS AND name IN_LIST ORLYX_SAN_UNOPTIMISED)
    target_compile_options(${name} PRIVATE -O0)
    set(pch orlyx_pch_libraries_o0)
  endif()
  if(ORLYX_STD_PCH)
    target_precompile_headers(${name} REUSE_FROM ${pch})
  endif()
  set(batched)
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    get_filename_component(dir ${rel} DIRECTORY)
    if(rel IN_LIST ORLYX_UNITY_ALONE OR "${dir}/" IN_LIST ORLYX_UNITY_ALONE)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    else()
      list(APPEND batched ${src})
    endif()
  endforeach()
  orlyx_unity_sources(${name} "${batched}")
  if(ORLYX_UNITY_LIBRARIES)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORLYX_UNITY_BATCH})
  endif()
  set_property(GLOBAL APPEND PROPERTY ORLYX_LIBRARIES ${name})
endfunction()

# orlyx_tests(<name> DIRS <dir>... DEPS <target>... [SHARDS <n> | EACH])
# One GoogleTest program of every .cpp file in the given folders. CTest runs it
# in a few processes, the shards <name>/1 … <name>/N (one per
# ORLYX_TEST_FILES_PER_SHARD source files, or SHARDS of them for a program
# whose few files hold long tests), each running its slice of the tests one
# after another: a test leaves the process as it found it. A test of
# a suite whose name ends in "OwnProcess" or "DeathTest" runs instead in a
# process of its own, as the CTest test <name>/<Suite>.<Test>; with EACH, every
# test of the program does (tests of many seconds each: a parallel CTest
# starts them first and hands each to the next free core, however many the
# program gains).
set(ORLYX_TEST_FILES_PER_SHARD 6 CACHE STRING "Test source files per CTest shard of a test program")
function(orlyx_tests name)
  cmake_parse_arguments(A "EACH" "SHARDS" "DIRS;DEPS" ${ARGN})
  if(NOT ORLYX_TESTS)
    return()
  endif()
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tools/testing/TestEnvironment.cpp)
  orlyx_unity_sources(${name} "${srcs};${PROJECT_SOURCE_DIR}/tools/testing/TestEnvironment.cpp")
  target_compile_options(${name} PRIVATE ${ORLYX_WARNINGS} ${ORLYX_TEST_OPT})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(TARGET orlyx_pch_tests)
    target_precompile_headers(${name} REUSE_FROM orlyx_pch_tests)
  endif()
  if(ORLYX_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORLYX_UNITY_BATCH})
  endif()
  if(A_EACH)
    gtest_discover_tests(${name} TEST_PREFIX ${name}/ DISCOVERY_MODE PRE_TEST
      PROPERTIES COST 1000 LABELS own-process)
  else()
    orlyx_test_processes(${name} "${srcs}" "${A_SHARDS}")
  endif()
endfunction()

# Registers the CTest tests of the test program <name> made of <srcs>, in
# <shards> shards (when empty, one per ORLYX_TEST_FILES_PER_SHARD files).
function(orlyx_test_processes name srcs shards)
  set(alone "*OwnProcess.*:*OwnProcess/*:*DeathTest.*:*DeathTest/*")
  set(marked FALSE)
  foreach(src IN LISTS srcs)
    file(STRINGS ${src} hits REGEX "(OwnProcess|DeathTest)[ \t]*,")
    if(hits)
      set(marked TRUE)
    endif()
  endforeach()
  list(LENGTH srcs files)
  # COST lets a parallel ctest start the larger programs' shards first; a
  # program that names its shard count holds long tests, whose shards start
  # before all others.
  if(shards)
    set(cost 1000)
  else()
    math(EXPR shards "(${files} + ${ORLYX_TEST_FILES_PER_SHARD} - 1) / ${ORLYX_TEST_FILES_PER_SHARD}")
    math(EXPR cost "${files} * 100 / ${shards}")
  endif()
  set(args)
  if(marked)
    set(args --gtest_filter=-${alone})
  endif()
  foreach(i RANGE 1 ${shards})
    math(EXPR index "${i} - 1")
    add_test(NAME ${name}/${i} COMMAND ${name} ${args})
    set_tests_properties(${name}/${i} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      COST ${cost} TIMEOUT 1500 LABELS shard)
  endforeach()
  if(marked)
    gtest_discover_tests(${name} TEST_PREFIX ${name}/ TEST_FILTER ${alone}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS own-process)
  endif()
endfunction()
