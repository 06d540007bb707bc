#include "engine/layout_revision.h"

namespace engine {

namespace {

// Everything runs on the engine's thread; 0 stands for "never laid out".
std::uint64_t g_revision = 1;

} // namespace

std::uint64_t layoutRevision()
{
    return g_revision;
}

void markLayoutChanged()
{
    ++g_revision;
}

} // namespace engine
