/*
 * Holds version numbers as plain integers that the JSON mapping fills by key. Each record's
 * describe list serves both reading and writing, so a member left out of it would be neither read
 * nor written, and a key absent from the document leaves its number at 0.
 */
#pragma once
// Version numbers of the AR content (books, augmented markers, 3D objects).

#include "content/json_mapping.h"
#include "platform/result.h"

#include <string_view>

namespace vilmora {

struct ArbooksVersaoatualizacao {
    static constexpr std::string_view recordName = "ArbooksVersaoatualizacao";

    int arbversao_num = 0;

    // Self is deduced as const when a record is written and as mutable when it is read, which lets
    // one list do both.
    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("arbversao_num", s.arbversao_num);
    }

    static platform::Result<ArbooksVersaoatualizacao> CreateFromJSON(std::string_view text);

    bool operator==(const ArbooksVersaoatualizacao&) const = default;
};

struct MaterialParaDownload {
    static constexpr std::string_view recordName = "MaterialParaDownload";

    int arbversao_num = 0;
    int maumversao_num = 0;
    int obj3dversao_num = 0;

    template <typename Self, typename Visit>
    static void describe(Self& s, Visit& v)
    {
        v("arbversao_num", s.arbversao_num);
        v("maumversao_num", s.maumversao_num);
        v("obj3dversao_num", s.obj3dversao_num);
    }

    static platform::Result<MaterialParaDownload> CreateFromJSON(std::string_view text);

    bool operator==(const MaterialParaDownload&) const = default;
};

} // namespace vilmora
