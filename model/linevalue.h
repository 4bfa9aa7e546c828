#pragma once

#include <QtGlobal>

// One line of a figure: the sum of one throw of three coins, each coin giving 2 or 3.
enum class LineValue : quint8 {
    OldYin = 6,     // yin, changes into yang
    YoungYang = 7,  // yang, stays
    YoungYin = 8,   // yin, stays
    OldYang = 9,    // yang, changes into yin
};

constexpr bool isYang(LineValue v) { return v == LineValue::YoungYang || v == LineValue::OldYang; }
constexpr bool isChanging(LineValue v) { return v == LineValue::OldYin || v == LineValue::OldYang; }

// The value as a digit 6..9 and back; anything else is not a line value.
constexpr int lineDigit(LineValue v) { return static_cast<int>(v); }
constexpr bool isLineDigit(int d) { return d >= 6 && d <= 9; }
constexpr LineValue lineFromDigit(int d) { return static_cast<LineValue>(d); }
