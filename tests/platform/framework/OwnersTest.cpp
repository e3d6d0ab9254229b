#include "framework/Handle.h"
#include "framework/ScopeGuard.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

int g_closedHandles = 0;

void CountClosing(HANDLE)
{
    ++g_closedHandles;
}

using CountedHandle = UniqueResource<HANDLE, CountClosing>;

// An object that counts its references and is never freed.
class Counted : public IUnknown
{
public:
    HRESULT WINAPI QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return ++references; }
    ULONG WINAPI Release() override { return --references; }

    ULONG references = 1;
};

TEST(ScopeGuard, RunsItsStepOnceWhetherEarlyOrOnTheWayOut)
{
    int runs = 0;
    {
        ScopeGuard guard([&] { ++runs; });
        guard.Run();
        EXPECT_EQ(runs, 1);
        guard.Run();
    }
    EXPECT_EQ(runs, 1);

    {
        ScopeGuard guard([&] { ++runs; });
        guard.Dismiss();
        guard.Run();
    }
    EXPECT_EQ(runs, 1);
}

TEST(UniqueResource, TakesAnInvalidHandleFromAnOutParameterForNull)
{
    g_closedHandles = 0;
    const HANDLE valid = reinterpret_cast<HANDLE>(8);
    for (const auto& [written, isHeld] : {std::pair(INVALID_HANDLE_VALUE, false), std::pair(valid, true)})
    {
        SCOPED_TRACE(written);
        const int closedBefore = g_closedHandles;
        {
            CountedHandle handle;
            *handle.Put() = written;
            EXPECT_EQ(static_cast<bool>(handle), isHeld);
            EXPECT_EQ(handle.Get(), isHeld ? written : nullptr);
        }
        EXPECT_EQ(g_closedHandles - closedBefore, isHeld ? 1 : 0);

        CountedHandle detached;
        *detached.Put() = written;
        EXPECT_EQ(detached.Detach(), isHeld ? written : nullptr);
    }
    EXPECT_EQ(g_closedHandles, 1);
}

TEST(ComPtr, ASharingOwnerHoldsAReferenceOfItsOwn)
{
    Counted object;
    {
        const ComPtr<IUnknown> first(&object);
        {
            const ComPtr<IUnknown> second = ShareComPtr<IUnknown>(first.Get());
            EXPECT_EQ(second.Get(), &object);
            EXPECT_EQ(object.references, 2u);
        }
        EXPECT_EQ(object.references, 1u);
    }
    EXPECT_EQ(object.references, 0u);
    EXPECT_FALSE(ShareComPtr<IUnknown>(nullptr));
}

} // namespace
