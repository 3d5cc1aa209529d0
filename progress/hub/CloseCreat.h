#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace ink {

/// The scene's button hub: templates bind their buttons to its operations, and each operation makes one call into the
/// feature that owns the window. The scene has one hub; an operation that closes "its" window is given the pressed
/// button. The operations are written in progress/hub/, one file for each group below.
class CloseCreat : public Component {
public:
    static inline Handle<CloseCreat> Instance;

    static void Describe(TypeBuilder<CloseCreat>& type);
    void OnCreate() override { Instance = this; }

    /// The nearest ancestor of that name; its absence is logged.
    static Handle<Node> Father(Node& a, std::string_view name);
    /// Destroys the window of that name which holds the pressed button.
    static void Close(Node& pressed, std::string_view name);

    // Title screen, author creation and profile.
    static void DescribeTitle(TypeBuilder<CloseCreat>& type);
    static void CreatNewRole();
    static void RandomName();
    static void RoleCreat();
    /// Whether a pen name is short enough.
    static bool CheckName(std::string_view a);
    void ShowUserServiceAgreement();
    void ShowPrivacyAgreement();
    void CloseUserServiceAgreement();
    void ClosePrivacyAgreement();
    static void CloseGame();
    static void CloseAsk(Node& pressed);
    /// Enters the focused slot. When the slot is refused the answer is false, and the title screen stays.
    static bool Continue();
    /// Leaves the game, unsaved, for a fresh title screen.
    static void Back();
    static void Change(Node& pressed);
    static void CloseRole(Node& pressed);
    /// The agreement texts, while they are shown.
    Handle<Node> UserServiceAgreement;
    Handle<Node> PrivacyAgreement;

    // Menu and settings.
    static void DescribeMenu(TypeBuilder<CloseCreat>& type);
    static void CloseXingxi(Node& pressed);
    static void SettingOpen();
    /// Destroys whichever window holds the button, and stores the volumes if that is the settings window.
    void CloseSetting(Node& pressed);
    static void OpenBiteMouse();
    static void OpenLianLianKan();

    // House and shop.
    static void DescribeHouse(TypeBuilder<CloseCreat>& type);
    static void HouseLevelUP();
    static void CreatBuyWin();
    static void CloseBuyWin(Node& pressed);
    static void BuyHouse();
    static void CloseJiaju();
    static void Jiasu();

    // To-do items.
    static void DescribeActivities(TypeBuilder<CloseCreat>& type);
    static void CreatJAS();
    static void CloseJAS(Node& pressed);
    static void CreatWorking();
    static void ADFinsh();
    /// The confirm button of the progress overlay.
    static void UpdateAll(Node& pressed);
    static void Creatmo();
    static void CloseMo();

    // New books, drafts, websites and finished works.
    static void DescribeDrafting(TypeBuilder<CloseCreat>& type);
    static void Creat();
    static void ChangeBookType();
    static void CloseCreatBook(Node& pressed);
    static void Creatinfo();
    static void ButtomCreatinfo() {}
    static void Drafting();
    static void Upload();
    static void NextBookNet();
    static void LastBookNet();
    static void CloseNet(Node& pressed);
    static void CreatNetList();
    static void CloseNetList();
    static void Next();
    static void Last();
    static void CreatFinshedBook();
    static void CloseFinshedBook(Node& pressed);
    static void NextShow();
    static void LastShow();
    static void CloseScoer();

    // The serial in progress.
    static void DescribeSerial(TypeBuilder<CloseCreat>& type);
    static void updateclick();
    static void UpdateNew();
    static void Light_Cancel();
    static void CloseCelue(Node& pressed);
    static void Comment();
    static void CloseCom(Node& pressed);
    static void CloseShouru(Node& pressed);
    static void FinshUpdating();

    // Letters, contracts, event cards and rankings.
    static void DescribeCareer(TypeBuilder<CloseCreat>& type);
    static void OpenLetterList();
    static void MakerHT();
    static void Sign();
    static void CloseHetong();
    static void ColseEmail();
    static void CloseSale(Node& pressed);
    static void CreatBookrank();
    static void CloseBookrank();

    // Developer buttons.
    static void DescribeDeveloper(TypeBuilder<CloseCreat>& type);
    static void cleanPrfs();
    static void AddHighScore();
};

} // namespace ink
