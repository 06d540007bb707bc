/*
 * Gives each of the three content kinds its parsing entry point, handing the text to `fromJson`
 * with that kind's list as the record to fill.
 */
#include "ar/initial_info.h"

namespace vilmora {

platform::Result<arbook::InitialInfoList> arbook::InitialInfoList::CreateFromJSON(std::string_view text)
{
    return fromJson<InitialInfoList>(text);
}

platform::Result<maum::InitialInfoList> maum::InitialInfoList::CreateFromJSON(std::string_view text)
{
    return fromJson<InitialInfoList>(text);
}

platform::Result<obj3d::InitialInfoList> obj3d::InitialInfoList::CreateFromJSON(std::string_view text)
{
    return fromJson<InitialInfoList>(text);
}

} // namespace vilmora
