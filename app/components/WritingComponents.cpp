#include "app/components/GameComponents.h"
#include "writing/catalogue/Book.h"
#include "writing/catalogue/BookCover.h"
#include "writing/catalogue/BookImageCreat.h"
#include "writing/catalogue/Bookmanerge.h"
#include "writing/catalogue/Fitness.h"
#include "writing/catalogue/ListenToggle.h"
#include "writing/drafting/CreatBook.h"
#include "writing/drafting/TheCreating.h"
#include "writing/effects/ThinkandCom.h"
#include "writing/effects/WriteEff.h"

namespace ink {

void AddWritingComponents(ComponentCatalog& components) {
    components.Add<Book>("Book");
    components.Add<BookCover>("BookCover");
    components.Add<BookImageCreat>("BookImageCreat");
    components.Add<Bookmanerge>("Bookmanerge");
    components.Add<CreatBook>("CreatBook");
    components.Add<Fitness>("Fitness");
    components.Add<ListenToggle>("ListenToggle");
    components.Add<TheCreating>("TheCreating");
    components.Add<ThinkandCom>("ThinkandCom");
    components.Add<WriteEff>("WriteEff");
}

} // namespace ink
