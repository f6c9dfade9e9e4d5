#pragma once

#include <string>

namespace gx {
class GxUserDefault;
}

// The login's texts in the settings file ("UserName", "ServerName"): GBK in
// the client, UTF-8 in the file.

// Writes the GBK text in UTF-8 (an empty text when it is not GBK).
void SaveSettingsText(gx::GxUserDefault& settings, const char* key, const std::string& gbk);
// The text under the key in GBK. A value that is not UTF-8 was saved by an
// earlier build in GBK: it is taken as it is and written back in UTF-8.
std::string LoadSettingsText(gx::GxUserDefault& settings, const char* key);
