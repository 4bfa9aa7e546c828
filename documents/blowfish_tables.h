#pragma once

#include <cstdint>

// The cipher's starting state before any key is mixed in: the fractional hexadecimal digits
// of pi, generated into blowfish_tables.cpp by tools/gen_blowfish_tables.py.
namespace BlowfishTables {
extern const std::uint32_t initialP[18];
extern const std::uint32_t initialS[4][256];
} // namespace BlowfishTables
