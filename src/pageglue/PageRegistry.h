#pragma once

#include "engine/PageClass.h"
#include "foundation/Export.h"

#include <windows.h>

// The head of the chain of this library's page classes, the one registered last first. The chain is
// complete before the entry point runs and never changes afterwards.
extern "C" KW_API PageClassRecord* WINAPI GetFirstPageClass();

// Registrars: constructing one puts a record at the head of the chain, or an entry at the head of
// one of a record's lists. Each record and each entry is registered once.

struct RegisterPageClass
{
    explicit RegisterPageClass(PageClassRecord* record);
};

template <PageCallbackEntry* PageClassRecord::*List>
struct RegisterPageCallbackIn
{
    RegisterPageCallbackIn(PageClassRecord* record, PageCallbackEntry* entry)
    {
        entry->next = std::exchange(record->*List, entry);
    }
};

using RegisterPageCallback = RegisterPageCallbackIn<&PageClassRecord::plainCallbacks>;
using RegisterPageQueryCallback = RegisterPageCallbackIn<&PageClassRecord::textCallbacks>;
using RegisterPageCallbackList3 = RegisterPageCallbackIn<&PageClassRecord::list3>;
using RegisterPageCallbackList4 = RegisterPageCallbackIn<&PageClassRecord::list4>;
using RegisterPageCallbackList5 = RegisterPageCallbackIn<&PageClassRecord::list5>;
using RegisterPageCallbackList6 = RegisterPageCallbackIn<&PageClassRecord::list6>;
