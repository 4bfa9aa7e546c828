#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <utility>

// Sets the bytes to 0 in a way the compiler may not drop as a store nobody reads again.
inline void wipeMemory(void *data, std::size_t size) noexcept
{
    volatile unsigned char *byte = static_cast<volatile unsigned char *>(data);
    while (size--)
        *byte++ = 0;
}

// A password as typed (SecretText), or the key bytes made from one (SecretBytes): owned by one
// holder at a time and overwritten when it goes, so that it does not linger in freed memory.
//
// Only a buffer the holder alone owns can be wiped: a string still shared with another one
// (implicit sharing) would be copied by the first write, and the overwrite would hit the fresh
// copy while the text stays in the original. So a secret is taken by moving the string in, is
// read by reference through value(), and is never copied out; a buffer shared at the time of the
// wipe is left to its other owner.
template <typename Buffer>
class Secret {
public:
    Secret() = default;
    explicit Secret(Buffer &&value) noexcept : m_value(std::exchange(value, Buffer())) {}
    Secret(Secret &&other) noexcept : m_value(std::exchange(other.m_value, Buffer())) {}
    Secret &operator=(Secret &&other) noexcept
    {
        if (this != &other) {
            wipe();
            m_value = std::exchange(other.m_value, Buffer());
        }
        return *this;
    }
    Secret(const Secret &) = delete;
    Secret &operator=(const Secret &) = delete;
    ~Secret() { wipe(); }

    const Buffer &value() const { return m_value; }
    bool isEmpty() const { return m_value.isEmpty(); }

    // Overwrites the characters and releases the buffer.
    void wipe() noexcept
    {
        overwrite();
        m_value = Buffer();
    }

    // Overwrites the characters and leaves the secret empty, its buffer still allocated.
    void overwrite() noexcept
    {
        if (m_value.isDetached()) {
            // data() cannot detach here, so the write goes into the one buffer that held the text.
            wipeMemory(m_value.data(), std::size_t(m_value.size()) * sizeof *m_value.data());
        }
        m_value.truncate(0);
    }

private:
    Buffer m_value;
};

using SecretText = Secret<QString>;
using SecretBytes = Secret<QByteArray>;
