#pragma once
// SIGINT and SIGTERM as a flag the main loop polls, so a run ends between frames, never inside one.

namespace vilmora {

void installStopSignals();
bool stopSignalled();

} // namespace vilmora
