#pragma once

#include "framework/Handle.h"
#include "framework/String.h"

#include <cstddef>
#include <cstdint>
#include <map>

class SharedMemoryHeap;

// One mapping of a block in this process.
struct SharedBlockRecord
{
    UniqueHandle section;
    UniqueView view;
    std::uint32_t number = 0;
    std::size_t size = 0;
};

// The user of a heap's block 0.
class SharedMemoryHeapClient
{
public:
    // Called while the heap is being opened, under its mutex; the heap's operations may be used. The
    // first process gets a new block of zeros. Not called when the heap cannot be set up.
    virtual void Attach(bool first, void* firstBlock, SharedMemoryHeap* heap) = 0;

protected:
    ~SharedMemoryHeapClient() = default;
};

// Numbered blocks of memory that several processes share. A failure yields a null view.
class ISharedMemoryHeap
{
public:
    // Maps a new block of zeros under the next number.
    virtual void* Alloc(std::size_t size) = 0;

    // Ends one mapping. A block lives for as long as any process has it mapped.
    virtual void Free(void* view) = 0;

    // The number of a block that is mapped here; 0 for any other address.
    virtual std::uint32_t GetBlockId(const void* view) = 0;

    // Maps a block, anew with each call. One that has gone maps as a few zeros, so clients begin
    // their blocks with a word that is not 0.
    virtual void* Attach(std::uint32_t number, SharedBlockRecord** record = nullptr) = 0;

    virtual void FreeBlockRecord(SharedBlockRecord* record) = 0;

protected:
    ~ISharedMemoryHeap() = default;
};

// The heap NAME: the mutex "NAMEMutex", the header mapping "NAME" that hands out the numbers, and
// the mappings "NAME_0", "NAME_1" and so on. Any thread may use it. What is inside the blocks is
// guarded by the clients' own locks.
class SharedMemoryHeap : public ISharedMemoryHeap
{
public:
    // The client, which may be null, gets block 0 with room for at least clientSize + 8 bytes.
    SharedMemoryHeap(const char* name, SharedMemoryHeapClient* client, unsigned long clientSize);

    void* Alloc(std::size_t size) override;
    void Free(void* view) override;
    std::uint32_t GetBlockId(const void* view) override;
    void* Attach(std::uint32_t number, SharedBlockRecord** record = nullptr) override;
    void FreeBlockRecord(SharedBlockRecord* record) override;
    virtual ~SharedMemoryHeap();

    // How many bytes may be touched at a view, in whole pages; 0 for any other address. Sizes and
    // counts that are read from a block have to be checked against this.
    std::size_t GetMappedSize(const void* view);

private:
    struct Header;

    Header* GetHeader() const;
    SharedBlockRecord* Record(std::uint32_t number, std::size_t sizeWhenNew);

    CString m_name;
    UniqueHandle m_mutex;
    SharedBlockRecord m_header;
    std::map<const void*, SharedBlockRecord> m_blocks;
};
