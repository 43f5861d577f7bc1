#include "shell/readaloud.h"

namespace k04d {

namespace {
bool g_readAloud = false;
} // namespace

bool readAloudOn()
{
    return g_readAloud;
}

void setReadAloudOn(bool on)
{
    g_readAloud = on;
}

} // namespace k04d
