/*
 * Holds one program-wide read-aloud switch; starting ORs the kept preference with a one-start
 * request, and choosing also stores it.
 */
#include "shell/readaloud.h"

#include "store/preferences.h"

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

void startReadAloud(bool forThisStart)
{
    g_readAloud = forThisStart || store::keptReadAloud();
}

void chooseReadAloud(bool on)
{
    g_readAloud = on;
    store::keepReadAloud(on);
}

} // namespace k04d
