#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "publishing/comments/CommentPools.h"

namespace ink {

/// The five bars of readers' comments over the room. Once a day a comment carries a red envelope, which flies to the
/// receiver when the comment leaves, and waits in the bag until the player opens it.
class FansComment : public Component {
public:
    static inline Handle<FansComment> s;

    static void Describe(TypeBuilder<FansComment>& type);
    void OnCreate() override { s = this; }
    void OnFrame() override;

    /// Nothing moves before this has run.
    void Init();
    /// Opens every envelope that the author holds and shows the money.
    void ReceiveAllRedBag();
    /// Shows the receiver with the number of envelopes held, or hides it.
    void ShowTotalRedBag();

    bool nextCommentHaveRedBag = false;
    /// The five comments that are shown, oldest first.
    CommentList rollCommentQue;

private:
    void MakeThink();
    void TryChooseComment(const CommentList& pool);
    void FlyRedBag();
    void StoreRedBag();
    void ShowBars();

    CommentPools pools_;
    bool initOk = false;
    float timer_ = 0;
    /// The pause between two comments, in fifths of a second.
    float Speed = 10;
    /// The bar that appears with the next comment.
    int x = 0;

    /// What the bars were last filled from.
    struct Shown {
        CommentList comments;
        std::string title;
        int chapter = 0;
    };
    Shown shown_;

    std::vector<Handle<Label>> Ttexts;
    std::vector<Handle<Image>> Tbg;
    std::vector<Handle<Node>> obj_redBagImgList;
    Handle<Node> trans_redBagReceiver;
    Handle<Label> txt_redBagNum;
    Handle<Button> btn_receiveAllRedBag;
};

} // namespace ink
