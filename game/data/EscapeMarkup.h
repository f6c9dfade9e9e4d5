#pragma once

#include <string>

// A text for a label that reads colour markup: every "[" becomes a
// full-width bracket, so that no text from a table, a server or another
// player opens a tag.
std::string EscapeMarkup(const std::string& utf8);
