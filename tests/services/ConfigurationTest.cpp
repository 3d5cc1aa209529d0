/*
 * Lets the game ask a small HTTP server on the loopback interface for its configuration and checks
 * what each answer leaves in the preferences and on the screen. The server runs on its own thread,
 * and a wrapper round the network client tells the test when the request is over. The other tests
 * take poster, channel, links and group key from a settings file, written before the launch that
 * hands the options over.
 */
#include <future>
#include <thread>

#include <httplib.h>

#include "RoleInfo.pb.h"
#include "app/Settings.h"
#include "platform/base/Strings.h"
#include "platform/ui/Image.h"
#include "save/record/RoleDataModel.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* networkToast = "网络错误，加群功能可能出现问题";

/// Tells when the game has had its answer, whatever the game makes of it.
class WatchedHttp : public Http {
public:
    Pending Get(const std::string& url, float timeoutSeconds) override {
        // Keeps hold of the pending reply that the game gets, so that a test can watch its done
        // flag.
        return reply = network_->Get(url, timeoutSeconds);
    }
    Pending Post(const std::string&, const std::vector<FormPart>&, float) override { return {}; }
    void Poll() override { network_->Poll(); }

    Pending reply;

private:
    std::unique_ptr<Http> network_ = MakeNetworkHttp();
};

/// Gives one answer to the request for the configuration; with status 0 it never answers.
class ConfigurationServer {
public:
    ConfigurationServer(int status, const std::string& body) {
        server_.Get("/index.php/app/user/getQUELMARKConf", [=, this](const auto&, httplib::Response& response) {
            if (status == 0)
                ended_.get_future().wait();
            response.status = status;
            response.set_content(body, "application/json");
        });
        server_.set_keep_alive_max_count(1);
        address = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The port is bound already; waiting here makes sure that the destructor's stop() meets a
        // server that is listening.
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~ConfigurationServer() {
        // Must come first: a handler still waiting for the promise would keep the server from
        // finishing, and join() would hang.
        ended_.set_value();
        server_.stop();
        thread_.join();
    }

    std::string address;

private:
    httplib::Server server_;
    std::promise<void> ended_;
    std::thread thread_;
};

// The poster goes in as raw JSON, so the caller chooses its type: Answer("3") holds the number 3,
// Answer(R"("3")") the string.
std::string Answer(const std::string& poster) {
    return R"({"data":{"QUELMARK_JOIN_QQ_IOS":"","QUELMARK_JOIN_QQ_IOS2":"","QUELMARK_PRODUCT_URL":"app://new",)"
           R"("QUELMARK_POSTER":)" +
           poster + "}}";
}

class Configuration : public GameTest {
protected:
    void UseSettings(const std::string& json) {
        options.settings = Scratch() / "settings.json";
        DiskFiles().Write(options.settings, json);
    }

    /// Waits at the title screen until the server has answered.
    void StartNewGameServedBy(const std::string& address) {
        options.server = address;
        Launch();
        // StartNewGame() launches and runs frames in one go, which leaves no moment for this swap,
        // so its steps are repeated here. A request sent through another client would never set
        // reply.
        TheDevice().http = std::make_unique<WatchedHttp>();
        const auto& http = static_cast<WatchedHttp&>(*TheDevice().http);
        RunUntil([&] {
            // RunUntil() limits frames, not time; the sleep gives the server's thread real time
            // before the frames run out.
            std::this_thread::sleep_for(1ms);
            return http.reply && http.reply->done;
        });
        Tap("trans_startGame");
        Tap("Penname/InputField");
        Player().Type("追风的猫");
        Tap("btn_create");
        ReadNotices();
        // The server ends with the caller's loop pass, so a later launch must not inherit its
        // address.
        options.server.reset();
    }

    std::string PictureOf(std::string_view path) {
        return std::string(Player().Find(path)->Get<Image>()->PicturePath());
    }
};

TEST_F(Configuration, IsTakenOnlyFromAWholeAnswerOfARealServer) {
    struct Case {
        int status;
        std::string body;
        int poster;
        std::string productLink;
        bool toast = false;
    };
    // Each case starts from 5 and "old", so finding them afterwards means that nothing was stored.
    // Text that is no number gives poster 0 yet still brings its link, while an unquoted 3 or a
    // missing key spoils the whole answer. Status 500 or silence gives 1, an empty link and the
    // toast.
    const std::vector<Case> cases{
        {200, Answer(R"("3")"), 3, "app://new"},
        {200, Answer(R"("abc")"), 0, "app://new"},
        {200, Answer("3"), 5, "old"},
        {200, ReplaceAll(Answer(R"("3")"), "IOS2", "OTHER"), 5, "old"},
        {200, R"({"data":"none"})", 5, "old"},
        {200, "[]", 5, "old"},
        {200, "<html>", 5, "old"},
        {500, Answer(R"("3")"), 1, "", true},
        {0, "", 1, "", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.status, each.body));
        const ConfigurationServer server(each.status, each.body);
        options.server = server.address;
        Launch();
        Preferences& preferences = *TheDevice().preferences;
        preferences.SetInt("POSTNUM", 5);
        preferences.SetText("JUMPURL", "old");
        TheDevice().http = std::make_unique<WatchedHttp>();
        const auto& http = static_cast<WatchedHttp&>(*TheDevice().http);
        RunUntil([&] {
            std::this_thread::sleep_for(1ms);
            return http.reply && http.reply->done;
        });
        EXPECT_EQ(preferences.GetInt("POSTNUM"), each.poster);
        EXPECT_EQ(preferences.GetText("JUMPURL"), each.productLink);
        EXPECT_EQ(preferences.GetText("QQInfo_Key"), Settings::Current().chatGroupKey);
        EXPECT_EQ(Sees(networkToast), each.toast);
        // Ends the game before its server is destroyed at the end of the pass.
        Quit();
    }
}

TEST_F(Configuration, ChoosesThePosterAndItsLinkByNumberAndChannel) {
    struct Case {
        int number;
        const char* channel;
        const char* button;
        const char* poster;
        const char* link;
    };
    // Links count from 1: poster 3 takes the third, "c", and 5 on _Plazor the fifth of the other
    // list, "E". Number 7 falls back to the unnumbered pictures and the first link.
    for (const Case& each : {Case{3, "Vendel", "Post/adpost_3", "Post/ADPost3", "c"},
                             {5, "_Plazor", "Post/adpost_5", "Post/ADPost5", "E"},
                             {7, "none", "Post/adpost", "Post/fullAdPost", "a"}}) {
        // The settings hold posters 0 to 5 only; a number beyond them can come from a real server alone.
        const bool served = each.number > 5;
        UseSettings(fmt::format(R"({{"posterNumber":{},"gameChannel":"{}","posterLinks":["a","b","c","d","e"],)"
                                R"("plazorPosterLinks":["A","B","C","D","E"]}})",
                                served ? 1 : each.number, each.channel));
        const ConfigurationServer server(200, Answer(fmt::format(R"("{}")", each.number)));
        if (served)
            StartNewGameServedBy(server.address);
        else
            StartNewGame();
        EXPECT_FALSE(Sees(networkToast));
        EXPECT_EQ(PictureOf("btn_post"), each.button);
        Tap("btn_post");
        EXPECT_EQ(PictureOf("btn_gotoUrl"), each.poster);
        EXPECT_TRUE(IsShown("txt_GotAward"));
        CheckScreen(fmt::format("poster-{}", each.number));
        Tap("btn_gotoUrl");
        EXPECT_THAT(TheDevice().urls->opened, ElementsAre(each.link));
        Tap("btn_post");
        EXPECT_FALSE(IsShown("txt_GotAward"));
    }

    UseSettings(R"({"posterNumber":0})");
    StartNewGame();
    EXPECT_FALSE(IsShown("btn_post"));
}

TEST_F(Configuration, JoinsTheGroupOfTheSettingsAndCountsTheTapEvenWithoutOne) {
    for (const std::string key : {"k7Qm2XwP9dLr4TnB6vYc1HsJ8fGz3NaE", ""}) {
        UseSettings(R"({"chatGroupKey":")" + key + R"("})");
        StartNewGame();
        Tap("OneKeyJionBtn");
        // With an empty key the first key must not show either, so one left over from the pass
        // before would fail here.
        EXPECT_EQ(Sees("k7Qm2XwP9dLr4TnB6vYc1HsJ8fGz3NaE"), !key.empty());
        EXPECT_TRUE(RoleDataModel::Instance().GetAchievementData().ifaddedgroup());
        if (!key.empty())
            CheckScreen("join-group");
    }
}

} // namespace
} // namespace ink
