/*
 * Holds the explain-mistakes switch in one global that is loaded from, and saved to, the
 * preferences store.
 */
#include "shell/explainmistakes.h"

#include "store/preferences.h"

namespace k04d {

namespace {
bool g_explain = true;
} // namespace

bool explainMistakesOn()
{
    return g_explain;
}

void startExplainMistakes()
{
    g_explain = store::keptExplainMistakes();
}

void chooseExplainMistakes(bool on)
{
    g_explain = on;
    store::keepExplainMistakes(on);
}

} // namespace k04d
