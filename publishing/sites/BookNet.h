#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TemplateName.h"

namespace ink {

/// One novel website, as the text resource "Booknet" describes it.
struct BookNetIns {
    std::string Name;
    /// The audience, in ten thousands.
    std::string Users;
    /// The bands of the base score; the first is not compared.
    std::array<std::string, 6> Num;
    std::string Des, Pay, Words, Hot, Light, Quan, Jianyi, Param;
};

/// The four novel websites: what each asks and pays, and the window in which a finished draft is named and uploaded.
class BookNet : public Component {
public:
    static inline Handle<BookNet> S;
    static constexpr int siteCount = 4;

    static void Describe(TypeBuilder<BookNet>& type);
    void OnCreate() override { S = this; }
    void OnFirstFrame() override;

    /// Null for a name that no site has; the numbers of such a site are all 0.
    const BookNetIns* Find(std::string_view name) const;
    /// The base score, 2 to 7, of a book whose four values add up to `Natures`.
    float GetScoer(std::string_view name, float Natures) const;
    /// The most readers that a book can have.
    int HigestUser(std::string_view name) const;
    /// The inspiration that a chapter needs at least.
    int LightNeed(std::string_view name) const;
    /// The hotness lost on a day without a chapter.
    double Hotdes(std::string_view name) const;
    /// The weight of the growth of readers and fans.
    double Quna(std::string_view name) const;
    /// The pay for a chapter.
    int Money(std::string_view name) const;
    /// The factor on fees and prizes.
    float GetNetParam(std::string_view name) const;

    /// The emblem of the site at that position.
    static std::string EmblemPath(int index);

    /// Opens the window at the first site.
    void Creat();
    /// Shows the next site, or the one before.
    void ChangeNet(bool A);
    /// What the player has typed into the open window.
    std::string TypedTitle() const;
    /// Turns the draft into a serial on the site that is shown, and closes the window.
    void CloseNet();

    std::vector<BookNetIns> Booknetslist;
    /// The name of the site shown last.
    std::string Net;

private:
    void ShowSite();

    TemplateName UploadEvent;
    Handle<Node> U_load;
    int Num = 0;
};

} // namespace ink
