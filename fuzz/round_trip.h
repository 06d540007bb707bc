#pragma once
// The check the record fuzz targets share: whatever reads successfully must write and read back to
// the same record, or the target stops so the fuzzer keeps the input.

#include "content/json_mapping.h"
#include "platform/result.h"

#include <cstdlib>

namespace fuzzing {

template <typename T>
void checkRoundTrip(const platform::Result<T>& parsed)
{
    if (!parsed)
        return;
    const auto again = vilmora::fromJson<T>(vilmora::toJson(*parsed));
    if (!again || !(*again == *parsed))
        std::abort();
}

} // namespace fuzzing
