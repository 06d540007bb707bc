#pragma once
// One Qt application object for the Qt adapters that need an event loop (media, positioning). The
// window makes its own before any adapter is used; a headless run gets a QCoreApplication made here
// on first use, whose events pumpEvents() then delivers once per frame.

namespace platform::qtcore {

// Makes sure a Qt application object exists. Call only when about to use a Qt object, never at
// program start (the window must be able to make its own first).
void ensureApplication();
// Delivers pending Qt events when the application object is ours; the window's loop does it
// otherwise. Cheap when nothing is pending.
void pumpEvents();

} // namespace platform::qtcore
