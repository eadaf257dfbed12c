/*
 * Sends each log line to the installed sink, or to stdout or stderr if there is none. One mutex
 * guards both writing and replacing the sink, and LogCapture works by swapping in a sink of its
 * own and putting the old one back.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Built on first use, so logging also works during static initialization.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void Write(LogLevel level, std::string_view message) {
    // Held while the sink runs, so a sink must not log or call SetSink: std::mutex is not
    // recursive.
    std::lock_guard lock(SinkMutex());
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    FILE* out = level == LogLevel::Error ? stderr : stdout;
    // Written by length, as a string_view need not end in a null.
    std::fwrite(message.data(), 1, message.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

// Nested captures must end in reverse order, or an ended one is reinstalled.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace engine
