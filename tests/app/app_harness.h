#pragma once
// The app shell's tests drive the real main screen through the shared screen harness.

#include "support/app/screen_harness.h"

namespace apptest {

using AppHarness = screentest::ScreenHarness;
using screentest::kBtF;
using screentest::kBtV;
using screentest::kBtVoltar;
using screentest::kConfirm;
using screentest::kLabelF;
using screentest::kLabelV;
using screentest::kMenu;
using screentest::kMsn;
using screentest::kQuestion;
using screentest::kWindow;

} // namespace apptest
