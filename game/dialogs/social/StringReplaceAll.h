#pragma once

#include <string>

// Replaces every occurrence of `from` in the text by `to`, scanning on after
// each inserted text (so a `to` that holds `from` is not replaced again).
// An empty `from` changes nothing.
void StringReplaceAll(std::string& text, const std::string& from, const std::string& to);
