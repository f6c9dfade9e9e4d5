#pragma once

namespace gx {

// What a node showing text offers.
class GxLabelProtocol {
 public:
  virtual ~GxLabelProtocol() = default;
  virtual void setString(const char* text) = 0;
  virtual const char* getString() const = 0;
};

}  // namespace gx
