/*
 * Makes a class derived from Page known to the engine, which can then create it and call its
 * members. A registration object links one static record per class into the library's chain, and
 * gives it the callbacks, the name and the factory. When a page is wanted, the factory packs the
 * engine's arguments into one PageArguments for the constructor. The macros add what has to be a
 * member of the class itself: the way to its record, and typed forms of the engine's binding
 * functions. Both routes turn members of the class into members of Page through AsPageMember.
 */
#pragma once

#include "engine/Page.h"
#include "foundation/Localizer.h"
#include "pageglue/PageRegistry.h"

#include <new>
#include <vector>

// What makes a class a page class:
//
//     class DrivesPage : public Page
//     {
//         KW_PAGE_CLASS(DrivesPage)
//
//     public:
//         explicit DrivesPage(const PageArguments& arguments);
//         static PageCallbacks Callbacks();
//
//     private:
//         void bu_ok_clk(const char* argument);
//     };
//
//     PageCallbacks DrivesPage::Callbacks()
//     {
//         return {{"bu_ok_clk", &DrivesPage::bu_ok_clk}};
//     }
//
// and one line among the process-wide objects:
//
//     const PageClassRegistration<DrivesPage> g_drivesPageClass;
//
// A class without callbacks leaves out Callbacks.

// A member of a page class in the form in which the engine calls it.
template <class C, class Result, class... Arguments>
auto AsPageMember(Result (C::*member)(Arguments...))
{
    // The cast compiles only if C derives from Page. It does not check the object, so the result
    // may be called only on a page that really is a C. A const member does not fit the parameter
    // and is turned down by the compiler.
    return static_cast<Result (Page::*)(Arguments...)>(member);
}

// A member that page files may call by name. It returns nothing or a text.
struct PageCallback
{
    // Neither constructor is explicit, so a table can list plain pairs such as {"bu_ok_clk",
    // &DrivesPage::bu_ok_clk}. The member's return type alone picks the constructor: void leads
    // here, CString to the next one.
    template <class C>
    PageCallback(const char* name, void (C::*member)(const char*)) : returnsText(false)
    {
        entry.name = name;
        entry.plain = AsPageMember(member);
    }

    template <class C>
    PageCallback(const char* name, CString (C::*member)(const char*)) : returnsText(true)
    {
        entry.name = name;
        entry.text = AsPageMember(member);
    }

    // Only one of entry.plain and entry.text is set by the constructors, and returnsText tells
    // which. Whoever reads the entry has to look at the flag first.
    PageCallbackEntry entry;
    bool returnsText;
};

using PageCallbacks = std::vector<PageCallback>;

// Holds a class's record and entries, and links them into the library's chain.
template <class C>
class PageClassRegistration
{
public:
    // Links the record first, then registers each callback against it, and fills in the name and
    // the factory at the end. The library receives the addresses of s_record and of the entries in
    // m_callbacks, so this object has to last as long as they are in use. That is why
    // registrations stand among the process-wide objects.
    PageClassRegistration()
    {
        RegisterPageClass{&s_record};
        // The test lets a class without Callbacks compile; the vector then stays empty and the
        // loop below does nothing. A private Callbacks also fails the test, and does so without an
        // error, so the function has to be public.
        if constexpr (requires { C::Callbacks(); })
            m_callbacks = C::Callbacks();
        // The loop binds by reference, because the address of the entry inside the vector is what
        // gets registered. A copy would be gone after its turn, and adding to the vector later
        // could move the entries away from their registered addresses.
        for (auto& [entry, returnsText] : m_callbacks)
        {
            // The flag picks the matching registration, so a member that returns text is never
            // entered as a plain one.
            if (returnsText)
                RegisterPageQueryCallback(&s_record, &entry);
            else
                RegisterPageCallback(&s_record, &entry);
        }
        // GetRecord tests the name, so the class counts as registered only from here on.
        s_record.name = C::kClassName;
        s_record.factory = CreateInstance;
    }
    // A copy would have a vector of its own, while the registered addresses lead into the first
    // one.
    PageClassRegistration(const PageClassRegistration&) = delete;
    PageClassRegistration& operator=(const PageClassRegistration&) = delete;

    // Null for a class that is not registered.
    static const PageClassRecord* GetRecord() { return s_record.name ? &s_record : nullptr; }

private:
    // The library learns the host's project from the pages that it is asked for.
    static Page* CreateInstance(AniWindow* window, Project* project, Page* mother, int x, int y, short zOrder,
                                DynaPage* description, const char* argument, Page** self, Page* caller,
                                TransformMatrix* matrix, TransformMatrix* rootMatrix)
    {
        // This comes before the construction, so that texts which the page's constructor looks up
        // through the Localizer already find the project.
        Localizer::SetProject(project);
        // If memory runs out, the result is null instead of an exception. That covers only the
        // allocation: an exception from the page's constructor still reaches the caller.
        return new (std::nothrow) C(PageArguments{window, project, mother, x, y, zOrder, description,
                                                  argument, self, caller, matrix, rootMatrix});
    }

    // Each page class has one record of its own. It is static so that GetRecord works without a
    // registration object at hand, and inline so that all source files which include this header
    // share it.
    static inline PageClassRecord s_record;
    // Filled once in the constructor and not changed afterwards, since the registered addresses
    // point into it.
    PageCallbacks m_callbacks;
};

// The members through which a class binds its own functions to the engine's events. They are
// exported under the class's name, which is why they cannot come from a base class.
#define KW_PAGE_BINDINGS(C)                                                                                  \
public:                                                                                                      \
    KW_API virtual TimerCallback* SetTimer(DWORD milliseconds, void (C::*member)(DWORD), DWORD value)        \
    {                                                                                                        \
        return Page::SetTimer(milliseconds, AsPageMember(member), value, nullptr);                           \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    KW_API OnButton* SetOnButton(int x, int y, short z, ActiveObject* anchor, const char* n1, Picture* p1,   \
                                 const char* n2, Picture* p2, const char* n3, Picture* p3, const char* n4,   \
                                 Picture* p4, const char* n5, Picture* p5, const char* n6, Picture* p6,      \
                                 const char* n7, Picture* p7, void* data, DataMember m1, DataMember m2,      \
                                 DataMember m3, DataMember m4, DataMember m5, DataMember m6, DataMember m7,  \
                                 DataMember m8, DataMember m9, DataMember m10, DataMember m11, bool enabled) \
    {                                                                                                        \
        return Page::SetOnButton(x, y, z, anchor, n1, p1, n2, p2, n3, p3, n4, p4, n5, p5, n6, p6, n7, p7,    \
                                 data, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, enabled);               \
    }                                                                                                        \
    KW_API CallBackSerializer* SetKillCallback(void (C::*member)(ActiveObject*, bool, ObjectMap::iterator),  \
                                               ActiveObject* object)                                         \
    {                                                                                                        \
        return Page::SetKillCallback(AsPageMember(member), object);                                          \
    }                                                                                                        \
    KW_API CallBackSerializer* SetPosCallback(void (C::*member)(ActiveObject*, int, int),                    \
                                              ActiveObject* object)                                          \
    {                                                                                                        \
        return Page::SetPosCallback(AsPageMember(member), object);                                           \
    }                                                                                                        \
    KW_API CallBackSerializer* SetNodeCallback(void (C::*member)(short), const char* node)                   \
    {                                                                                                        \
        return Page::SetNodeCallback(AsPageMember(member), node);                                            \
    }                                                                                                        \
    KW_API CallBackSerializer* SetNodeCallback(void (C::*member)(void*), const char* node, void* data)       \
    {                                                                                                        \
        return Page::SetNodeCallback(AsPageMember(member), node, data);                                      \
    }                                                                                                        \
    KW_API TransMatChangedCallBackSerializer* SetTransMatChangedCallback(                                    \
        void (C::*member)(TransformMatrix*, void*), TransformMatrix* matrix, void* data)                     \
    {                                                                                                        \
        return Page::SetTransMatChangedCallback(AsPageMember(member), matrix, data);                         \
    }                                                                                                        \
    KW_API CallBackSerializer* SetSoundCallback(void (C::*started)(void*), void (C::*later)(void*),          \
                                                const char* sound, int milliseconds, void* data)             \
    {                                                                                                        \
        return Page::SetSoundCallback(AsPageMember(started), AsPageMember(later), sound, milliseconds,       \
                                      data);                                                                 \
    }

// #C turns the class's own name into text, so DrivesPage is registered as "DrivesPage", and
// renaming the class also changes the name that the engine knows. The override of GetClassRecord
// leads from a page object back to its record. The bindings end in a private section, so whatever
// follows the macro in the class is private until the next access label. Classes that need only
// the bindings, such as those in OutsidePages.cpp, use KW_PAGE_BINDINGS alone and get no name or
// record from here.
#define KW_PAGE_CLASS(C)                                   \
public:                                                    \
    static constexpr const char* kClassName = #C;          \
    const PageClassRecord* GetClassRecord() const override \
    {                                                      \
        return PageClassRegistration<C>::GetRecord();      \
    }                                                      \
    KW_PAGE_BINDINGS(C)
