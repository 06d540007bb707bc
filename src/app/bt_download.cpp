#include "app/bt_download.h"

#include "app/manager.h"
#include "app/ui.h"
#include "content/text_cut.h"
#include "engine/scene.h"

namespace vilmora {

namespace {
Manager* findManager(engine::Scene* scene)
{
    engine::Node* node = scene ? scene->find("Manager") : nullptr;
    return node ? node->component<Manager>() : nullptr;
}
} // namespace

void Bt_Download::awake()
{
    manager = findManager(scene());
    ui::setAction(btdownload, [this] { btdownloadClicked(); });
}

void Bt_Download::SetData(const std::string& _label, int _id, int _idDB)
{
    ui::setText(label, cutText(_label, kRowTitleMaxCodePoints));
    idDB = _idDB;
    id = _id;
}

void Bt_Download::btdownloadClicked()
{
    if (manager)
        manager->clickFromBtDownload(idDB, 0);
}

void Bt_PontoInteresse::awake()
{
    manager = findManager(scene());
    // Straight to the AR panel of free exploration, without the safety warning.
    ui::setAction(btplay, [this] {
        if (manager)
            manager->changePanel("arbookfrommodolivre");
    });
}

void Bt_PontoInteresse::SetData(const std::string& _label, int _idDB)
{
    ui::setText(label, cutText(_label, kRowTitleMaxCodePoints));
    idDB = _idDB;
}

} // namespace vilmora
