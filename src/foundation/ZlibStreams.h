#pragma once

#include "foundation/ByteStreams.h"

#include <zlib.h>

#include <cstdint>
#include <exception>
#include <memory>

// The error of the zlib filters.
class BtStreamException : public std::exception
{
public:
    enum Code : std::int32_t
    {
        kDeflateInitFailed = -4,
        kInflateInitFailed = -5,
        kDeflateFailed = -6,
        kDeflateEndFailed = -8,
        kInflateEndFailed = -9,
        kNoBuffer = -10,
        kWrongState = -11,
    };

    explicit BtStreamException(Code code) : m_code(code) {}

    Code GetCode() const { return m_code; }
    const char* what() const noexcept override { return "Zlib-Fehler"; }

private:
    Code m_code;
};

// The state of one zlib stream (RFC 1950) and the steps that the filters below are made of.
class ZlibStreamFilter
{
public:
    ZlibStreamFilter(const ZlibStreamFilter&) = delete;
    ZlibStreamFilter& operator=(const ZlibStreamFilter&) = delete;
    virtual ~ZlibStreamFilter();

protected:
    explicit ZlibStreamFilter(unsigned bufferSize);

    void StartInflating();
    unsigned ReadInflated(InStream& source, void* buffer, unsigned size);
    void EndInflating();

    void StartDeflating();
    void WriteDeflated(OutStream& sink, const void* data, unsigned size);
    void FinishDeflating(OutStream& sink);

    // Gives up a stream in any state, so that the filter is idle again.
    void Abandon() noexcept;

    bool IsDeflating() const { return m_state == State::Deflating; }
    bool SawEndOfStream() const { return m_sawEndOfStream; }

private:
    enum class State
    {
        Idle,
        Deflating,
        Inflating,
        InflatingStopped,
    };

    bool IsInflating() const { return m_state == State::Inflating || m_state == State::InflatingStopped; }
    int DeflateStep(OutStream& sink, int flush);

    z_stream m_stream{};
    std::unique_ptr<Bytef[]> m_buffer;
    unsigned m_bufferSize;
    State m_state = State::Idle;
    bool m_sawEndOfStream = false;
};

// Inflates a source that it does not own. Corrupt or truncated data ends the stream early, without
// an exception.
class InflateInStream : public ZlibStreamFilter, public InStream
{
public:
    // The source is read in blocks of 100 bytes, or of the given size.
    explicit InflateInStream(InStream* source);
    InflateInStream(InStream* source, unsigned blockSize);

    unsigned Read(void* buffer, unsigned size) override;

    // Whether the stream has been read to its proper end, with a matching checksum.
    bool IsComplete() const { return SawEndOfStream(); }

private:
    InStream& m_source;
};

// Deflates into a sink that it does not own and that must outlive it.
class DeflateOutStream : public ZlibStreamFilter, public OutStream
{
public:
    explicit DeflateOutStream(OutStream* sink);

    // Finishes the stream unless that has been done. A failure goes unnoticed here.
    ~DeflateOutStream() override;

    int Write(const void* data, unsigned size) override;

    // Writes the rest of the compressed data, for callers that must know of a failure.
    void Finish();

private:
    OutStream& m_sink;
};

// Runs a whole source through zlib into a sink. The limit counts plain bytes, and 0 stands for none;
// the result is the number of plain bytes.
class ZlibStreamCopier : public ZlibStreamFilter
{
public:
    ZlibStreamCopier();

    unsigned InflateCopy(OutStream* sink, InStream* source, unsigned max);
    unsigned DeflateCopy(OutStream* sink, InStream* source, unsigned max);
};
