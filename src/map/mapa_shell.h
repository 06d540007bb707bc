#pragma once
// MapaShell: what the map panel and the AR panel's back control ask of the app shell — the interface
// language, the markers of the game being played and where the AR panel was opened from. Manager
// implements it; the map's tests use the real shell on the main screen.

#include "content/linguas.h"
#include "content/marcadores.h"

namespace vilmora {

class MapaShell {
public:
    virtual ~MapaShell() = default;

    virtual Linguas Lg() const = 0;
    // The markers of the game being played.
    virtual Marcadorlista& Lista_marcadores() = 0;
    // The index in that list of the marker the group is heading for.
    virtual int Index_marcador() const = 0;

    // True while the AR panel was opened from a game; the back control clears it on its way back.
    virtual bool IsArbookfromjogo() const = 0;
    virtual void setArbookfromjogo(bool fromjogo) = 0;
    // Empties the AR content roots and destroys the content containers made for the AR panel.
    virtual void destroyArbooksMarkerContentContainer() = 0;
};

} // namespace vilmora
