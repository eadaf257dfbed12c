#pragma once
#include <string>

namespace engine {

// The outcome of one HTTP request. On failure `error` says why (connection, error status, processing).
struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

}  // namespace engine
