#pragma once

namespace gx {

class GxDictionary;

// The property-list reader (libxml2). Reads an XML property list whose top
// object is a dictionary into a new GxDictionary owned by the caller:
// dictionaries, arrays and strings as GxDictionary, GxArray and GxString;
// integers and reals as a GxString of the number's text, true and false as
// "1" and "0"; dates, data and anything else are skipped. Null when the bytes
// are not such a property list.
GxDictionary* gxDictionaryFromPropertyList(const unsigned char* data, unsigned long length);

// The same for a file read whole through the shared file utilities (so a
// resource package is read in preference to the bundle); null when the file
// cannot be read or holds no dictionary.
GxDictionary* gxDictionaryFromPropertyListFile(const char* fullPath);

}  // namespace gx
