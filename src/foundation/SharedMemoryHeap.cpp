#include "foundation/SharedMemoryHeap.h"

#include "foundation/MutexGuard.h"

#include <limits>
#include <utility>

struct SharedMemoryHeap::Header
{
    std::uint32_t nextBlockNumber;
    std::int32_t mark;
};

namespace
{

// Every block is this much larger than was asked for.
constexpr std::size_t kSpareBytes = 4;

constexpr std::size_t kMaxBlockSize = std::numeric_limits<std::int32_t>::max();

// Maps the whole of a section, which is made when it does not exist. The record has no view when
// that fails, or when the section is smaller than the size.
SharedBlockRecord MapSection(const char* name, std::size_t size)
{
    SharedBlockRecord block;
    block.section.Reset(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(size), name));
    if (!block.section)
        return {};

    block.view.Reset(MapViewOfFile(block.section.Get(), FILE_MAP_WRITE, 0, 0, 0));
    MEMORY_BASIC_INFORMATION region;
    if (!block.view || !VirtualQuery(block.view.Get(), &region, sizeof region) || region.RegionSize < size)
        return {};
    block.size = region.RegionSize;
    return block;
}

void* ViewOf(const SharedBlockRecord* record)
{
    return record ? record->view.Get() : nullptr;
}

} // namespace

SharedMemoryHeap::SharedMemoryHeap(const char* name, SharedMemoryHeapClient* client, unsigned long clientSize)
    : m_name(name), m_mutex(OpenMutexA(MUTEX_ALL_ACCESS, FALSE, m_name + "Mutex"))
{
    static_assert(sizeof(Header) == 8);

    if (!m_mutex)
        m_mutex.Reset(CreateMutexA(nullptr, FALSE, m_name + "Mutex"));
    if (!m_mutex)
        return;

    const MutexGuard lock(m_mutex.Get());
    m_header = MapSection(m_name, sizeof(Header));
    if (!GetHeader())
        return;

    const bool first = GetHeader()->nextBlockNumber == 0;
    if (first)
        GetHeader()->mark = -1;
    if (!client)
        return;
    if (void* block = first ? SharedMemoryHeap::Alloc(clientSize + kSpareBytes) : SharedMemoryHeap::Attach(0))
        client->Attach(first, block, this);
}

// Under the mutex, so that a newcomer never finds the header alive and block 0 gone.
SharedMemoryHeap::~SharedMemoryHeap()
{
    const MutexGuard lock(m_mutex.Get());
    m_blocks.clear();
    m_header = {};
}

SharedMemoryHeap::Header* SharedMemoryHeap::GetHeader() const
{
    return static_cast<Header*>(m_header.view.Get());
}

SharedBlockRecord* SharedMemoryHeap::Record(std::uint32_t number, std::size_t sizeWhenNew)
{
    SharedBlockRecord block =
        MapSection(Formatted("%s_%ld", m_name.GetString(), static_cast<long>(number)), sizeWhenNew);
    const void* view = block.view.Get();
    if (!view)
        return nullptr;
    block.number = number;
    return &m_blocks.emplace(view, std::move(block)).first->second;
}

void* SharedMemoryHeap::Alloc(std::size_t size)
{
    if (!GetHeader() || size > kMaxBlockSize)
        return nullptr;
    const MutexGuard lock(m_mutex.Get());
    return ViewOf(Record(GetHeader()->nextBlockNumber++, size + kSpareBytes));
}

void* SharedMemoryHeap::Attach(std::uint32_t number, SharedBlockRecord** record)
{
    const MutexGuard lock(m_mutex.Get());
    SharedBlockRecord* block = GetHeader() ? Record(number, kSpareBytes) : nullptr;
    if (record)
        *record = block;
    return ViewOf(block);
}

void SharedMemoryHeap::Free(void* view)
{
    const MutexGuard lock(m_mutex.Get());
    m_blocks.erase(view);
}

void SharedMemoryHeap::FreeBlockRecord(SharedBlockRecord* record)
{
    Free(ViewOf(record));
}

std::uint32_t SharedMemoryHeap::GetBlockId(const void* view)
{
    const MutexGuard lock(m_mutex.Get());
    const auto found = m_blocks.find(view);
    return found == m_blocks.end() ? 0 : found->second.number;
}

std::size_t SharedMemoryHeap::GetMappedSize(const void* view)
{
    const MutexGuard lock(m_mutex.Get());
    const auto found = m_blocks.find(view);
    return found == m_blocks.end() ? 0 : found->second.size;
}
