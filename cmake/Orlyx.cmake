# Build conventions shared by every area of the tree.
include(GNUInstallDirs)
find_package(PkgConfig REQUIRED)

set(ORLYX_WARNINGS -Wall -Wextra)
set(ORLYX_SAN_FLAGS)
if(ORLYX_SANITIZE)
  set(ORLYX_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
elseif(ORLYX_TSAN)
  set(ORLYX_SAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
endif()
if(ORLYX_FUZZ)
  set(ORLYX_SAN_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
endif()
if(ORLYX_SAN_FLAGS)
  add_compile_options(${ORLYX_SAN_FLAGS} -O1 -g)
  add_link_options(${ORLYX_SAN_FLAGS})
endif()

if(ORLYX_TESTS AND NOT ORLYX_FUZZ)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# orlyx_pkg(<Name> <pkg-config module>...) makes the imported target PkgConfig::<Name> once.
function(orlyx_pkg name)
  if(NOT TARGET PkgConfig::${name})
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  endif()
endfunction()

# orlyx_library(<name> DIRS <dir>... [DEPS <target>...])
# A static library of every .cpp/.c file directly in the given folders (relative
# to the calling CMakeLists.txt). Includes are written from the tree's root.
function(orlyx_library name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB s CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.c)
    list(APPEND srcs ${s})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ORLYX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# orlyx_tests(<name> DIRS <dir>... DEPS <target>...)
# One GoogleTest program of every .cpp file in the given folders; each test
# runs as its own CTest test (fixtures are written by the tests themselves).
function(orlyx_tests name)
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  if(NOT ORLYX_TESTS OR ORLYX_FUZZ)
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
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${ORLYX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # No sound device, llvmpipe drawing on the calling thread, and no shader
  # disk cache (its writer thread and one folder shared by parallel tests).
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;LP_NUM_THREADS=0;MESA_SHADER_CACHE_DISABLE=true")
endfunction()
