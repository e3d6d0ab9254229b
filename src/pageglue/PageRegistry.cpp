/*
 * Links page class records into a list whose head exists before any static constructor runs.
 */
#include "pageglue/PageRegistry.h"

namespace
{

constinit PageClassRecord* g_firstPageClass = nullptr;

} // namespace

extern "C" PageClassRecord* WINAPI GetFirstPageClass()
{
    return g_firstPageClass;
}

RegisterPageClass::RegisterPageClass(PageClassRecord* record)
{
    record->next = std::exchange(g_firstPageClass, record);
}
