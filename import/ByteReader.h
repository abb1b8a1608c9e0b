#pragma once
// A forward reader over bytes that belong to someone else. Every read checks the
// length first, so a size taken from a file can never read or allocate past its end.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include <QByteArrayView>

class EndOfDataError : public std::runtime_error {
public:
    EndOfDataError() : std::runtime_error("unexpected end of data") { }
};

class ByteReader {
public:
    explicit ByteReader(QByteArrayView data)
        : data_(reinterpret_cast<const std::uint8_t*>(data.data())), size_(std::size_t(data.size()))
    {
    }

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return size_ - pos_; }
    bool atEnd() const { return pos_ >= size_; }
    // The unread bytes; valid while the data lives.
    const std::uint8_t* current() const { return data_ + pos_; }

    std::uint8_t u8()
    {
        need(1);
        return data_[pos_++];
    }
    std::uint16_t u16(bool littleEndian)
    {
        need(2);
        const std::uint8_t* p = data_ + pos_;
        pos_ += 2;
        return littleEndian ? std::uint16_t(p[0] | p[1] << 8) : std::uint16_t(p[0] << 8 | p[1]);
    }
    std::uint32_t u32(bool littleEndian)
    {
        need(4);
        const std::uint8_t* p = data_ + pos_;
        pos_ += 4;
        const std::uint32_t b0 = p[0], b1 = p[1], b2 = p[2], b3 = p[3];
        return littleEndian ? b0 | b1 << 8 | b2 << 16 | b3 << 24 : b0 << 24 | b1 << 16 | b2 << 8 | b3;
    }
    std::uint16_t u16le() { return u16(true); }
    std::uint32_t u32le() { return u32(true); }

    // Reads past n bytes. Past the end it stops at the end, as reading byte by byte
    // would, and then throws.
    void skip(std::uint64_t n)
    {
        if (n > remaining()) {
            pos_ = size_;
            throw EndOfDataError();
        }
        pos_ += std::size_t(n);
    }
    // The next n bytes, without a copy.
    QByteArrayView take(std::uint64_t n)
    {
        need(n);
        QByteArrayView view(reinterpret_cast<const char*>(data_ + pos_), qsizetype(n));
        pos_ += std::size_t(n);
        return view;
    }

private:
    void need(std::uint64_t n) const
    {
        if (n > remaining())
            throw EndOfDataError();
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
