// The Qt Bluetooth link on whatever this machine has (usually no adapter at all): the picker's list
// opens empty at once, a choice of an unknown device is ignored, and nothing blocks or throws.

#include "platform/qtbluetooth/qt_bluetooth.h"

#include "fakes/capturing_log.h"

#include <gtest/gtest.h>

namespace {

TEST(QtBluetooth, ConnectingOpensThePickerAtOnceAndIgnoresUnknownChoices)
{
    fakes::CapturingLog log;
    platform::qtbluetooth::QtBluetooth bt(log);
    bt.initialise();
    (void)bt.isAdapterOn();
    std::vector<std::size_t> listas;
    int selecionados = 0;
    const auto found =
        bt.onDevicesFound([&](const std::vector<platform::BluetoothDevice>& d) { listas.push_back(d.size()); });
    const auto selected = bt.onDeviceSelected([&](const std::string&) { ++selecionados; });
    bt.connectToService("00001101-0000-1000-8000-00805F9B34FB");
    ASSERT_FALSE(listas.empty());
    EXPECT_EQ(listas.front(), 0u);
    bt.chooseDevice("00:00:00:00:00:00");
    for (int i = 0; i < 10; ++i)
        bt.pump();
    EXPECT_EQ(selecionados, 0);
    bt.initialise(); // again, from a clean state
}

} // namespace
