#pragma once
// The sensor log's records live with the sensors; the game panel creates the log when play begins.

#include "sensors/sensor_lista.h"
