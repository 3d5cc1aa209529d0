#pragma once

#include <string>
#include <vector>

#include "platform/scene/TemplateName.h"

namespace ink {

/// What the application around the game does for it.
class Activity {
public:
    virtual ~Activity() = default;

    /// Opens the chat platform's page for joining a group; false when it cannot.
    virtual bool JoinQQGroup(const std::string& groupKey) = 0;
};

/// Shows the group's key on a card.
class LocalActivity : public Activity {
public:
    /// The card's template has a label "GroupKey" and a button "CloseCard"; the game chooses it.
    explicit LocalActivity(TemplateName cardTemplate) : cardTemplate_(std::move(cardTemplate)) {}

    bool JoinQQGroup(const std::string& groupKey) override;

private:
    TemplateName cardTemplate_;
};

/// Opens web pages. This base class only records them, for runs without a window.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void Open(const std::string& url) { opened.push_back(url); }

    std::vector<std::string> opened;
};

} // namespace ink
