# The battle screen's benchmark builds its fixtures with the dialog-test kit.
target_link_libraries(bench_game_dialogs PRIVATE dialog_test_kit)
# The busy field frame counts the allocations of a frame.
target_sources(bench_game_dialogs PRIVATE ${PROJECT_SOURCE_DIR}/bench/AllocationCounter.cpp)
