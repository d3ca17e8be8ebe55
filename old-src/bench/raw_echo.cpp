// The floor of the terminal figures: a program that does the least a full-screen program can.
// It puts the terminal in raw mode, writes one byte to say it is running and then sends every
// byte it reads straight back, until the terminal goes away or "\x04" arrives.
#include <termios.h>
#include <unistd.h>

int main()
{
    termios settings{};
    if (::tcgetattr(STDIN_FILENO, &settings) != 0)
        return 1;
    const termios original = settings;
    ::cfmakeraw(&settings);
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &settings) != 0)
        return 1;
    if (::write(STDOUT_FILENO, "*", 1) != 1)
        return 1;
    char bytes[256];
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0 || (count == 1 && bytes[0] == '\x04'))
            break;
        if (::write(STDOUT_FILENO, bytes, static_cast<size_t>(count)) != count)
            break;
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &original);
    return 0;
}
