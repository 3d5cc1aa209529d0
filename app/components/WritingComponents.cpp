/*
 * Enters the components of the writing folders in the catalogue, covering books, drafting,
 * serials, effects, investment and strategies, each under a string key spelled like its class.
 */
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
#include "writing/investment/LightChooseView.h"
#include "writing/investment/LightSlider.h"
#include "writing/serial/TheUpdatingBook.h"
#include "writing/strategies/CCC.h"
#include "writing/strategies/SingleCelue.h"
#include "writing/strategies/UnlockCeluePanel.h"

namespace ink {

// The entries run alphabetically by key, not by folder as the includes do, which makes a repeated
// entry easy to notice. Keys copy the class names letter for letter, such as Bookmanerge or
// CreatBook, so a key typed in the usual English spelling would not match its class.
void AddWritingComponents(ComponentCatalog& components) {
    components.Add<Book>("Book");
    components.Add<BookCover>("BookCover");
    components.Add<BookImageCreat>("BookImageCreat");
    components.Add<Bookmanerge>("Bookmanerge");
    components.Add<CCC>("CCC");
    components.Add<CreatBook>("CreatBook");
    components.Add<Fitness>("Fitness");
    components.Add<LightChooseView>("LightChooseView");
    components.Add<LightSlider>("LightSlider");
    components.Add<ListenToggle>("ListenToggle");
    components.Add<SingleCelue>("SingleCelue");
    components.Add<TheCreating>("TheCreating");
    components.Add<TheUpdatingBook>("TheUpdatingBook");
    components.Add<ThinkandCom>("ThinkandCom");
    components.Add<UnlockCeluePanel>("UnlockCeluePanel");
    components.Add<WriteEff>("WriteEff");
}

} // namespace ink
