#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ink {

struct ActivitySetting;
struct Lights;
struct StudySetting;
struct Studys;
struct TodoItem;

/// A pooled row of the to-do list. It shows what its item costs, and what it gives but not how much.
class Jobtoggle : public Component {
public:
    static void Describe(TypeBuilder<Jobtoggle>& type);

    /// Each binds the row to an item of the catalogue; Init then shows it.
    void SetLight(const Lights& light);
    void SetStudy(const Studys& study);

    virtual void Init();
    /// Returns the row to its pool.
    virtual void OnDisappear();
    virtual void Clear();

    void On();
    void SetBg(bool grey);
    /// The multiplier that the ad button promises.
    int AdMultiplier() const;

    std::string Name;

protected:
    /// One of the two is set.
    const ActivitySetting* activitySetting = nullptr;
    const StudySetting* studySetting = nullptr;

private:
    void Bind(const TodoItem& item);
    void Show();
    void ShowAward();
    void ShowConsume();

    const TodoItem* item_ = nullptr;
    Handle<Button> btn;
    Handle<Image> img_bg;
    Handle<Image> img_icon;
    Handle<Label> txt_name;
    Handle<Label> txt_detail;
    Handle<Node> trans_awardGrid;
    Handle<Node> trans_consumeGrid;
};

} // namespace ink
