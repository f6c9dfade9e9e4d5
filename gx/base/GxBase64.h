#pragma once

namespace gx {

// Decodes standard base64 (RFC 4648 alphabet, "=" padding) into a new[] buffer
// the caller delete[]s. Bytes outside the alphabet (line breaks, spaces) are
// skipped, decoding stops at the first "=", and one to three characters left
// over at the end without "=" are dropped. Returns the decoded byte count; 0
// with a null buffer when a lone character stands before "=".
int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out);

}  // namespace gx
