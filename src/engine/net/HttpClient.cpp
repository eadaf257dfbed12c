/*
 * Fetches a resource with a blocking libcurl GET and returns the outcome as a value, with the
 * reason for a failure in its error text. Get first puts the address through IsAllowed, then
 * creates a libcurl handle for that one request, and keeps the body only once both the transfer
 * and the status have passed their checks. GetAsync runs the same Get in the background, so both
 * follow the same rules.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace engine {
namespace {

void InitCurlOnce() {
    // Requests may start on several threads at once; call_once lets one thread do the global setup
    // while the others wait for it to finish.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl calls this for each piece of the body as it arrives, so the pieces are appended.
// Returning any other count than the one received would make libcurl abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    // 127.0.0.0/8 in dotted form.
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (const char c : host) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return false;
    }
    return dots == 3;
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // A missing part comes back as an empty string, which matches neither scheme in IsAllowed.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

}  // namespace

bool HttpClient::IsAllowed(const std::string& url, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    // With flags 0 libcurl does not guess a scheme, so "example.com/a" is refused as malformed.
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return fail("the address is malformed");
    const std::string scheme = Part(parsed.get(), CURLUPART_SCHEME);
    if (scheme == "https") return true;
    if (scheme == "http" && IsLoopbackHost(Part(parsed.get(), CURLUPART_HOST))) return true;
    return fail("only HTTPS addresses are allowed (plain HTTP only to a loopback host)");
}

HttpResponse HttpClient::Get(const std::string& url) {
    HttpResponse response;
    std::string why;
    if (!IsAllowed(url, &why)) {
        response.error = why;
        return response;
    }
    InitCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "the HTTP client could not be created";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A followed redirect would lead to an address that IsAllowed has not checked.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, since signals do not suit requests on
    // worker threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A server that stalls fails the request instead of holding a worker (and the app's exit) for ever.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // Together these end a transfer that stays below 1 byte per second for 60 seconds; a slow
    // download that keeps moving may take as long as it needs.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
    const CURLcode code = curl_easy_perform(c);
    // Read before the result is checked, so a reply cut off midway still reports its status, such
    // as 200 with ok false.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
        response.body.clear();
        return response;
    }
    // Only a success carries the resource: a redirect (not followed) or an error page is no answer.
    if (response.status < 200 || response.status > 299) {
        response.error = "the server replied with HTTP status " + std::to_string(response.status) + ", not a success";
        response.body.clear();
        return response;
    }
    response.ok = true;
    return response;
}

// The address is taken by value because the coroutine may outlive the caller's string.
Task<HttpResponse> HttpClient::GetAsync(std::string url) {
    // The work is built outside the co_await expression: GCC 12 may destroy a temporary argument there twice.
    auto request = RunInBackground([url = std::move(url)] { return Get(url); });
    co_return co_await request;
}

}  // namespace engine
