/*
 * Connects two kinds of one-button rows to the Manager. SetData shortens the title and stores the
 * id; the download row passes that id on, while the point-of-interest row opens a fixed panel.
 */
#include "app/bt_download.h"

#include "app/manager.h"
#include "app/ui.h"
#include "content/text_cut.h"

namespace vilmora {

void Bt_Download::awake()
{
    ui::setAction(btdownload, this, [this] { btdownloadClicked(); });
}

void Bt_Download::SetData(const std::string& _label, int _id, int _idDB)
{
    ui::setText(label, cutText(_label, kRowTitleMaxCodePoints));
    idDB = _idDB;
    id = _id;
}

void Bt_Download::btdownloadClicked()
{
    // The row has no size to give, unlike Bt_Jogo, which passes its tamanhoMB here.
    manager->clickFromBtDownload(idDB, 0);
}

void Bt_PontoInteresse::awake()
{
    // Straight to the AR panel of free exploration, without the safety warning.
    ui::setAction(btplay, this, [this] {
        manager->changePanel("arbookfrommodolivre");
    });
}

void Bt_PontoInteresse::SetData(const std::string& _label, int _idDB)
{
    ui::setText(label, cutText(_label, kRowTitleMaxCodePoints));
    idDB = _idDB;
}

} // namespace vilmora
