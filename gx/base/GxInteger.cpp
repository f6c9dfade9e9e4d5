/*
 * Makes boxed integers whose first reference goes to the autorelease pool.
 */
#include "gx/base/GxInteger.h"

namespace gx {

GxInteger* GxInteger::create(int value) {
  auto* integer = new GxInteger(value);
  integer->autorelease();
  return integer;
}

}  // namespace gx
