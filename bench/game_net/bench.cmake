# The archive benchmark compares with protobuf on the same content; the .proto
# is compiled for the benchmark only.
find_package(Protobuf REQUIRED)
protobuf_generate(LANGUAGE cpp OUT_VAR game_net_proto_srcs
  PROTOS ${CMAKE_CURRENT_LIST_DIR}/archive_compare.proto
  PROTOC_OUT_DIR ${CMAKE_CURRENT_BINARY_DIR})
add_custom_target(game_net_proto DEPENDS ${game_net_proto_srcs})
add_dependencies(bench_game_net game_net_proto)
target_sources(bench_game_net PRIVATE ${game_net_proto_srcs})
set_source_files_properties(${game_net_proto_srcs} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# protoc names the generated files by their folder below bench/.
target_include_directories(bench_game_net PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(bench_game_net PRIVATE protobuf::libprotobuf)

# The round-trip benchmark talks to the loopback test server.
target_link_libraries(bench_game_net PRIVATE net_test_server)
