# The scene's frame benchmark counts the allocations of a frame.
target_sources(bench_game_scene PRIVATE ${PROJECT_SOURCE_DIR}/bench/AllocationCounter.cpp)
