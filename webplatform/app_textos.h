#pragma once
// The app's own text table, built into the platform, so that its pages name a sensor reading's
// category with the app's words in both languages.

#include "content/textos.h"

namespace vilmora::webplatform {

// Read once from the copy built in; the table is the app's and always reads.
const Textos& textosDaApp();

} // namespace vilmora::webplatform
