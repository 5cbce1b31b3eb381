#pragma once
// Runs tests/game/analytics/collector_server.py on a free port of 127.0.0.1 through the asset tests' server
// runner (tests/engine/assets/http_server.h: argument vector, no shell, waited for until it answers, stopped
// in Stop or the destructor). Received(): one line per POST it got: "<status> <content type> <body>".
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/assets/http_server.h"

namespace game::testing {

class CollectorServer {
public:
    /// Starts the collector, refusing its first `failFirst` requests; false when it did not come up.
    bool Start(const std::string& outFile, int failFirst) {
        out_ = outFile;
        return server_.StartProcess(
            [&](const std::string& port) {
                return std::vector<std::string>{std::string(TAILOR_SOURCE_DIR) +
                                                    "/tests/game/analytics/collector_server.py",
                                                port, out_, std::to_string(failFirst)};
            },
            outFile + ".log");
    }
    void Stop() { server_.Stop(); }
    std::string url() const { return server_.url() + "collect"; }
    std::vector<std::string> Received() const {
        std::vector<std::string> lines;
        std::ifstream in(out_);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    /// A port nothing listens on.
    static int FreePort() { return eng::testing::HttpServer::FreePort(); }

private:
    eng::testing::HttpServer server_;
    std::string out_;
};

} // namespace game::testing
