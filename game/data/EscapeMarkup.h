#pragma once

#include <string>

// A text for a label that reads colour markup, so that no text from a table,
// a server or another player opens a tag: a "[" that would open one (or could,
// with the text that follows) becomes a full-width bracket, and so does the
// "]" that closes it. Every other bracket is text and stays.
std::string EscapeMarkup(const std::string& utf8);
