#pragma once

namespace gx {
class GxDictionary;
}

// The property list at a resource name (resolved like every resource) as an
// autoreleased dictionary; null for a null name or a file that cannot be read
// as a dictionary. Callers report a missing file in their own words.
gx::GxDictionary* LoadDictionaryFromFile(const char* fileName);
