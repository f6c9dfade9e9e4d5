# The battle screen's benchmark builds its fixtures with the dialog-test kit.
target_link_libraries(bench_game_dialogs PRIVATE dialog_test_kit)
