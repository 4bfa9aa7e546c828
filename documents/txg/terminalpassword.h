#pragma once

#include <QByteArray>
#include <optional>

// Reads one line from the controlling terminal with echo switched off, after writing `prompt`
// there. Nothing when the process has no terminal or the read fails. The terminal's settings
// are restored afterwards, also when the user interrupts with Ctrl+C.
std::optional<QByteArray> readPasswordFromTerminal(const char *prompt);
