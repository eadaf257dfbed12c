#pragma once
#include <functional>
#include <string>

// A mini-island's hold on a countdown text of the indicator pool: the text it shows, and giving it back
// (hidden and free for the next request). The scene fills these in when the pool hands one out.
struct CountdownText {
    std::function<void(std::string)> SetTimeText;
    std::function<void()> Return;
};
