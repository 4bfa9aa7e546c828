#include "documents/blowfish.h"

#include "documents/blowfish_tables.h"
#include "documents/secret.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Blocks in flight at once. A single block is one long chain of dependent table look-ups;
// independent blocks interleaved let the processor overlap those chains. Four lanes keep
// their halves in the registers of x86-64; more measured no faster.
constexpr int Lanes = 4;

inline std::uint32_t feistel(const std::uint32_t (&s)[4][256], std::uint32_t x)
{
    return ((s[0][x >> 24] + s[1][(x >> 16) & 0xff]) ^ s[2][(x >> 8) & 0xff]) + s[3][x & 0xff];
}

// The 16 rounds over every lane. Enciphering takes the P-array words first to last,
// deciphering last to first; the halves are swapped at the end, as the cipher defines.
// The lanes are spelled out by pack expansion rather than a loop: compilers keep each lane's
// halves in registers of their own instead of vectorising the lanes with emulated look-ups.
template <bool Reverse, std::size_t... K>
inline void rounds(const std::uint32_t (&p)[18], const std::uint32_t (&s)[4][256],
                   std::uint32_t (&l)[sizeof...(K)], std::uint32_t (&r)[sizeof...(K)],
                   std::index_sequence<K...>)
{
    constexpr auto key = [](int i) { return Reverse ? 17 - i : i; };
    ((l[K] ^= p[key(0)]), ...);
    for (int i = 1; i < 17; i += 2) {
        ((r[K] ^= feistel(s, l[K]) ^ p[key(i)]), ...);
        ((l[K] ^= feistel(s, r[K]) ^ p[key(i + 1)]), ...);
    }
    ((r[K] ^= p[key(17)]), ...);
    (std::swap(l[K], r[K]), ...);
}

template <bool Reverse>
void processBuffer(const std::uint32_t (&p)[18], const std::uint32_t (&s)[4][256], char *data,
                   qsizetype size)
{
    constexpr qsizetype Block = Blowfish::BlockSize;
    const qsizetype blocks = size / Block;
    qsizetype b = 0;
    for (; b + Lanes <= blocks; b += Lanes) {
        char *at = data + b * Block;
        std::uint32_t l[Lanes], r[Lanes];
        for (int k = 0; k < Lanes; ++k) {
            l[k] = qFromLittleEndian<std::uint32_t>(at + k * Block);
            r[k] = qFromLittleEndian<std::uint32_t>(at + k * Block + 4);
        }
        rounds<Reverse>(p, s, l, r, std::make_index_sequence<Lanes>());
        for (int k = 0; k < Lanes; ++k) {
            qToLittleEndian<std::uint32_t>(l[k], at + k * Block);
            qToLittleEndian<std::uint32_t>(r[k], at + k * Block + 4);
        }
    }
    for (; b < blocks; ++b) {
        char *at = data + b * Block;
        std::uint32_t l[1] = {qFromLittleEndian<std::uint32_t>(at)};
        std::uint32_t r[1] = {qFromLittleEndian<std::uint32_t>(at + 4)};
        rounds<Reverse>(p, s, l, r, std::make_index_sequence<1>());
        qToLittleEndian<std::uint32_t>(l[0], at);
        qToLittleEndian<std::uint32_t>(r[0], at + 4);
    }
}

} // namespace

Blowfish::~Blowfish()
{
    wipeMemory(m_p, sizeof m_p);
    wipeMemory(m_s, sizeof m_s);
}

bool Blowfish::KeySetup(QByteArrayView key)
{
    m_keyed = false;
    std::memcpy(m_p, BlowfishTables::initialP, sizeof m_p);
    std::memcpy(m_s, BlowfishTables::initialS, sizeof m_s);
    if (key.isEmpty())
        return false;

    // The key bytes, repeated as often as needed, go into the P-array most significant byte
    // of each word first.
    const auto *bytes = reinterpret_cast<const unsigned char *>(key.data());
    const qsizetype length = std::min(key.size(), EffectiveKeyBytes);
    qsizetype next = 0;
    for (std::uint32_t &word : m_p) {
        std::uint32_t mixed = 0;
        for (int i = 0; i < 4; ++i) {
            mixed = (mixed << 8) | bytes[next];
            next = (next + 1) % length;
        }
        word ^= mixed;
    }

    // Then a zero block is enciphered over and over, each result replacing the next two
    // words of the P-array and then of the S-boxes, so every table depends on the key.
    std::uint32_t left = 0, right = 0;
    for (int i = 0; i < 18; i += 2) {
        encipherBlock(left, right);
        m_p[i] = left;
        m_p[i + 1] = right;
    }
    for (auto &box : m_s) {
        for (int i = 0; i < 256; i += 2) {
            encipherBlock(left, right);
            box[i] = left;
            box[i + 1] = right;
        }
    }

    m_keyed = std::none_of(std::begin(m_s), std::end(m_s), &Blowfish::hasRepeatedEntry);
    return m_keyed;
}

bool Blowfish::hasRepeatedEntry(const std::uint32_t (&box)[256])
{
    std::uint32_t sorted[256];
    std::copy(std::begin(box), std::end(box), sorted);
    std::sort(std::begin(sorted), std::end(sorted));
    const bool repeated = std::adjacent_find(std::begin(sorted), std::end(sorted)) != std::end(sorted);
    wipeMemory(sorted, sizeof sorted);  // a whole S-box, left on the stack otherwise
    return repeated;
}

void Blowfish::encipherBlock(std::uint32_t &left, std::uint32_t &right) const
{
    std::uint32_t l[1] = {left}, r[1] = {right};
    rounds<false>(m_p, m_s, l, r, std::make_index_sequence<1>());
    left = l[0];
    right = r[0];
}

void Blowfish::decipherBlock(std::uint32_t &left, std::uint32_t &right) const
{
    std::uint32_t l[1] = {left}, r[1] = {right};
    rounds<true>(m_p, m_s, l, r, std::make_index_sequence<1>());
    left = l[0];
    right = r[0];
}

void Blowfish::encipher(char *data, qsizetype size) const
{
    Q_ASSERT(m_keyed);
    processBuffer<false>(m_p, m_s, data, size);
}

void Blowfish::decipher(char *data, qsizetype size) const
{
    Q_ASSERT(m_keyed);
    processBuffer<true>(m_p, m_s, data, size);
}
