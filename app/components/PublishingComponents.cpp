/*
 * Enters the types from the publishing folders into the shared component catalog under the names
 * that scenes and templates use. The includes are sorted by folder but the entries by name, so
 * neighbours in the list often come from different folders. The function adds to the caller's
 * catalog, which may already hold the entries of other groups.
 */
#include "app/components/GameComponents.h"
#include "publishing/comments/FansComment.h"
#include "publishing/events/AuthorHead.h"
#include "publishing/events/BookCard.h"
#include "publishing/events/E_Jiang.h"
#include "publishing/events/E_Movie.h"
#include "publishing/events/E_Sale.h"
#include "publishing/events/E_Scoer.h"
#include "publishing/events/E_Tv.h"
#include "publishing/events/EventMake.h"
#include "publishing/finished/FinshBook.h"
#include "publishing/finished/HighestScoer.h"
#include "publishing/letters/Hetong.h"
#include "publishing/letters/LetterChose.h"
#include "publishing/letters/LetterManerge.h"
#include "publishing/notices/MessageText.h"
#include "publishing/notices/Tong.h"
#include "publishing/notices/Tongzhi.h"
#include "publishing/offline/OfflineDingYueAlert.h"
#include "publishing/offline/OfflineEarnGetPanel.h"
#include "publishing/serialhud/ShouruList.h"
#include "publishing/serialhud/UploadingShow.h"
#include "publishing/sites/BookNet.h"
#include "publishing/sites/NetMessage.h"
#include "publishing/works/BookRank.h"
#include "publishing/works/CurBookContentPanel.h"
#include "publishing/works/Rank.h"
#include "publishing/works/SaveUpload.h"
#include "publishing/works/SingleBookIntroView.h"
#include "publishing/works/WiKiPanel.h"

namespace ink {

// A new component needs both its header above and an entry here; with the header alone the code
// compiles, but this group does not offer the component by name.
void AddPublishingComponents(ComponentCatalog& components) {
    components.Add<AuthorHead>("AuthorHead");
    components.Add<BookCard>("BookCard");
    components.Add<BookNet>("BookNet");
    components.Add<BookRank>("BookRank");
    components.Add<CurBookContentPanel>("CurBookContentPanel");
    // The underscore sorts before small letters, which is why the E_ names stand ahead of
    // EventMake.
    components.Add<E_Jiang>("E_Jiang");
    components.Add<E_Movie>("E_Movie");
    components.Add<E_Sale>("E_Sale");
    components.Add<E_Scoer>("E_Scoer");
    components.Add<E_Tv>("E_Tv");
    components.Add<EventMake>("EventMake");
    components.Add<FansComment>("FansComment");
    components.Add<FinshBook>("FinshBook");
    components.Add<Hetong>("Hetong");
    components.Add<HighestScoer>("HighestScoer");
    // The one entry without a header of its own name above: its type is declared through another
    // of the included headers, so removing an include that looks unneeded can break this line.
    components.Add<HighestScoerPanel>("HighestScoerPanel");
    components.Add<LetterChose>("LetterChose");
    components.Add<LetterManerge>("LetterManerge");
    components.Add<MessageText>("MessageText");
    components.Add<NetMessage>("NetMessage");
    components.Add<OfflineDingYueAlert>("OfflineDingYueAlert");
    components.Add<OfflineEarnGetPanel>("OfflineEarnGetPanel");
    components.Add<Rank>("Rank");
    components.Add<SaveUpload>("SaveUpload");
    components.Add<ShouruList>("ShouruList");
    components.Add<SingleBookIntroView>("SingleBookIntroView");
    // Tong and Tongzhi are two types with an entry each; the shorter name is not a short form of
    // the longer one.
    components.Add<Tong>("Tong");
    components.Add<Tongzhi>("Tongzhi");
    components.Add<UploadingShow>("UploadingShow");
    components.Add<WiKiPanel>("WiKiPanel");
}

} // namespace ink
