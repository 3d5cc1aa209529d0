/*
 * Drives the scene runtime frame by frame and checks the order of callbacks, the lifetime of nodes
 * and the building of nodes from XML templates. Probe is the main instrument: it records its
 * callbacks in a shared trace and runs hooks set by the test, so a test can destroy nodes or
 * misuse handles from within a callback. SceneTest starts an empty runtime for each test and
 * registers Probe, so templates can name it too. Destruction takes effect at the end of a step,
 * which is why many tests run frames or tap before they look.
 */
#include <regex>

#include "platform/device/LocalVideos.h"
#include "platform/motion/Body.h"
#include "platform/motion/Tween.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/scene/Statics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its callbacks, and runs what the test gives it.
class Probe : public Component {
public:
    // Shared by all probes, so that it shows the order across nodes. It must be declared before
    // resets, which takes it on construction and has it emptied for each new runtime.
    static inline std::vector<std::string> trace;
    static inline const PerRuntime resets{trace};

    static void Describe(TypeBuilder<Probe>& type) {
        // These names are what templates write: amount="40" sets the field, click="Probe.Add(2)"
        // calls the operation, and target is bound to the node of that name. A template with a
        // Probe but no such node is refused.
        type.Link("target", &Probe::target).Value("amount", &Probe::amount).Operation("Add", &Probe::Add);
    }
    void OnCreate() override { Note("create"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        // Noted before the hook runs, so the entry is there even when the hook destroys the node
        // or fails.
        Note("frame");
        if (everyFrame)
            everyFrame();
    }
    void OnAfterFrame() override { Note("after"); }
    void OnDestroy() override {
        Note("destroy");
        if (atTheEnd)
            atTheEnd();
    }
    void Add(int more) { amount += more; }

    // Waits before each action, so even with 0 seconds nothing runs inside the call that starts
    // it. It never returns by itself and ends by being stopped or with its owner. The action is
    // taken by value because the coroutine outlives the call, and a reference could dangle.
    Routine Repeat(float seconds, std::function<void()> action) {
        for (;;) {
            co_await Seconds(seconds);
            action();
        }
    }

    std::function<void()> everyFrame;
    std::function<void()> atTheEnd;
    Handle<Label> target;
    int amount = 0;

private:
    void Note(const std::string& what) { trace.push_back(GetNode().Name() + ' ' + what); }
};

class SceneTest : public GameTest {
protected:
    void SetUp() override { StartEmpty(); }
    void AddComponents(ComponentCatalog& components) override { components.Add<Probe>("Probe"); }

    Node& Build(const std::string& xml) {
        // Each call registers a new template, Made1 first, so the built node is called
        // "Made1(Clone)" and lies below "Holder". Tests spell out that path, so changing either
        // name breaks them.
        const std::string name = "Made" + std::to_string(++templates_);
        ReplaceAsset("templates/" + name + ".xml", xml);
        // Goes through TemplateOfTest because a plain TemplateName is a fatal error once the start
        // check has run.
        return Instantiate(TemplateOfTest::Named(name), CreateNode("Holder"));
    }

private:
    int templates_ = 0;
};

TEST_F(SceneTest, CallbacksRunPhaseByPhaseInOrderOfCreation) {
    Probe& a = CreateNode("a").Add<Probe>();
    CreateNode("b").Add<Probe>();
    // With a length of 0, both the routine and the tween below fall due in the single frame that
    // follows.
    a.StartRoutine(a.Repeat(0, [] { Probe::trace.emplace_back("routine"); }));
    TweenScale(a.GetNode(), 2, 0).Then([] { Probe::trace.emplace_back("tween"); });
    Frames(1);
    // Each phase finishes for all nodes before the next begins. Routines and then tweens run
    // between the frame and after-frame callbacks.
    EXPECT_THAT(Probe::trace, ElementsAre("a create", "b create", "a first", "b first", "a frame", "b frame", "routine",
                                          "tween", "a after", "b after"));
}

TEST_F(SceneTest, ANodeMayBeDestroyedInItsOwnCallbackRoutineOrClick) {
    const Handle<Probe> inFrame = &CreateNode("inFrame").Add<Probe>();
    inFrame->everyFrame = [&] {
        inFrame->GetNode().Destroy();
        // The handle still works for the rest of the callback, although searches have already
        // stopped finding the node.
        EXPECT_TRUE(inFrame);
        EXPECT_FALSE(FindInScene("inFrame"));
    };
    const Handle<Probe> inRoutine = &CreateNode("inRoutine").Add<Probe>();
    inRoutine->StartRoutine(inRoutine->Repeat(0, [&] { inRoutine->GetNode().Destroy(); }));
    const Handle<Button> inClick = &CreateNode("inClick").Add<Button>();
    int laterListener = 0;
    inClick->onClick.Add(*inClick, [&] { inClick->GetNode().Destroy(); });
    // Added after the listener that destroys the button. It must still be called for the same
    // click, hence the count of 1 below.
    inClick->onClick.Add(*inClick, [&] { ++laterListener; });

    Tap("inClick");
    EXPECT_FALSE(inFrame || inRoutine || inClick);
    EXPECT_EQ(laterListener, 1);
    EXPECT_EQ(std::ranges::count(Probe::trace, "inFrame destroy"), 1);
}

TEST_F(SceneTest, OnDestroyMayRescueAChildOrDestroyTheRestOfItsNode) {
    Probe& window = CreateNode("window").Add<Probe>();
    Probe& cell = window.GetNode().AddChild("cell").Add<Probe>();
    // Runs while the window is being torn down, and takes the child out of it just in time.
    window.atTheEnd = [&] { cell.GetNode().KeepAcrossScenes(); };
    window.GetNode().Destroy();

    Probe& first = CreateNode("pair").Add<Probe>();
    first.GetNode().Add<Probe>();
    // Destroying one component leads to the destruction of its whole node from within OnDestroy.
    // The expected 2 is one call for each of the pair's probes; a third would mean that the first
    // was destroyed twice.
    first.atTheEnd = [&] { first.GetNode().Destroy(); };
    first.DestroyComponent();

    Frames(2);
    EXPECT_EQ(std::ranges::count(Probe::trace, "cell frame"), 1);
    EXPECT_EQ(std::ranges::count(Probe::trace, "cell destroy"), 0);
    EXPECT_EQ(std::ranges::count(Probe::trace, "pair destroy"), 2);
}

TEST_F(SceneTest, AStaleHandleStaysDeadWhenItsSlotIsReusedAndItsUseIsLogged) {
    const Handle<Node> stale = &CreateNode("gone");
    stale->Destroy();
    // The frame lets the destruction finish, so the nodes created next can take over the freed
    // slot.
    Frames(1);
    Probe& user = CreateNode("user").Add<Probe>();
    CreateNode("bystander").Add<Probe>();
    user.everyFrame = [&] { stale->SetActive(false); };
    Frames(1);
    EXPECT_FALSE(stale);
    ExpectError("dead ink::Handle<ink::Node>");
    // The bystander was created after the user, so its turn comes after the failure: one faulty
    // callback must not end the frame for the rest.
    EXPECT_THAT(Probe::trace, testing::Contains("bystander frame"));
}

TEST_F(SceneTest, RoutinesTweensAndListenersEndWithTheirOwner) {
    int runs = 0;
    Probe& probe = CreateNode("owner").Add<Probe>();
    probe.StartRoutine(probe.Repeat(0.1F, [&] { ++runs; }));
    // At 60 frames a second, 12 frames are 0.2 seconds, enough for two runs of a 0.1 second
    // routine.
    Frames(12);
    EXPECT_EQ(runs, 2);
    // Switching the node off ends its routines for good. Switching it on again does not resume
    // them, so the count stays at 2.
    probe.GetNode().SetActive(false);
    probe.GetNode().SetActive(true);
    Frames(12);

    Button& button = CreateNode("button").Add<Button>();
    // The listener belongs to the probe and not to the button. The button outlives the probe and
    // is tapped below, but must no longer call it.
    button.onClick.Add(probe, [&] { ++runs; });
    TweenScale(probe.GetNode(), 2, 0.1F).Then([&] { ++runs; });
    probe.GetNode().Destroy();
    Frames(12);
    Tap("button");
    EXPECT_EQ(runs, 2);
}

TEST_F(SceneTest, ARoutineMayStopItself) {
    int runs = 0;
    Probe& probe = CreateNode("owner").Add<Probe>();
    // The lambda captures the id by reference before it is known. This works because Repeat waits
    // first, so the id is assigned before the action runs.
    RoutineId id = 0;
    id = probe.StartRoutine(probe.Repeat(0, [&] {
        Component::StopRoutine(id);
        // Must still run after the stop: the action is called from the very coroutine that it
        // stops, so that coroutine cannot be freed on the spot.
        ++runs;
    }));
    Frames(5);
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneTest, ASceneLoadFromAHandlerWaitsForTheEndOfTheFrameAndSparesWhatLasts) {
    ReplaceAsset("scenes/Next.xml", R"(<Scene><Node name="New"/></Scene>)");
    const Handle<Node> lasting = &CreateNode("lasting");
    lasting->KeepAcrossScenes();
    const Handle<Button> button = &CreateNode("button").Add<Button>();
    button->onClick.Add(*button, [&] {
        LoadScene("Next");
        // The old scene is still whole inside the handler, so the rest of a listener can go on
        // using its nodes.
        EXPECT_TRUE(FindInScene("button"));
    });
    Tap("button");
    EXPECT_EQ(CurrentScene(), "Next");
    EXPECT_TRUE(lasting && FindInScene("New"));
    EXPECT_FALSE(button);
}

TEST_F(SceneTest, NothingOutlivesTheRuntime) {
    const Handle<Probe> probe = &CreateNode("a").Add<Probe>();
    Singleton<std::vector<int>>().push_back(1);
    // A second start replaces the runtime, which must invalidate handles and empty both the trace
    // and the singletons.
    StartEmpty();
    EXPECT_FALSE(probe);
    EXPECT_THAT(Probe::trace, testing::IsEmpty());
    EXPECT_THAT(Singleton<std::vector<int>>(), testing::IsEmpty());
}

TEST_F(SceneTest, OnlyASearchBelowANodeSeesInactiveOnes) {
    Node& made = Build(R"(<Node><Node name="Box" active="false"><Node name="Deep"/></Node><Node name="Open"/></Node>)");
    // A path may start below the root, but its steps must be whole names directly beneath one
    // another: "pen" and "Holder/Open" both find nothing.
    EXPECT_EQ(FindInScene("Made1(Clone)/Open")->Path(), "Holder/Made1(Clone)/Open");
    EXPECT_FALSE(FindInScene("Deep") || FindInScene("pen") || FindInScene("Holder/Open"));
    EXPECT_TRUE(made.Find("Box/Deep"));
}

TEST_F(SceneTest, ADestroyedNodeIsNoLongerFoundThoughItLastsUntilTheEndOfTheStep) {
    Node& made = Build(R"(<Node><Node name="Box" active="false"><Node name="Deep"/></Node><Node name="Open"/></Node>)");
    const Handle<Node> open = made.Find("Open");
    open->Destroy();
    made.Find("Box")->Destroy();
    EXPECT_TRUE(open);
    // Deep was not destroyed itself, but it is hidden along with its parent Box.
    EXPECT_FALSE(made.Find("Open") || made.Find("Box") || made.Find("Deep") || made.Find("Box/Deep"));
    EXPECT_FALSE(FindInScene("Made1(Clone)/Open"));
}

TEST_F(SceneTest, RectanglesFollowAnchorsPivotsAndScale) {
    Node& made = Build(R"(<Node rect="100 200 300 400">
        <Node name="Inset" inset="10 20 30 40"/>
        <Node name="Corner" anchor="topRight" pivot="top" at="-10 -5" size="40 20" scale="2"/></Node>)");
    // Insets run left, top, right, bottom: x is 100 + 10, y is 200 + 20, the width 300 - 10 - 30
    // and the height 400 - 20 - 40.
    EXPECT_EQ(made.Find("Inset")->CanvasRect(), (Rect{110, 220, 260, 340}));
    // The parent's top right corner is (400, 200). The offset puts the pivot at (390, 205), as a
    // negative y in "at" points down. The doubled size of 80 by 40 hangs centred below it, so x is
    // 390 - 40.
    EXPECT_EQ(made.Find("Corner")->CanvasRect(), (Rect{350, 205, 80, 40}));
    // Measured from the parent's centre (250, 400) with y upwards: 390 - 250 and 400 - 205.
    EXPECT_EQ(made.Find("Corner")->LocalPosition(), (Vec2{140, 195}));
    made.Find("Corner")->SetWorldPosition({1, -1});
    EXPECT_EQ(made.Find("Corner")->CanvasRect(), (Rect{262, 512, 80, 40}));
}

TEST_F(SceneTest, TweensEaseToTheirTargetAndBodiesFall) {
    Node& node = CreateNode("a");
    TweenScale(node, 3, 1);
    Frames(30);
    // Halfway through, a linear tween from 1 to 3 would be at 2. Easing out has covered three
    // quarters of the way: 1 + 2 * 0.75.
    EXPECT_FLOAT_EQ(node.Scale().x, 2.5F);
    Frames(30);
    EXPECT_EQ(node.Scale().x, 3);

    node.Add<Body>().AddImpulse({2, 0});
    Frames(60);
    EXPECT_NEAR(node.WorldPosition().x, 2, 0.01);
    // One second of free fall. The tolerance leaves room for stepping frame by frame, which can be
    // off by about 0.08.
    EXPECT_NEAR(node.WorldPosition().y, -9.81 / 2, 0.1);
}

TEST_F(SceneTest, ATemplateSetsFieldsAndBindsButtons) {
    Node& made = Build(R"xml(<Node><Component type="Probe" amount="40"/>
        <Label name="target" text="甲"/><Button name="Plus" style="red" text="加" click="Probe.Add(2)"/></Node>)xml");
    TapText("加");
    // The template sets 40, and the click adds the 2 given in its argument.
    EXPECT_EQ(made.Get<Probe>()->amount, 42);
    EXPECT_EQ(made.Get<Probe>()->target->Text(), "甲");
}

TEST_F(SceneTest, ATemplateNameDeclaredAfterTheStartCheckIsAFault) {
    EXPECT_THAT([] { return TemplateName("Late/Window"); },
                testing::ThrowsMessage<FatalError>(HasSubstr("Late/Window")));
}

TEST_F(SceneTest, AFaultInATemplateNamesItsFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {R"(<Component type="Nobody"/>)", "unknown component \"Nobody\""},
        {R"(<Component type="Probe"/>)", "no node \"target\""},
        {R"(<Button click="Probe.Nothing"/>)", "unknown operation"},
        {R"(<Button click="Probe.Add"/>)", "wrong arguments"},
        {R"(<Image style="fancy"/>)", "unknown style"},
        {R"(<Image picture="Nowhere"/>)", "unknown picture"},
        {R"(<Image rect="1 2 3"/>)", "bad value for rect"},
        {R"(<Image rect="1 2 3 4 5"/>)", "bad value for rect"},
        {R"(<Image at=" 1 x "/>)", "bad value for at"},
        {R"(<Label colour="red"/>)", "unknown attribute \"colour\""},
        {R"(<Include template="Nowhere"/>)", "unknown template"},
        {R"(<Widget/>)", "unknown element"},
        {R"(<Node name=oops/>)", "attribute"}};
    for (const auto& fault : faults)
        EXPECT_THAT([&] { Build("<Node>\n" + fault.first + "\n</Node>"); },
                    testing::ThrowsMessage<FatalError>(AllOf(HasSubstr(".xml:2: "), HasSubstr(fault.second))));
}

TEST_F(SceneTest, ColourNamesComeFromTheStyleSheetsPalette) {
    // Read once, so each change below starts from the unaltered sheet and not from the one before.
    const std::string sheet = DiskFiles().Read(options.assets / "style.xml");
    const auto withPalette = [&](const std::string& from, const std::string& to) {
        ReplaceAsset("style.xml", std::regex_replace(sheet, std::regex(from), to));
        StartEmpty();
    };
    // Without the sheet's red no window that names it can be built, so the start refuses the installation.
    EXPECT_THAT([&] { withPalette(R"( red="#[0-9A-F]{6}")", ""); },
                testing::ThrowsMessage<FatalError>(HasSubstr("\"red\"")));

    EXPECT_THAT([&] { withPalette("<Palette[^>]*>", R"(<Palette moss="green"/>)"); },
                testing::ThrowsMessage<FatalError>(AllOf(HasSubstr("style.xml:"), HasSubstr("bad colour for moss"))));

    // Adds a colour to the palette and keeps the others, so "ink" still resolves below.
    withPalette("<Palette ", R"(<Palette moss="#336633" )");
    EXPECT_EQ(Build(R"(<Image solid="moss"/>)").Get<Image>()->GetColor(), Color::Parse("#336633"));
    EXPECT_EQ(Build(R"(<Label color="ink"/>)").Get<Label>()->GetColor(), Color::Parse("#643D3D"));
}

/// Writes down what the advertising stand-in reports.
struct VideoReports : RewardedVideos::StartListener, RewardedVideos::VideoListener {
    void OnStarted() override { said.emplace_back("started"); }
    void OnStartFailed(const std::string& message) override { said.push_back(message); }
    void OnLoaded() override { said.emplace_back("loaded"); }
    // Code and message are joined without a separator: "2乙" is code 2 with the message 乙.
    void OnLoadFailed(const std::string& code, const std::string& message) override { said.push_back(code + message); }
    void OnPlayStarted() override { said.emplace_back("playing"); }
    void OnPlayEnded() override {}
    void OnPlayFailed(const std::string& code, const std::string& message) override { said.push_back(code + message); }
    void OnClosed(bool /*rewarded*/) override {}
    void OnClicked() override {}
    void OnRewardEarned() override {}

    std::vector<std::string> said;
};

TEST_F(SceneTest, TheAdvertisingStandInShowsTheCardAndSaysTheWordsThatItIsGiven) {
    // Registers the card's template under the name Made1, which cardTemplate refers to below.
    Build(R"(<Node><Label name="Countdown"/><Button name="SkipVideo" rect="0 0 80 80"/></Node>)");
    LocalVideos videos(
        {.cardTemplate = TemplateOfTest::Named("Made1"), .startFailed = "甲", .loadFailed = "乙", .playFailed = "丙"});
    // One frame, so that the single Poll in startAndLoad completes the load.
    videos.conditions.framesToLoad = 1;
    const auto reports = std::make_shared<VideoReports>();
    videos.SetVideoListener(reports);
    const auto startAndLoad = [&] {
        videos.Start("app", "key", reports);
        videos.Load("any", {});
        videos.Poll();
    };

    // Nothing has been loaded yet, so this reports the play failure "3丙". The failed start then
    // gives "甲" and "2乙", and the repeat with startFails cleared gives "started" and "loaded".
    videos.Show("any");
    videos.conditions.startFails = true;
    startAndLoad();
    videos.conditions.startFails = false;
    startAndLoad();
    videos.Show("any");
    EXPECT_THAT(reports->said, ElementsAre("3丙", "甲", "2乙", "started", "loaded", "playing"));
    EXPECT_TRUE(IsShown("Made1(Clone)"));
}

} // namespace
} // namespace ink
