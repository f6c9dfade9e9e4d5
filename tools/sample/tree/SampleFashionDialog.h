#pragma once

#include "tools/sample/tree/CSampleWriter.h"

// The fashion-dress dialog ("ui_ShiZhuangGuanLi"): five dress cells on the
// left, each with its selection plate, icon and name; on the right the
// figure over its circle, the bonus caption and the seven bonus labels, and
// the fashion-refining button.
void WriteSampleFashionDialog(CSampleWriter& out);
