#include "platform/qtcore/qt_events.h"

#include <QCoreApplication>


namespace platform::qtcore {

namespace {
int g_argc = 1;
char g_name[] = "vilmora";
char* g_argv[] = {g_name, nullptr};
// Never deleted: Qt's multimedia and positioning globals outlive any point where it could be.
QCoreApplication* g_ownApplication = nullptr;
} // namespace

void ensureApplication()
{
    if (QCoreApplication::instance() == nullptr)
        g_ownApplication = new QCoreApplication(g_argc, g_argv);
}

void pumpEvents()
{
    if (g_ownApplication && QCoreApplication::instance() == g_ownApplication)
        QCoreApplication::processEvents();
}

} // namespace platform::qtcore
