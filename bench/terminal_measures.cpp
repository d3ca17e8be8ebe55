/*
 * Times a terminal program from outside: an action is run, the session is read until a condition
 * on the screen or the byte count holds, and a steady clock gives the time between. Both timing
 * functions first drain earlier output with awaitQuiet, so that late bytes of a previous answer
 * are not charged to the new one. Their waits for the answer go through require, which turns a
 * timeout into an exception.
 */
#include "terminal_measures.h"

#include <stdexcept>

namespace {

// Longer than any gap inside one answer of the program, shorter than a user's pause.
constexpr std::chrono::milliseconds QuietPeriod{60};

constexpr int Rows = 25;
constexpr int Columns = 80;

} // namespace

double millisecondsOf(BenchClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

void require(e2e::TerminalSession& session, const std::function<bool()>& condition, const std::string& what)
{
    if (!session.waitUntil(condition))
        throw std::runtime_error("never saw " + what + ":" + session.screenDump());
}

void awaitQuiet(e2e::TerminalSession& session)
{
    for (;;) {
        const std::uint64_t before = session.bytesReceived();
        // Each new byte starts the quiet period again, so output that never pauses for that long
        // keeps the loop going.
        if (!session.waitUntil([&] { return session.bytesReceived() != before; }, QuietPeriod))
            return;
    }
}

Response timeResponse(e2e::TerminalSession& session, const std::function<void()>& action,
                      const std::function<bool()>& done, const std::string& what)
{
    awaitQuiet(session);
    // A condition that already holds would end the wait at once and give a time near zero.
    if (done())
        throw std::logic_error("the screen showed " + what + " before the action");
    const std::uint64_t before = session.bytesReceived();
    const BenchClock::time_point started = BenchClock::now();
    action();
    require(session, done, what);
    // Taken before the last awaitQuiet, whose quiet period would otherwise be part of the time.
    const double milliseconds = millisecondsOf(BenchClock::now() - started);
    awaitQuiet(session);
    return Response{milliseconds, static_cast<double>(session.bytesReceived() - before)};
}

double timeToFirstByte(e2e::TerminalSession& session, const std::function<void()>& action)
{
    awaitQuiet(session);
    const std::uint64_t before = session.bytesReceived();
    const BenchClock::time_point started = BenchClock::now();
    action();
    require(
        session, [&] { return session.bytesReceived() != before; }, "an answer");
    return millisecondsOf(BenchClock::now() - started);
}

bool mainScreenShown(const e2e::TerminalSession& session)
{
    return session.text(1, 34, 13) == "TALLORANDIVEX" && session.text(18, 1, 15) == "7) Exit program" &&
           session.text(21, 40, 9) == "     0.00" && session.text(24, 74, 7) == "F1 Help";
}

bool cursorAt(const e2e::TerminalSession& session, int row, int column)
{
    const e2e::CursorState cursor = session.cursor();
    return cursor.row == row && cursor.column == column;
}

int visibleCharacters(const e2e::TerminalSession& session)
{
    int count = 0;
    for (int row = 1; row <= Rows; ++row) {
        for (int column = 1; column <= Columns; ++column) {
            // Only the character is compared, so a blank in any colours is not counted.
            if (session.character(row, column) != U' ')
                ++count;
        }
    }
    return count;
}
