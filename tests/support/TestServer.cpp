/*
 * Runs a small HTTP server on the local machine that records each GET or POST and gives the answer
 * the test has set. Handlers run on the server's threads, so the answer, the requests and the
 * stopping flag are touched only under one mutex. The constructor returns once the server is
 * running, and the destructor frees hanging handlers before it joins the thread.
 */
#include "tests/support/TestServer.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>

namespace ink {

struct TestServer::Running {
    void Respond(Request request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before any hanging, so a test can see the request while its client still waits.
        requests.push_back(std::move(request));
        if (answer.hangs)
            wake.wait(lock, [this] { return stopping; });
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    Answer answer;
    std::vector<Request> requests;
};

TestServer::TestServer() : running_(std::make_unique<Running>()) {
    Running& running = *running_;
    running.server.set_keep_alive_max_count(1);
    running.server.Get(".*", [&running](const httplib::Request& request, httplib::Response& response) {
        running.Respond({request.path}, response);
    });
    running.server.Post(".*", [&running](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& read) {
        Request received{request.path};
        read(
            [&](const httplib::MultipartFormData& part) {
                received.form.push_back(
                    {part.name, "", part.filename.empty() ? std::nullopt : std::optional(part.filename)});
                received.contentTypes.push_back(part.content_type);
                return true;
            },
            [&](const char* bytes, std::size_t count) {
                // The bytes of a part may come in several pieces, each after the part's header, so
                // they belong to the last entry.
                received.form.back().value.append(bytes, count);
                return true;
            });
        running.Respond(std::move(received), response);
    });
    // Binding comes before the thread starts, so the port is known and Url needs no lock.
    running.port = running.server.bind_to_any_port("127.0.0.1");
    running.thread = std::thread([&running] { running.server.listen_after_bind(); });
    // Stopping has no effect on a server that is not yet running, and the join would then never
    // end.
    while (!running.server.is_running())
        std::this_thread::yield();
}

TestServer::~TestServer() {
    {
        // Setting the flag under the mutex keeps a handler from missing the wake-up between its
        // check and its wait.
        const std::scoped_lock lock(running_->mutex);
        running_->stopping = true;
    }
    running_->wake.notify_all();
    running_->server.stop();
    running_->thread.join();
}

std::string TestServer::Url() const { return "http://127.0.0.1:" + std::to_string(running_->port); }

std::string TestServer::ClosedUrl() { return "http://127.0.0.1:1"; }

void TestServer::SetAnswer(Answer answer) {
    const std::scoped_lock lock(running_->mutex);
    running_->answer = std::move(answer);
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::scoped_lock lock(running_->mutex);
    return running_->requests;
}

} // namespace ink
