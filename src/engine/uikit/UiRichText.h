#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The rich-text markup of UI texts: "<size=N%>" scales what follows to N percent of the text's size
// until the matching "</size>" (they nest). Any other markup is shown as it stands.
class UiRichText {
public:
    struct Run {
        std::string text;
        float scale = 1.0f;
    };
    // Runs in order; neighbouring runs of one scale are merged, empty ones dropped.
    static std::vector<Run> Parse(std::string_view text);
    // The text without its markup.
    static std::string Plain(std::string_view text);
};

}  // namespace engine
