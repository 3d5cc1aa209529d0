#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Http.h"

namespace ink {

/// A real web server on the loopback address, which gives every request the answer that the test has set.
class TestServer {
public:
    struct Answer {
        std::string body{};
        int status = 200;
        /// Says nothing until the server is destroyed.
        bool hangs = false;
    };

    struct Request {
        std::string path;
        /// The parts of a multipart form, in the order they came.
        std::vector<FormPart> form{};
        /// The content type of each part of the form, empty where the part names none.
        std::vector<std::string> contentTypes{};
    };

    TestServer();
    ~TestServer();

    std::string Url() const;
    /// An address on which nothing listens.
    static std::string ClosedUrl();

    void SetAnswer(Answer answer);
    std::vector<Request> Requests() const;

private:
    struct Running;

    std::unique_ptr<Running> running_;
};

} // namespace ink
