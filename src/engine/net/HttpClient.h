#pragma once
#include <string>

#include "engine/net/HttpResponse.h"
#include "engine/task/Task.h"

namespace engine {

// HTTP GET over libcurl. Only HTTPS addresses are accepted, with the peer's certificate and host name checked,
// except plain HTTP to a loopback host (127.x.x.x, ::1, localhost). Redirects are not followed; any status
// outside 200-299 is a failure, with the status in its error text. No time limit is set.
class HttpClient {
public:
    // Blocks the calling thread until the request has finished.
    static HttpResponse Get(const std::string& url);
    // Runs Get on a worker thread and resumes on the frame loop with its outcome.
    static Task<HttpResponse> GetAsync(std::string url);

    // Whether the address may be requested; when not, `why` says so.
    static bool IsAllowed(const std::string& url, std::string* why = nullptr);
};

}  // namespace engine
