#include "image/PhotoCD.h"

#include <atomic>

namespace
{

constexpr int kHighestResolution = 6;

std::atomic<int> g_maxResolution = kHighestResolution;

} // namespace

void ILKodakSetPhotoCDMaxResolution(int resolution)
{
    g_maxResolution = resolution;
}

int ILKodakGetPhotoCDMaxResolution()
{
    return g_maxResolution;
}
