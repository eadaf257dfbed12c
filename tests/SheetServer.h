#pragma once
// A spreadsheet service on 127.0.0.1 for the master-data reload tests: it answers each sheet by name with a
// chosen reply (404 for a sheet never set) and records what was asked.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "masterdata/DataBase.h"

namespace sheettest {

const char* const kSheets[] = {"Parameter_IslandOpen", "Parameter_Ball",      "Parameter_Stage",
                               "Parameter_Gate",       "Parameter_GateCount", "Parameter_Spike",
                               "BaseUpgrade",          "Parameter_BaseUpgrade"};

// The shipped table of a sheet, as its CSV text.
inline std::string Shipped(const std::string& sheet) {
    std::ifstream in(DataBase::ShippedFolder() / (sheet + ".csv"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A loopback port that was free a moment ago and that nothing listens on.
inline int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

struct Reply {
    int status = 200;
    std::string body;
};

// A sheet service on 127.0.0.1 that answers each sheet by name and records what was asked.
class SheetServer {
public:
    SheetServer() {
        server_.Get(R"(/spreadsheets/d/([^/]+)/gviz/tq)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            targets_.push_back(req.target);
            const auto it = replies_.find(req.get_param_value("sheet"));
            const Reply reply = it != replies_.end() ? it->second : Reply{404, "no such sheet"};
            res.status = reply.status;
            res.set_content(reply.body, "text/csv");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening has begun would be lost, and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SheetServer() {
        server_.stop();
        thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Set(const std::string& sheet, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[sheet] = std::move(reply);
    }
    std::vector<std::string> Targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }
    std::vector<std::string> SheetsAsked() {
        std::vector<std::string> names;
        for (const std::string& t : Targets()) names.push_back(t.substr(t.find("&sheet=") + 7));
        return names;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> targets_;
};


}  // namespace sheettest
