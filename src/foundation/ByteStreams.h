#pragma once

// A source of bytes.
class InStream
{
public:
    virtual ~InStream() = default;

    // Fills the buffer with up to size bytes and returns how many; 0 at the end.
    virtual unsigned Read(void* buffer, unsigned size) = 0;
};

// A sink of bytes.
class OutStream
{
public:
    virtual ~OutStream() = default;

    // Takes all the bytes and returns 0, or throws.
    virtual int Write(const void* data, unsigned size) = 0;
};

// Reads memory that it does not own.
class MemoryInStream : public InStream
{
public:
    MemoryInStream(const void* data, unsigned size);

    unsigned Read(void* buffer, unsigned size) override;

private:
    const char* m_next;
    unsigned m_remaining;
};

// Collects bytes in two variables of the caller, which start at null and 0. The caller releases the
// buffer with free(). Every write may move the buffer, so this suits small results.
class MemoryOutStream : public OutStream
{
public:
    MemoryOutStream(void** buffer, unsigned* size);

    int Write(const void* data, unsigned size) override;

private:
    void*& m_buffer;
    unsigned& m_size;
};
