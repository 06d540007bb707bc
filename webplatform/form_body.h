#pragma once
// Decoding of an application/x-www-form-urlencoded request body, keeping the fields in order.

#include "platform/result.h"
#include "records.h"

#include <string_view>

namespace vilmora::webplatform {

// "a=1&b=x%20y" → [("a", "1"), ("b", "x y")]; "+" stands for a blank. An empty body has no fields.
// Refused: a part without "=", an empty name, a "%" not followed by two hex digits, and names or
// values that are not valid UTF-8 once decoded.
platform::Result<FormFields> parseFormBody(std::string_view body);

} // namespace vilmora::webplatform
