#pragma once

#include "framework/String.h"

#include <cstddef>
#include <cstdint>

class AniWindow;
class Page;
class Project;
class TransformMatrix;
struct DynaPage;

// The records through which a library offers its page classes. The host reads them field by field,
// so their layout is fixed.

// What the engine gives a page's constructor, to be handed on to Page's.
struct PageArguments
{
    AniWindow* window;
    Project* project;
    // Null for the outermost page.
    Page* mother;
    // The place of a child page on its mother.
    int x;
    int y;
    short zOrder;
    DynaPage* description;
    // The text that was given to Goto or ChildPage.
    const char* argument;
    // Holds the page's address from the start of its construction to its end; may be null.
    Page** self;
    // The page that asked for this one, while that still lives.
    Page* caller;
    // Places a child page on its mother.
    TransformMatrix* matrix;
    // The parent of the page's own matrices, if they are to have one.
    TransformMatrix* rootMatrix;
};

using PageFactory = Page* (*)(AniWindow*, Project*, Page*, int, int, short, DynaPage*, const char*, Page**,
                              Page*, TransformMatrix*, TransformMatrix*);

using PlainCallback = void (Page::*)(const char* argument);
using TextCallback = CString (Page::*)(const char* argument);

struct PageCallbackEntry
{
    const char* name = nullptr;
    std::uintptr_t reserved = 0;
    // The list that holds the entry says which. The code address and the first adjustment are the
    // compiler's member pointer.
    union
    {
        PlainCallback plain = nullptr;
        TextCallback text;
    };
    std::uintptr_t adjustments[2] = {};
    PageCallbackEntry* next = nullptr;
    std::uintptr_t reserved2 = 0;
};

struct PageClassRecord
{
    const char* name = nullptr;
    PageFactory factory = nullptr;
    std::uintptr_t reserved = 0;
    PageCallbackEntry* plainCallbacks = nullptr;
    PageCallbackEntry* textCallbacks = nullptr;
    PageCallbackEntry* list3 = nullptr;
    PageCallbackEntry* list4 = nullptr;
    PageCallbackEntry* list5 = nullptr;
    PageCallbackEntry* list6 = nullptr;
    PageClassRecord* next = nullptr;
};

static_assert(sizeof(PageCallbackEntry) == 8 * sizeof(void*) &&
              offsetof(PageCallbackEntry, plain) == 2 * sizeof(void*) &&
              offsetof(PageCallbackEntry, next) == 6 * sizeof(void*));
static_assert(sizeof(PageClassRecord) == 10 * sizeof(void*) &&
              offsetof(PageClassRecord, plainCallbacks) == 3 * sizeof(void*) &&
              offsetof(PageClassRecord, next) == 9 * sizeof(void*));

// The element of that name in a chain of records or entries, or null.
template <class Link>
const Link* FindInChain(const Link* first, const CString& name)
{
    while (first && name != first->name)
        first = first->next;
    return first;
}
