#pragma once
// ServidorHarness: the real main screen with a scripted HTTP client, the real libzip extractor and
// file storage on a temp folder, launched past the warning with the AR pack installed, plus helpers
// to script the catalogue and build game packages.

#include "content/jogodata.h"
#include "content/jogopronto.h"
#include "platform/libzip/zip_test_support.h"
#include "support/app/screen_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace servidortest {

inline const std::string kApi = "https://api.test/api/";
inline const std::string kStorage = "https://api.test/storage/";
using screentest::kBtV;
using screentest::kBtVoltar;
using screentest::kConfirm;
using screentest::kLabelVoltar;
using screentest::kMsn;
using screentest::kQuestion;
using screentest::kWindow;
inline const std::string kJogoPanel = "Canvas/jogo_panel";
inline const std::string kLista = "Canvas/jogo_panel/panel_slide1/myScrollRect1/content/";

// A game entry with the given id, languages and size.
inline vilmora::Jogopronto jogo(int id, std::vector<int> lgs = {0, 1}, float tamanho = 2.5f)
{
    vilmora::Jogopronto j;
    j.id = id;
    j.nome_pt = "Jogo " + std::to_string(id);
    j.nome_en = "Game " + std::to_string(id);
    j.lgs = std::move(lgs);
    j.versao_n = 4;
    j.tamanhoMB = tamanho;
    return j;
}

inline std::string lista(std::vector<vilmora::Jogopronto> jogos) { return vilmora::toJson(vilmora::JogoprontoLista{std::move(jogos)}); }

// The bytes of a valid game package for `id`, with one media file.
inline std::vector<std::uint8_t> pacote(const fakes::TempFolder& folder, int id, const std::string& mediaName = "intro.txt")
{
    vilmora::Jogodata info;
    info.id = id;
    info.nome_pt = "Jogo " + std::to_string(id);
    info.nome_en = "Game " + std::to_string(id);
    info.lgs = {0, 1};
    info.tamanhoMB = 2.5f;
    const auto file = folder / ("pacote" + std::to_string(id) + ".zip");
    ziptest::writeArchive(file, {{"infojogo.json", vilmora::toJson(info)},
                                 {"marcadoresfromjogo.json", "{\"data\":[]}"},
                                 {mediaName, "media"}});
    const std::string bytes = ziptest::readFile(file);
    return {bytes.begin(), bytes.end()};
}

inline std::vector<std::uint8_t> arquivo(const fakes::TempFolder& folder, const std::vector<ziptest::Entry>& entries)
{
    const auto file = folder / "crafted.zip";
    ziptest::writeArchive(file, entries);
    const std::string bytes = ziptest::readFile(file);
    return {bytes.begin(), bytes.end()};
}

// The main screen launched with the test addresses and the AR pack installed (so the launch does not
// ask about it), plus helpers for the game lists and the data folder.
class ServidorHarness : public screentest::ScreenHarness {
public:
    ServidorHarness() { installArPack(); }

    void launch(int lg = 0)
    {
        ScreenHarness::launch({{"url_api_dev", kApi}, {"url_storage_dev", kStorage}, {"lg", std::to_string(lg)}});
        ASSERT_NE(manager, nullptr);
        manager->iniPanel();
    }

    // Enough frames for every scripted request and the installation's pause to end.
    void settle() { tick(40); }

    // The row titles shown in one list container, in order.
    std::vector<std::string> rows(const std::string& container)
    {
        std::vector<std::string> out;
        engine::Node* list = node(kLista + container);
        if (!list)
            return out;
        for (engine::Node* row : list->children())
            if (!row->destroyRequested())
                if (engine::Node* label = row->child("label"))
                    out.push_back(label->component<engine::Text>()->text);
        return out;
    }
    std::vector<std::string> urls() const
    {
        std::vector<std::string> out;
        for (const auto& r : http.requests)
            out.push_back(r.url);
        return out;
    }
    std::filesystem::path data(const std::string& relative) const { return folder / "data" / relative; }
    std::string readData(const std::string& relative) const { return ziptest::readFile(data(relative)); }
    void writeData(const std::string& relative, const std::string& text)
    {
        std::filesystem::create_directories(data(relative).parent_path());
        ASSERT_TRUE(storage.writeText(data(relative), text));
    }
};

} // namespace servidortest
