/*
 * Drives the interface toolkit with posted input events and player commands, then checks component
 * state, logged errors and the pixels of offscreen drawings. One fixture opens a ready gallery
 * scene, one starts empty and instantiates small templates, and the picture tests write their own
 * pictures and scenes. Assets are replaced before the launch or instantiation that reads them, and
 * a new scene or template gets two frames before it is examined. An Offscreen is made after the
 * launch, because it takes the running application's font, and its Pixel is read after a Draw.
 */
#include <gtest/gtest-spi.h>
#include <sys/stat.h>

#include "app/Application.h"
#include "app/Settings.h"
#include "platform/scene/ComponentCatalog.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Commands.h"

namespace ink {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::HasSubstr;

// Opens the Gallery scene for each test and notes clicks by name, so that a test can tell which
// buttons fired, how often and in what order.
class ToolkitTest : public GameTest {
protected:
    void SetUp() override {
        // The overlay has to be in the options before Launch, or the Gallery scene of the fixtures
        // would not be found.
        options.assetOverlay = SourceFolder() / "tests/fixtures";
        Launch();
        LoadScene("Gallery");
        Frames(2);
        // Row2 has no listener, so a click on it leaves no trace in clicks. The lambda may keep
        // the pointer in name, since it points to a string literal that outlives the loop.
        for (const char* name : {"Row1", "Row3", "Row4", "Start"})
            FindInScene<Button>(name)->onClick.Add(*FindInScene(name), [this, name] { clicks.emplace_back(name); });
    }

    // Measured at the moment of the call: after a scroll or a layout change the same path gives
    // another point. The path must match a node, since the result is dereferenced at once.
    Vec2 CentreOf(std::string_view path) { return Player().Find(path)->CanvasRect().Centre(); }

    // Runs a single frame after the event, so that the caller sees the state which this one event
    // leaves.
    void Send(InputEvent event) {
        TheInput().Post(std::move(event));
        Frames(1);
    }

    // The lines come back as ranges of characters, end exclusive, so the text is decoded, cut and
    // encoded again. Cutting the UTF-8 bytes with these numbers would split characters: 猫 is one
    // character but three bytes.
    std::vector<std::string> Broken(std::string_view text, float width) {
        const std::u32string characters = DecodeUtf8(text);
        std::vector<std::string> lines;
        for (const TextLine& line : BreakLines(PlainGlyphs(text), width, App().GetFont()))
            lines.push_back(EncodeUtf8(characters.substr(line.begin, line.end - line.begin)));
        return lines;
    }

    std::vector<std::string> clicks;
};

TEST_F(ToolkitTest, ADragThatStartsOnAButtonScrollsTheListAndCancelsThePress) {
    const Vec2 start = CentreOf("Row1");
    Player().Drag(start, start - Vec2{0, 80});
    EXPECT_NEAR(FindInScene<ScrollView>("List")->Offset(), 80, 1);

    // The wheel event carries no position of its own, so the pointer is first moved over the list.
    Send({.kind = Kind::Move, .position = CentreOf("List")});
    Send({.kind = Kind::Wheel, .wheel = -100});
    // Four rows of 90 and three gaps of 10 make 390, and a view of 250 leaves 140 to scroll. From
    // 80, a wheel step of 100 would reach 180, so the list has to stop at its end.
    EXPECT_NEAR(FindInScene<ScrollView>("List")->Offset(), 4 * 90 + 3 * 10 - 250, 0.1);

    // Pressing on one control and letting go over another is a click on neither; the empty list
    // also covers the drag from Row1 above.
    Player().Drag(CentreOf("Start"), CentreOf("Triple"));
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(ToolkitTest, WhatIsClippedCoveredOrDisabledTakesNoTap) {
    // A tap at a bare point: Row4 lies outside the list's view there, so its button must not
    // answer although its rectangle contains the point.
    Player().TapAt(CentreOf("Row4"));
    FindInScene<Button>("Start")->SetEnabled(false);
    Tap("Start");
    Tap("Rows/Row4");
    // A single entry shows that the tap by path reached Row4, while the tap on its clipped centre
    // and the one on the disabled Start did not count.
    EXPECT_THAT(clicks, ElementsAre("Row4"));

    // The node draws nothing; blocksPointer alone puts it in the way of Row3.
    CreateNode("Cover").blocksPointer = true;
    EXPECT_THAT(RunCommand(Player(), "tap Row3"), HasSubstr("covered"));
    // Part of a name matches no node, so the command answers that it found nothing, not that
    // something covers it.
    EXPECT_THAT(RunCommand(Player(), "tap ow3"), HasSubstr("nothing visible"));
}

TEST_F(ToolkitTest, TogglesInAGroupExcludeEachOtherAndSlidersStayInRange) {
    Tap("Second");
    // Tapping the chosen toggle again must not switch it off, which would leave the group without
    // a choice.
    Tap("Second");
    EXPECT_TRUE(FindInScene<Toggle>("Second")->IsOn());
    EXPECT_FALSE(FindInScene<Toggle>("First")->IsOn() || IsShown("First/Mark"));

    Player().TapAt(CentreOf("Volume") + Vec2{45, 0});
    EXPECT_EQ(FindInScene<Slider>("Volume")->Value(), 7);
    // The drag ends in the canvas corner, far outside the slider, and the value stops at the lower
    // end of its range.
    Player().Drag(CentreOf("Volume"), {0, 0});
    EXPECT_EQ(FindInScene<Slider>("Volume")->Value(), 0);
}

TEST_F(ToolkitTest, AFieldTakesComposedTextUpToItsLimit) {
    const InputField& field = *FindInScene<InputField>("Name");
    // No field has the focus yet, so this text must go nowhere; if it were kept, the first
    // comparison below would fail.
    Player().Type("无焦点");
    Tap("Name");
    Player().Type("<猫😀");
    // While an input method is composing, Backspace belongs to the unfinished "feng" and must not
    // delete the 😀 that is already in the field.
    Send({.kind = Kind::Composition, .text = "feng"});
    Send({Kind::Backspace});
    EXPECT_EQ(field.Text(), "<猫😀");
    // The field holds three characters and ends with five: the line break is dropped, 风 and 雨 fit,
    // and 雷电 is cut off. The leading < counts as an ordinary character.
    Player().Type("风\n雨雷电");
    EXPECT_EQ(field.Text(), "<猫😀风雨");
    // Three steps remove 雨, 风 and 😀. The emoji goes in one step although it is four bytes long, so
    // no broken remainder stays behind.
    for (int i = 0; i < 3; ++i)
        Send({Kind::Backspace});
    EXPECT_EQ(field.Text(), "<猫");
    EXPECT_FALSE(IsShown("Placeholder"));
}

TEST_F(ToolkitTest, AFocusedFieldDrawsItsCaretAtOnceAlsoWhileEmpty) {
    const Color ink = Color::FromBytes(0x64, 0x3D, 0x3D);
    Offscreen screen(App().GetFont(), 1080, 1920);
    // False where the caret is missing or inactive; otherwise draws afresh and compares the pixel
    // in the caret's middle. The tolerance of 0.05 is about 13 of 255 levels, and blue is not
    // compared.
    const auto caretIsDrawn = [&] {
        const Handle<Node> caret = FindInScene<InputField>("Name")->GetNode().Find("Text/Caret");
        if (!caret || !caret->IsActiveInScene())
            return false;
        // The canvas is 540 by 960 units and the screen 1080 by 1920 pixels, so one unit is two
        // pixels.
        const Vec2 centre = caret->CanvasRect().Centre() * 2;
        screen.Draw(App().GetRuntime());
        const Color pixel = screen.Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
        return std::abs(pixel.r - ink.r) < 0.05F && std::abs(pixel.g - ink.g) < 0.05F;
    };
    EXPECT_FALSE(caretIsDrawn());
    // Press and release get one frame each and nothing follows them, so a caret that appeared a
    // frame late would be noticed.
    Send({.kind = Kind::Press, .position = CentreOf("Name")});
    Send({.kind = Kind::Release, .position = CentreOf("Name")});
    EXPECT_TRUE(caretIsDrawn()) << "in the frame of the tap, on an empty field";
    EXPECT_TRUE(IsShown("Placeholder"));
    Player().Type("猫");
    EXPECT_TRUE(caretIsDrawn()) << "after a letter";
    Send({.kind = Kind::Backspace});
    EXPECT_TRUE(caretIsDrawn()) << "emptied again";
    // A tap in the corner, away from the field, takes the focus from it, and the caret has to go
    // as well.
    Player().TapAt({2, 2});
    EXPECT_FALSE(caretIsDrawn());
}

TEST_F(ToolkitTest, LinesBreakBetweenChineseCharactersButNotAroundPunctuationOrInsideWords) {
    EXPECT_THAT(Broken("一二三四五六", 4), ElementsAre("一二三四", "五六"));
    // Four characters fit, but 。 may not begin a line, so 四 moves down with it and the first line
    // stays one short.
    EXPECT_THAT(Broken("一二三四。五", 4), ElementsAre("一二三", "四。五"));
    // The opening 《 may not end a line, so it goes down to the text it encloses, while 》 and ！
    // stay behind 四.
    EXPECT_THAT(Broken("一二三《四》！", 4), ElementsAre("一二三", "《四》！"));
    // After 一二三 there is room for one letter, yet the word moves down whole. The two line breaks
    // in a row give an empty line of their own.
    EXPECT_THAT(Broken("一二三word\n\n五", 4), ElementsAre("一二三", "word", "", "五"));
}

TEST_F(ToolkitTest, OnlyColourIsMarkupAndEscapedTextNeverIs) {
    Label& story = *FindInScene<Label>("Story");
    // The typed text holds a complete colour tag and a lone < at its end, where it could join with
    // the markup that follows.
    const std::string typed = "<color=#FF0000>甲</color><";
    story.SetText("<color=#00FF00>" + EscapeMarkup(typed) + "</color><b>");
    // The typed tag survives as visible text, and so does <b>, which is not a tag that the label
    // knows.
    EXPECT_EQ(story.PlainText(), typed + "<b>");
    // The first run is green from the outer tag, not red from the typed one; the last run, behind
    // the closing tag, has no colour of its own.
    EXPECT_EQ(ParseMarkup(story.Text()).front().color, Color::FromBytes(0, 255, 0));
    EXPECT_EQ(ParseMarkup(story.Text()).back().color, std::nullopt);
}

TEST_F(ToolkitTest, LayoutsCloseTheGapOfAHiddenChild) {
    // Cell4 starts the second row, 78 below Cell1. With Cell2 hidden, Cell3 and Cell4 move up one
    // place each, which puts Cell4 third in the first row, two steps of 92 to the right. No frame
    // runs in between, so the positions must be current as soon as they are asked for.
    EXPECT_EQ(CentreOf("Cell4") - CentreOf("Cell1"), (Vec2{0, 78}));
    FindInScene("Cell2")->SetActive(false);
    EXPECT_EQ(CentreOf("Cell4") - CentreOf("Cell1"), (Vec2{184, 0}));
}

TEST_F(ToolkitTest, OnlyAVisibleChangeAsksForADrawing) {
    const Tree& tree = App().GetRuntime().GetTree();
    Label& label = *FindInScene<Label>("Shrunk");
    const std::uint64_t before = tree.Revision();
    // Setting the text that is already there must leave the revision alone. The copy makes sure
    // that the argument does not refer to the label's own text.
    label.SetText(std::string(label.Text()));
    EXPECT_EQ(tree.Revision(), before);
    label.SetText("变了");
    EXPECT_NE(tree.Revision(), before);
}

TEST_F(ToolkitTest, TheGalleryIsDrawnSharplyAtAnySizeWithBars) {
    CheckScreen("gallery");
    // The extra picture is written when INK_SHOTS names a folder; the checks below do not depend
    // on it.
    if (const char* folder = std::getenv("INK_SHOTS"))
        Player().Shot(Path(folder) / "gallery-large.png", 2);

    // The window's outline is 2 units of ink at x = 25, between cream and paper; at twice the size, 4 whole pixels.
    Offscreen wide(App().GetFont(), 1280, 1920);
    // At scale 2 the canvas is 1080 pixels across, which leaves bars of 100 on both sides. So x =
    // 25 begins at pixel 100 + 50 = 150, pixel 149 is still cream, and pixel 50 lies in the left
    // bar.
    wide.Draw(App().GetRuntime());
    EXPECT_EQ(wide.Pixel(50, 1000), Color::Parse("#2B1C1C"));
    EXPECT_EQ(wide.Pixel(149, 1000), Color::Parse("#F6E7CE"));
    for (const int x : {150, 153})
        EXPECT_NEAR(wide.Pixel(x, 1000).r, 0x64 / 255.0, 0.02);
    EXPECT_NEAR(wide.Pixel(154, 1000).r, 1, 0.02);
}

/// Acts on taps on its node without being a control, as a window that a tap outside closes does.
class TapReader : public Component {
public:
    static void Describe(TypeBuilder<TapReader>& /*type*/) {}
    // This answer is what brings a node under the fingertip rule in the tests below; an image
    // without it keeps to its drawn rectangle.
    bool TakesTaps() const override { return true; }
};

// Builds small scenes from XML snippets to test the least size, 44 units, at which something that
// takes taps can be hit.
class FingertipTest : public GameTest {
protected:
    void SetUp() override { StartEmpty(); }
    // Registers the component under the name by which the snippets refer to it.
    void AddComponents(ComponentCatalog& components) override { components.Add<TapReader>("TapReader"); }

    /// Each call shows a template of its own, as the game keeps a template that it has read.
    void Show(const std::string& nodes) {
        // Counting up gives Taps1, Taps2 and so on; a repeated name would bring back the nodes of
        // an earlier call.
        const std::string name = "Taps" + std::to_string(++shown_);
        ReplaceAsset("templates/" + name + ".xml", "<Node>" + nodes + "</Node>");
        Instantiate(TemplateOfTest::Named(name), CreateNode("Holder"));
        Frames(2);
    }

    /// The names of the nodes that the screen check finds fault with, or its whole message where it is about another
    /// matter.
    std::vector<std::string> ScreenFaults() {
        // CheckScreen reports through test failures, so these are caught here and turned into
        // values that a test can compare. The inner block ends the interception before the
        // messages are read, so that later failures count as usual again.
        testing::TestPartResultArray faults;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &faults);
            CheckScreen("taps");
        }
        std::vector<std::string> messages;
        for (int i = 0; i < faults.size(); ++i) {
            const std::string message = faults.GetTestPartResult(i).message();
            // From a path such as "Holder/Bar" before the phrase, the part behind the last slash
            // remains: "Bar". Without a slash, start + 1 wraps round to 0 and the name is taken
            // from the beginning of the message.
            const size_t end = message.find(" is too small to hit");
            const size_t start = message.rfind('/', end);
            messages.push_back(end == std::string::npos ? message : message.substr(start + 1, end - start - 1));
        }
        return messages;
    }

private:
    int shown_ = 0;
};

// Its height of 24 is under a fingertip and its width of 200 is well over, so the height alone
// decides.
constexpr std::string_view smallBar = R"(<Image name="Bar" solid="jade" blocks="true" rect="100 100 200 24">
                                           <Component type="TapReader"/>
                                         </Image>)";

TEST_F(FingertipTest, WhatTakesTapsIsHitOverAFingertipButDrawnAtItsOwnSize) {
    Show(std::string(smallBar) + R"(<Image name="Plain" solid="sky" blocks="true" rect="100 300 200 24"/>)");
    const Handle<Node> bar = FindInScene("Bar");
    EXPECT_EQ(bar->CanvasRect(), (Rect{100, 100, 200, 24}));
    const auto topAt = [](float y) {
        // x = 200 is the middle of both images, and the first node in the list is taken as the
        // topmost.
        const std::vector<Handle<Node>> hit = Input::NodesAt({200, y});
        return hit.empty() ? std::string() : hit.front()->Name();
    };
    // 44 units round the bar's middle at 112, and only the drawn rectangle of a node that takes no taps.
    EXPECT_EQ(topAt(90.5F), "Bar");
    EXPECT_EQ(topAt(133.5F), "Bar");
    EXPECT_EQ(topAt(89.5F), "");
    EXPECT_EQ(topAt(134.5F), "");
    // Were Plain enlarged as Bar is, it would reach 22 units either way from its middle at 312,
    // and 298 would hit it.
    EXPECT_EQ(topAt(298), "");
    EXPECT_EQ(topAt(301), "Plain");
    EXPECT_THAT(ScreenFaults(), testing::IsEmpty());
}

TEST_F(FingertipTest, TheScreenCheckNamesWhatTakesTapsWhereLessThanAFingertipOfItCanBeHit) {
    // In the first case Bar reaches from 90 to 134 and Next from 102 to 146, so Bar keeps 12
    // units. In the second, Left reaches from 73 to 117, Bar from 83 to 127 and Right from 93 to
    // 137: Bar keeps nothing, Left 20 units, Right all 44. A clip of 40 is too narrow and one of
    // 46 is enough. What lies wholly under another window is no fault.
    const struct {
        std::string_view what;
        std::string nodes;
        std::vector<std::string> faulty;
    } cases[] = {
        {"a neighbour drawn later takes its middle",
         std::string(smallBar) + R"(
             <Image name="Next" solid="sky" blocks="true" rect="100 112 200 24"><Component type="TapReader"/></Image>)",
         {"Bar"}},
        {"neighbours drawn later take all its room",
         R"(
             <Image name="Bar" solid="jade" blocks="true" rect="100 100 10 10"><Component type="TapReader"/></Image>
             <Image name="Left" solid="sky" blocks="true" rect="90 100 10 10"><Component type="TapReader"/></Image>
             <Image name="Right" solid="red" blocks="true" rect="110 100 10 10"><Component type="TapReader"/></Image>)",
         {"Bar", "Left"}},
        {"a clip shows 40 units of it",
         R"(<Node clip="true" rect="100 100 40 44">
             <Image name="Bar" solid="jade" blocks="true" rect="0 0 104 44"><Component type="TapReader"/></Image>
           </Node>)",
         {"Bar"}},
        {"a clip shows 46 units of it",
         R"(<Node clip="true" rect="100 100 46 44">
             <Image name="Bar" solid="jade" blocks="true" rect="0 0 104 44"><Component type="TapReader"/></Image>
           </Node>)",
         {}},
        {"another window lies over it", std::string(smallBar) + R"(<Image solid="#00000080" blocks="true"/>)", {}},
    };
    for (const auto& each : cases) {
        Show(each.nodes);
        EXPECT_EQ(ScreenFaults(), each.faulty) << each.what;
        // The nodes of this case must be gone before the next one is shown, or they would be
        // checked along with it and cover its nodes.
        FindInScene("Holder")->Destroy();
        Frames(1);
    }
}

using PictureTest = GameTest;

TEST_F(PictureTest, APictureThatIsGoneOrNoFileWhenItIsDrawnIsLoggedAndLeftEmpty) {
    ReplaceAsset(
        "pictures/Test/Vanishing.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
    ReplaceAsset("scenes/Vanishing.xml", R"(<Scene><Image picture="Test/Vanishing" rect="0 0 540 960"/></Scene>)");
    const Path file = options.assetOverlay / "pictures/Test/Vanishing.svg";
    // The bytes are kept so that each round can put the real picture back before it launches.
    const std::string bytes = DiskFiles().Read(file);
    // Gone, or something in its place that reading could wait on or never finish.
    const std::function<void()> replacements[] = {
        [] {},
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", file); },
        [&] { DiskFiles().CreateFolders(file); },
    };
    for (const std::function<void()>& replace : replacements) {
        DiskFiles().Write(file, bytes);
        Launch();
        LoadScene("Vanishing");
        Frames(2);
        // The scene has been loaded while the file was whole, and the file goes before the first
        // drawing, so it is the drawing that meets the loss.
        DiskFiles().Remove(file);
        replace();
        Offscreen screen(App().GetFont(), 540, 960);
        // Two drawings, so that one which follows a failure is tried too.
        for (int drawing = 0; drawing < 2; ++drawing) {
            screen.Draw(App().GetRuntime());
            // An SVG rectangle without a fill is black, so a centre that is not black shows that
            // nothing of the picture was drawn.
            EXPECT_NE(screen.Pixel(270, 480), Color::Parse("#000000"));
        }
        ExpectError("cannot draw the picture");
        Frames(2);
    }
}

// Whether the lower picture was rasterised is read from the log: its file is deleted beforehand,
// so an attempt leaves an error that names it.
TEST_F(PictureTest, NothingThatAnOpaquePictureOverTheWholeCanvasHidesIsRasterised) {
    const auto svg = [](const char* shapes) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="54" height="96">{}</svg>)", shapes);
    };
    const std::string under = svg(R"(<rect width="54" height="96" fill="#FF0000"/>)");
    ReplaceAsset("pictures/Test/Under.svg", under);
    ReplaceAsset("pictures/Test/Cover.svg", svg(R"(<rect width="54" height="96" fill="#0000FF"/>)"));
    // The upper half is opaque and the lower half lets half through, so one opaque part must not
    // pass for the whole.
    ReplaceAsset("pictures/Test/HalfClear.svg",
                 svg(R"(<rect width="54" height="48"/><rect y="48" width="54" height="48" fill-opacity="0.5"/>)"));
    // The rectangle ends at 90 of 96, which leaves a clear strip along the bottom.
    ReplaceAsset("pictures/Test/Margin.svg", svg(R"(<rect width="54" height="90"/>)"));
    ReplaceAsset("scenes/Covered.xml", R"(<Scene><Image name="Under" picture="Test/Under" rect="100 100 340 760"/>
        <Image name="Fill" solid="#0000FF" rect="0 0 540 960"/>
        <Image name="Cover" picture="Test/Cover" stretch="true" rect="0 0 540 960"/></Scene>)");
    // Each change starts from the opaque Cover shown and the solid Fill hidden, and
    // rasterisesUnder says whether the picture below must then still be drawn.
    struct Case {
        const char* what;
        std::function<void(Image& cover, Node& fill)> change;
        bool rasterisesUnder;
        /// At 389 pixels across, the picture's right and bottom edges end inside a pixel and let a little through.
        int width = 540;
        int height = 960;
    };
    const Case cases[] = {
        {"opaque over all of it", [](Image&, Node&) {}, false},
        {"opaque but for its edges", [](Image&, Node&) {}, false, 389, 691},
        {"opaque but for its edges, over a picture that reaches them",
         [](Image&, Node&) {
             // Stretched to all four edges, Under can be seen through the partly covered edge
             // pixels. In the case before, it keeps 100 units away from them and may be skipped.
             const Handle<Node> under = FindInScene("Under");
             under->SetAnchors({0, 0}, {1, 1});
             under->SetOffsets({0, 0}, {0, 0});
         },
         true, 389, 691},
        {"a solid fill over all of it",
         [](Image& cover, Node& fill) {
             cover.GetNode().SetActive(false);
             fill.SetActive(true);
         },
         false},
        {"partly translucent", [](Image& cover, Node&) { cover.SetPicture("Test/HalfClear"); }, true},
        {"with a clear margin", [](Image& cover, Node&) { cover.SetPicture("Test/Margin"); }, true},
        {"drawn translucent", [](Image& cover, Node&) { cover.SetAlpha(0.9F); }, true},
        {"partly shown", [](Image& cover, Node&) { cover.SetFill(0.99F); }, true},
        {"smaller than the canvas",
         [](Image& cover, Node&) {
             cover.GetNode().SetSize({540, 950});
         },
         true},
        {"gone", [](Image& cover, Node&) { cover.GetNode().SetActive(false); }, true},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& each = cases[index];
        SCOPED_TRACE(each.what);
        // The picture below is gone from the disk once it has been shown: rasterising it would log that.
        const std::string gone = fmt::format("Test/Gone{}", index);
        DiskFiles().Write(options.assetOverlay / Assets::PictureFile(gone), under);
        Launch();
        LoadScene("Covered");
        Frames(2);
        // The picture is set while its file still exists and the file is removed before the
        // drawing, so that an error can come from rasterising alone.
        FindInScene<Image>("Under")->SetPicture(gone);
        DiskFiles().Remove(options.assetOverlay / Assets::PictureFile(gone));
        const Handle<Node> fill = FindInScene("Fill");
        fill->SetActive(false);
        each.change(*FindInScene<Image>("Cover"), *fill);
        Offscreen screen(App().GetFont(), each.width, each.height);
        screen.Draw(App().GetRuntime());
        EXPECT_EQ(Logged(Assets::PictureFile(gone)), each.rasterisesUnder);
        // Some cases log this error and others do not, so it is allowed here; the line above has
        // already checked which applies.
        ForgiveErrors("cannot draw the picture");
        if (!each.rasterisesUnder) {
            // Under is red, Cover and Fill are blue, so skipping the lower picture must still
            // leave blue in the middle.
            EXPECT_EQ(screen.Pixel(each.width / 2, each.height / 2), Color::Parse("#0000FF"));
        }
    }
}

/// A red square of 20 in the middle of a clear picture of 100, over white.
class TranslucentPictureTest : public GameTest {
protected:
    void SetUp() override {
        ReplaceAsset("pictures/Test/Square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
            <rect x="40" y="40" width="20" height="20" fill="#FF0000"/></svg>)");
        ReplaceAsset("scenes/Square.xml", R"(<Scene><Image solid="#FFFFFF" rect="0 0 540 960">
            <Image name="Square" picture="Test/Square" rect="0 0 100 100"/>
            <Image name="Stretched" picture="Test/Square" rect="100 200 200 200"/>
            <Image name="Cut" picture="Test/Square" rect="0 500 100 100"/></Image></Scene>)");
        Launch();
        LoadScene("Square");
        Frames(2);
        // The screen needs the font of the launched application, which is why it is an optional
        // that is filled here.
        screen.emplace(App().GetFont(), 540, 960);
    }

    static Image& Square(const char* name = "Square") { return *FindInScene<Image>(name); }
    // Draws anew on each call, so reading several points also means several drawings with the same
    // alpha.
    Color Drawn(int x, int y) {
        screen->Draw(App().GetRuntime());
        return screen->Pixel(x, y);
    }
    // Red stays full while green and blue fade: an alpha of 0.5 gives 1, 0.5, 0.5.
    static Color RedOverWhite(float alpha) { return {1, 1 - alpha, 1 - alpha, 1}; }

    std::optional<Offscreen> screen;
};

MATCHER_P(LooksLike, expected, "") {
    // Allows for rounding: two of 255 levels of difference pass, three do not.
    constexpr float step = 2.5F / 255;
    return std::abs(arg.r - expected.r) < step && std::abs(arg.g - expected.g) < step &&
           std::abs(arg.b - expected.b) < step;
}

TEST_F(TranslucentPictureTest, BlendsTheSameWhetherItsAlphaStaysOrMoves) {
    const Color white{1, 1, 1, 1};
    // Repeats and changes alternate, and 2/3 returns at the end, so an alpha that stays and one
    // that has just moved must give the same colours.
    for (const float alpha : {2.0F / 3, 2.0F / 3, 2.0F / 3, 1.0F / 3, 1.0F / 3, 1.0F, 0.5F, 2.0F / 3}) {
        Square().SetAlpha(alpha);
        EXPECT_THAT(Drawn(50, 50), LooksLike(RedOverWhite(alpha))) << alpha;
        EXPECT_THAT(Drawn(20, 50), LooksLike(white)) << alpha;
    }
}

TEST_F(TranslucentPictureTest, KeepsItsPlaceWithoutItsClearMarginWhenStretchedOrPartlyShown) {
    // The points lie just inside and just outside the red square. Stretched doubles it: 40 to 60
    // becomes 180 to 220 across and 280 to 320 down. Cut shows 45 of its 100 units, so red ends at
    // 45, and 47 is white although the square goes on to 60.
    const struct {
        const char* name;
        float fill;
        std::vector<std::pair<int, int>> red, white;
    } cases[]{
        {"Square", 1, {{41, 41}, {58, 58}}, {{38, 50}, {62, 50}, {50, 38}, {50, 62}}},
        {"Stretched", 1, {{182, 282}, {217, 317}}, {{177, 300}, {223, 300}, {200, 277}, {200, 323}}},
        {"Cut", 0.45F, {{41, 550}, {43, 550}}, {{47, 550}, {55, 550}}},
    };
    for (const auto& [name, fill, red, white] : cases) {
        Square(name).SetFill(fill);
        // The second 0.5 repeats the check with an alpha that has not moved.
        for (const float alpha : {1.0F, 0.5F, 0.5F}) {
            Square(name).SetAlpha(alpha);
            for (const auto& [x, y] : red)
                EXPECT_THAT(Drawn(x, y), LooksLike(RedOverWhite(alpha)))
                    << name << " " << x << ", " << y << " at " << alpha;
            for (const auto& [x, y] : white)
                EXPECT_THAT(Drawn(x, y), LooksLike(Color{1, 1, 1, 1}))
                    << name << " " << x << ", " << y << " at " << alpha;
        }
    }
}

TEST_F(PictureTest, AFontFileCutShortWhileTheGameRunsIsLoggedAndWhatItLacksIsLeftOut) {
    // The first launch loads the settings that name the font to copy; the second one below runs
    // with the copy, which can then be damaged.
    Launch();
    // The font is read as glyphs are needed, for as long as the game runs.
    const Path font = Scratch() / "font.ttf";
    std::filesystem::copy_file(options.assets / Settings::Current().font, font);
    options.settings = Scratch() / "settings.json";
    DiskFiles().Write(options.settings, fmt::format(R"({{"font": "{}"}})", font.string()));
    ReplaceAsset("scenes/Lines.xml", R"(<Scene><Image solid="#FFFFFF" rect="0 0 540 960">
        <Label name="Line" text="笔" textSize="40" rect="20 20 500 60"/></Image></Scene>)");
    Launch();
    LoadScene("Lines");
    Frames(2);
    Offscreen screen(App().GetFont(), 540, 960);
    screen.Draw(App().GetRuntime());
    // The file shrinks in place, under the same path, after 笔 has been drawn and while the game is
    // running.
    std::filesystem::resize_file(font, std::filesystem::file_size(font) / 16);
    // The first two texts need glyphs that have not been drawn yet; the last returns to the one
    // drawn before the cut.
    for (const char* text : {"耕五载，稿费连载", "读者的评论里有时夹着红包", "笔"}) {
        FindInScene<Label>("Line")->SetText(text);
        Frames(1);
        screen.Draw(App().GetRuntime());
    }
    // Once for each of the font's two readers at most, not for every glyph.
    const std::string logged = "cannot read all of " + font.string();
    EXPECT_THAT(TimesLogged(logged), testing::AllOf(testing::Ge(1), testing::Le(2)));
    ExpectError(logged);
}

TEST_F(PictureTest, ASoundThatCannotBeLoadedIsLoggedOnceAndTheGameGoesOnInSilence) {
    // The dummy driver opens a real mixer that plays into nothing, so the real loading is tried.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Speaker> speaker = OpenSpeaker();
    unsetenv("SDL_AUDIODRIVER");
    const Path broken = Scratch() / "broken.wav";
    DiskFiles().Write(broken, "RIFF, but not a sound");
    EXPECT_NO_THROW(speaker->Play(0, broken, false));
    ExpectError("cannot load the sound " + broken.string());
    for (int press = 0; press < 2; ++press)
        EXPECT_NO_THROW(speaker->Play(0, broken, false)) << "and it is logged only once";
    EXPECT_FALSE(speaker->IsPlaying(0));
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    const Path pipe = Scratch() / "pipe.wav";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_NO_THROW(speaker->Play(0, pipe, false)) << "and a pipe keeps no one waiting";
    ExpectError("cannot load the sound " + pipe.string());
    // Another slot and a real sound: the earlier failures must not have put the whole speaker out
    // of use.
    speaker->Play(1, options.assets / Assets::SoundFile("click"), false);
    EXPECT_TRUE(speaker->IsPlaying(1)) << "a sound that loads still plays";
}

} // namespace
} // namespace ink
