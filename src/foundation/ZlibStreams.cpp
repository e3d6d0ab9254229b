#include "foundation/ZlibStreams.h"

#include "framework/ScopeGuard.h"

#include <algorithm>
#include <new>

namespace
{

constexpr unsigned kChunkSize = 100;

// Room for a chunk that does not compress.
constexpr unsigned kCopierBufferSize = 113;

void Require(bool condition, BtStreamException::Code code)
{
    if (!condition)
        throw BtStreamException(code);
}

template <class Reader, class Writer>
unsigned CopyChunks(unsigned max, Reader read, Writer write)
{
    char chunk[kChunkSize];
    unsigned copied = 0;
    while (max == 0 || copied < max)
    {
        const unsigned count = read(chunk, max == 0 ? kChunkSize : std::min(kChunkSize, max - copied));
        if (count == 0)
            break;
        write(chunk, count);
        copied += count;
    }
    return copied;
}

} // namespace

ZlibStreamFilter::ZlibStreamFilter(unsigned bufferSize) : m_bufferSize(bufferSize)
{
    try
    {
        m_buffer = std::make_unique_for_overwrite<Bytef[]>(bufferSize);
    }
    catch (const std::bad_alloc&)
    {
        throw BtStreamException(BtStreamException::kNoBuffer);
    }
}

ZlibStreamFilter::~ZlibStreamFilter()
{
    Abandon();
}

void ZlibStreamFilter::Abandon() noexcept
{
    if (IsInflating())
        inflateEnd(&m_stream);
    else if (IsDeflating())
        deflateEnd(&m_stream);
    m_state = State::Idle;
}

void ZlibStreamFilter::StartInflating()
{
    Require(m_state == State::Idle, BtStreamException::kWrongState);
    m_stream = {};
    Require(inflateInit(&m_stream) == Z_OK, BtStreamException::kInflateInitFailed);
    m_state = State::Inflating;
    m_sawEndOfStream = false;
}

unsigned ZlibStreamFilter::ReadInflated(InStream& source, void* buffer, unsigned size)
{
    Require(IsInflating(), BtStreamException::kWrongState);
    m_stream.next_out = static_cast<Bytef*>(buffer);
    m_stream.avail_out = size;
    while (m_state == State::Inflating && m_stream.avail_out != 0)
    {
        if (m_stream.avail_in == 0)
        {
            m_stream.next_in = m_buffer.get();
            m_stream.avail_in = source.Read(m_buffer.get(), m_bufferSize);
        }
        const int result = inflate(&m_stream, Z_NO_FLUSH);
        m_sawEndOfStream = result == Z_STREAM_END;
        if (result != Z_OK)
            m_state = State::InflatingStopped;
    }
    return size - m_stream.avail_out;
}

void ZlibStreamFilter::EndInflating()
{
    Require(IsInflating(), BtStreamException::kWrongState);
    m_state = State::Idle;
    Require(inflateEnd(&m_stream) == Z_OK, BtStreamException::kInflateEndFailed);
}

void ZlibStreamFilter::StartDeflating()
{
    Require(m_state == State::Idle, BtStreamException::kWrongState);
    m_stream = {};
    Require(deflateInit(&m_stream, Z_DEFAULT_COMPRESSION) == Z_OK, BtStreamException::kDeflateInitFailed);
    m_state = State::Deflating;
}

int ZlibStreamFilter::DeflateStep(OutStream& sink, int flush)
{
    m_stream.next_out = m_buffer.get();
    m_stream.avail_out = m_bufferSize;
    const int result = deflate(&m_stream, flush);
    Require(result == Z_OK || result == Z_STREAM_END, BtStreamException::kDeflateFailed);
    if (const unsigned count = m_bufferSize - m_stream.avail_out)
        sink.Write(m_buffer.get(), count);
    return result;
}

void ZlibStreamFilter::WriteDeflated(OutStream& sink, const void* data, unsigned size)
{
    Require(IsDeflating(), BtStreamException::kWrongState);

    // After a failure the input pointer is stale, and the stream must not be finished as if whole.
    ScopeGuard abandon([this] { Abandon(); });
    m_stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    m_stream.avail_in = size;
    while (m_stream.avail_in != 0)
        DeflateStep(sink, Z_NO_FLUSH);
    abandon.Dismiss();
}

void ZlibStreamFilter::FinishDeflating(OutStream& sink)
{
    Require(IsDeflating(), BtStreamException::kWrongState);
    ScopeGuard abandon([this] { Abandon(); });
    while (DeflateStep(sink, Z_FINISH) != Z_STREAM_END)
    {
    }
    m_state = State::Idle;
    Require(deflateEnd(&m_stream) == Z_OK, BtStreamException::kDeflateEndFailed);
}

InflateInStream::InflateInStream(InStream* source) : InflateInStream(source, kChunkSize) {}

InflateInStream::InflateInStream(InStream* source, unsigned blockSize)
    : ZlibStreamFilter(blockSize), m_source(*source)
{
    StartInflating();
}

unsigned InflateInStream::Read(void* buffer, unsigned size)
{
    return ReadInflated(m_source, buffer, size);
}

DeflateOutStream::DeflateOutStream(OutStream* sink) : ZlibStreamFilter(kChunkSize), m_sink(*sink)
{
    StartDeflating();
}

DeflateOutStream::~DeflateOutStream()
{
    try
    {
        if (IsDeflating())
            Finish();
    }
    catch (...)
    {
        // The sink is left with a truncated stream, which its reader will notice.
    }
}

int DeflateOutStream::Write(const void* data, unsigned size)
{
    WriteDeflated(m_sink, data, size);
    return 0;
}

void DeflateOutStream::Finish()
{
    FinishDeflating(m_sink);
}

ZlibStreamCopier::ZlibStreamCopier() : ZlibStreamFilter(kCopierBufferSize) {}

unsigned ZlibStreamCopier::InflateCopy(OutStream* sink, InStream* source, unsigned max)
{
    StartInflating();
    ScopeGuard abandon([this] { Abandon(); });
    const unsigned written = CopyChunks(
        max, [&](char* chunk, unsigned size) { return ReadInflated(*source, chunk, size); },
        [&](const char* chunk, unsigned size) { sink->Write(chunk, size); });
    EndInflating();
    return written;
}

unsigned ZlibStreamCopier::DeflateCopy(OutStream* sink, InStream* source, unsigned max)
{
    StartDeflating();
    ScopeGuard abandon([this] { Abandon(); });
    const unsigned read = CopyChunks(
        max, [&](char* chunk, unsigned size) { return source->Read(chunk, size); },
        [&](const char* chunk, unsigned size) { WriteDeflated(*sink, chunk, size); });
    FinishDeflating(*sink);
    return read;
}
