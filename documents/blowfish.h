#pragma once

#include <QByteArrayView>

#include <cstdint>

// The Blowfish block cipher: 64-bit blocks, 16 rounds, keys of 1 to 72 effective bytes.
//
// Whole buffers are processed in electronic code book mode, each 8-byte block on its own.
// Enciphered documents store a block as two little-endian 32-bit halves: bytes 0-3 are the
// left half, bytes 4-7 the right half. (The usual convention, and the published test vectors,
// read the halves big-endian instead; encipherBlock() works on the halves themselves and so
// serves both.)
class Blowfish {
public:
    static constexpr qsizetype BlockSize = 8;
    // The key schedule cycles the key over the 18 words of the P-array, 4 bytes each, so
    // bytes beyond the 72nd never reach the cipher.
    static constexpr qsizetype EffectiveKeyBytes = 72;

    Blowfish() = default;
    Blowfish(const Blowfish &) = default;
    Blowfish &operator=(const Blowfish &) = default;
    // The P-array and S-boxes are the key in another form: overwritten before the memory goes.
    ~Blowfish();

    // Runs the key schedule. Returns false, and leaves the cipher unusable, when the key is
    // refused: it is empty, or one of the four S-boxes ends up holding two equal entries
    // (a weakness of the cipher that documents never use).
    bool KeySetup(QByteArrayView key);
    bool isKeyed() const { return m_keyed; }

    // In place, block after block, in the document byte order. A trailing part shorter than
    // a block stays as it is. Only after an accepted KeySetup().
    void encipher(char *data, qsizetype size) const;
    void decipher(char *data, qsizetype size) const;

    void encipherBlock(std::uint32_t &left, std::uint32_t &right) const;
    void decipherBlock(std::uint32_t &left, std::uint32_t &right) const;

    // True when the 256 entries of the box are not all different.
    static bool hasRepeatedEntry(const std::uint32_t (&box)[256]);

private:
    std::uint32_t m_p[18];
    std::uint32_t m_s[4][256];
    bool m_keyed = false;
};
