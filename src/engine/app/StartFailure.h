#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// Says why the game cannot start, where the player looks: always on standard error, and also in a message
// box when a display is there to show one (not a bounded run, whose output is read, and no off-screen or
// dummy video driver asked for), so that a start from a desktop icon does not just end without a word.
class StartFailure {
public:
    // Shows a box with a title and a text; the real one is SDL's simple message box, which waits until the
    // player closes it (and fails at once where no display can be opened).
    using Shower = std::function<void(const std::string& title, const std::string& text)>;

    // `program` begins the line on standard error, `title` heads the box; whether a video driver that cannot
    // show anything was asked for is read from the environment (Window::OffscreenRequested).
    StartFailure(std::string program, std::string title, bool boundedRun, Shower shower = ShowMessageBox);

    // Whether this run shows the box besides the line on standard error.
    bool showsBox() const { return showsBox_; }

    // The box's lines at the most, in characters: the box does not wrap, and a reason with a path in it
    // would stand wider than a laptop's screen.
    static constexpr std::size_t kBoxColumns = 60;

    // Prints "PROGRAM: REASON" on standard error and, where a box is shown, shows REASON in it, wrapped to
    // kBoxColumns; gives the exit status of a game that cannot start, 1.
    int Report(const std::string& reason) const;

    static void ShowMessageBox(const std::string& title, const std::string& text);

private:
    std::string program_;
    std::string title_;
    bool showsBox_;
    Shower shower_;
};

}  // namespace engine
