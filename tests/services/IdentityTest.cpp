/*
 * Checks the test for 18-character identity numbers by table, then walks through the identity
 * form: closed half-filled, refused, and passed. Passing must mark the record and empty the number
 * field, and neither name nor number may reach the log.
 */
#include "platform/ui/InputField.h"
#include "save/record/RoleDataModel.h"
#include "services/identity/RealNameAuthentication.h"
#include "tests/support/GameTest.h"

namespace ink {
namespace {

// The numbers are made up: no district has the code 0000.
TEST(RealNameAuthentication, ChecksFormProvinceDateAndCheckCharacter) {
    // The last character depends on a weighted sum modulo 11: in 910000199001010012 the first 17
    // digits weigh 153, which leaves 10 and gives 12 - 10 = 2. The rows with a bad province, a bad
    // date or a leading zero carry a matching character too, so it is the named rule that must
    // refuse them.
    const struct {
        const char* number;
        bool passes;
        const char* why;
    } cases[]{
        {"910000199001010012", true, "the last province"},
        {"11000020000229018X", true, "a leap day, and an X"},
        {"11000020000229018x", true, "a small x"},
        {"440000299912310011", true, "born in the future"},
        {"440000000101010016", true, "the year 1"},
        {"910000199001010013", false, "a wrong check character"},
        {"91000019900101001", false, "too short"},
        {"9100001990010100120", false, "too long"},
        {"01000019900101001X", false, "a leading zero"},
        {"160000199001010012", false, "no such province"},
        {"11000019000229001X", false, "no leap year"},
        {"110000199013010010", false, "month 13"},
        {"110000199001000018", false, "day 0"},
        {"110000000001010012", false, "the year 0"},
        {"910x00199001010012", false, "an x among the digits"},
        {"一二三四五六", false, "eighteen bytes"},
    };
    for (const auto& [number, passes, why] : cases)
        EXPECT_EQ(RealNameAuthentication::CheckIDCard18(number), passes) << why;
}

using IdentityTest = GameTest;

TEST_F(IdentityTest, PassingMarksTheRecordAndKeepsNeitherNameNorNumber) {
    StartNewGame();
    Run("tap btn_identify\nframes 20\ntap input_name\ntype 张三\ntap 10 900\ntap btn_identify");
    CheckScreen("identity");
    Tap("btn_confirm");
    EXPECT_TRUE(Sees("请输入姓名")) << "closing has emptied the field";
    Run("tap input_name\ntype 张三\ntap input_num\ntype 11000020000229018\ntap btn_confirm");
    EXPECT_TRUE(Sees("请输入正确的身份证号"));
    CheckScreen("identity-refused");
    EXPECT_FALSE(RoleDataModel::Instance().GetIdentify());

    const Handle<InputField> number = FindInScene<InputField>("input_num");
    // Typing adds to the 17 digits that the refusal left in the field, which makes the passing
    // 11000020000229018X of the table.
    Run("tap input_num\ntype X\ntap btn_confirm");
    EXPECT_TRUE(Sees("实名认证成功"));
    EXPECT_TRUE(RoleDataModel::Instance().GetIdentify());
    EXPECT_FALSE(IsShown("btn_identify") || IsShown("input_num"));
    EXPECT_EQ(number->Text(), "");
    // Looking for the first 17 digits finds the whole number as well.
    EXPECT_FALSE(Logged("张三") || Logged("11000020000229018"));
}

} // namespace
} // namespace ink
