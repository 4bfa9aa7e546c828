/*
 * Reads a password from the controlling terminal with echo off. readPasswordFromTerminal opens
 * /dev/tty itself, and an EchoOff guard saves the terminal's settings into file-level globals,
 * installs restoreAndReraise for four signals, then clears ECHO. The handler reads those globals,
 * so they must be set before the handlers go in. On scope exit the guard restores settings and
 * previous handlers, and only then is the descriptor closed.
 */
#include "documents/txg/terminalpassword.h"

#include <csignal>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// What a signal handler needs to give the terminal its echo back.
int g_terminal = -1;
// Filled by tcgetattr before any handler is installed, so a handler never restores unset settings.
termios g_savedSettings;

constexpr int RestoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void restoreAndReraise(int signalNumber)
{
    tcsetattr(g_terminal, TCSAFLUSH, &g_savedSettings);
    // Back to the default action before raising, so the signal ends the process as it would have,
    // instead of re-entering this handler.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void writeAll(int fd, const char *text)
{
    // Loops over partial writes; an error or a zero-byte write gives up with the prompt partly
    // shown.
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= size_t(written);
    }
}

// Owns the terminal while echo is off: settings and signal handlers come back on scope exit.
class EchoOff {
public:
    explicit EchoOff(int terminal)
    {
        m_active = tcgetattr(terminal, &g_savedSettings) == 0;
        if (!m_active)
            return;
        g_terminal = terminal;
        struct sigaction action = {};
        action.sa_handler = restoreAndReraise;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(RestoringSignals); ++i)
            sigaction(RestoringSignals[i], &action, &m_previous[i]);

        termios silent = g_savedSettings;
        silent.c_lflag &= ~tcflag_t(ECHO);
        silent.c_lflag |= ECHONL;  // the Enter key still moves to the next line
        tcsetattr(terminal, TCSAFLUSH, &silent);
    }
    ~EchoOff()
    {
        if (!m_active)
            return;
        tcsetattr(g_terminal, TCSAFLUSH, &g_savedSettings);
        for (size_t i = 0; i < std::size(RestoringSignals); ++i)
            sigaction(RestoringSignals[i], &m_previous[i], nullptr);
        g_terminal = -1;
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

    bool isActive() const { return m_active; }

private:
    bool m_active = false;
    struct sigaction m_previous[std::size(RestoringSignals)];
};

} // namespace

std::optional<QByteArray> readPasswordFromTerminal(const char *prompt)
{
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return std::nullopt;

    std::optional<QByteArray> line;
    {
        EchoOff echoOff(terminal);
        if (echoOff.isActive()) {
            writeAll(terminal, prompt);
            QByteArray typed;
            char c;
            ssize_t got;
            // The newline is not stored; end of input (read gives 0) or an error (-1) also stops
            // the loop.
            while ((got = ::read(terminal, &c, 1)) == 1 && c != '\n')
                typed.append(c);
            // End of input still returns what was typed, so Ctrl+D after "abc" gives "abc"; only a
            // read error gives nothing.
            if (got >= 0)
                line = typed;
        }
    }
    ::close(terminal);
    return line;
}
