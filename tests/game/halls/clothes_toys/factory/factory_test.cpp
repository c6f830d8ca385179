/*
 * Checks the toy factory level, where strips change places between cards until a card shows one
 * animal in all its rows. Drop makes a swap and waits for the strips to settle, after which At
 * tells which strip now lies at a given card and row. AlmostFinishTheFirstCard builds on both and
 * leaves the last swap to the test, which can then look at the state just before and just after
 * it.
 */
#include "game/halls/clothes_toys/factory/factory.h"

#include "game/framework/hints/tutorial_controller.h"
#include "game/mall/shopping/purchases.h"
#include "tests/support/level_test.h"

namespace {

class ToyFactory : public LevelTest<ToysFactory_General> {
 protected:
  using Strip = Ref<ToysFactory_CardPart>;

  void SetUp() override { Enter(LEVEL_TYPE::Toys_Factory); }

  ToysFactory_CardsController& Board() const { return *level->_cardsController; }
  Strip At(int card, int row) const {
    // Searches by _row, so nothing depends on the order of _parts.
    return *std::ranges::find(Board()._cards.at(card)->_parts, row, &ToysFactory_CardPart::_row);
  }

  void Drop(Strip strip, const Target& where) {
    child.Drag(strip, where);
    // Time for both strips to come to rest, since places and positions are read right after a
    // drop.
    child.WaitSeconds(1.2f);
  }

  /// Leaves the first card one swap from being whole, and returns the strip that it lacks.
  Strip AlmostFinishTheFirstCard() {
    const int animal = At(0, 0)->Pid();
    // A bottom strip that already fits goes to the second card first; otherwise the card would be
    // whole once rows 1 and 2 match the top.
    if (At(0, 3)->Pid() == animal) Drop(At(0, 3), At(1, 3));
    for (const int row : {1, 2}) {
      if (At(0, row)->Pid() != animal) Drop(Board().GetPart(row, animal), At(0, row));
    }
    // The strip is found by row and animal, whichever card it lies on now.
    return Board().GetPart(3, animal);
  }
};

TEST_F(ToyFactory, EveryRowHoldsEveryAnimalNoCardStartsWholeAndTheHintHelps) {
  for (int visit = 0; visit < 12; ++visit) {
    Enter(LEVEL_TYPE::Toys_Factory);
    // i / 4 is the row and i % 4 the animal, so i = 6 asks for row 1 and animal 2.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(Board().GetPart(i / 4, i % 4));

    const auto from = Board()._objectPointFrom->_transforms.at(0)->GetComponent<ToysFactory_CardPart>();
    const auto to = Board()._objectPointTo->_transforms.at(0)->GetComponent<ToysFactory_CardPart>();
    // Counts the strips of the hinted animal on the card that the hint points to. The last entry
    // of no card's dict may be larger than that, so the hint goes where a card is furthest on.
    const auto helped =
        std::ranges::count(Board().GetCard(to)->_parts, from->Pid(), &ToysFactory_CardPart::Pid);
    EXPECT_EQ(from->_row, to->_row);
    EXPECT_NE(from, to);
    for (const auto& card : Board()._cards) {
      EXPECT_FALSE(card->CheckCollectComplete());
      EXPECT_LE(std::ssize(card->GetCollectDict().back()), helped);
    }
  }
}

TEST_F(ToyFactory, OnlyStripsOfOneRowChangePlaces) {
  const Strip strip = At(0, 1);
  const Strip neighbour = At(2, 1);
  const Vec3 home = strip->Position();
  const Vec3 neighboursHome = neighbour->Position();

  // Dropped where no strip lies, it goes home silently. On a strip of another row it is refused
  // with a sound, and the hint plays on after both.
  Drop(strip, Vec2{0, 0.85f});
  EXPECT_EQ(heard.Count(ASound::Common_ItemWrong), 0);
  Drop(strip, At(2, 2));
  EXPECT_EQ(heard.Count(ASound::Common_ItemWrong), 1);
  EXPECT_EQ(strip->Position(), home);
  EXPECT_TRUE(TutorialController::instance->IsPlay());

  Drop(strip, neighbour);
  EXPECT_EQ(At(2, 1), strip);
  EXPECT_LT(Distance(strip->Position(), neighboursHome), 0.02f);
  EXPECT_LT(Distance(neighbour->Position(), home), 0.02f);
  // The first real swap ends the hint.
  EXPECT_FALSE(TutorialController::instance->IsPlay());
}

TEST_F(ToyFactory, AWholeCardIsOutOfPlayAtOnceAndClosesUp) {
  const Strip last = AlmostFinishTheFirstCard();
  const Strip top = At(0, 0);
  const Vec3 home = top->Position();
  // A plain drag without the wait of Drop, because the card has to be out of play at the release
  // and not only when the strips have settled.
  child.Drag(last, At(0, 3));
  EXPECT_FALSE(CanTouch(top));

  child.WaitSeconds(2);
  EXPECT_THAT(top->Position(), IsAt(home.x, home.y - 0.015f));
  const auto loose =
      std::ranges::find_if(Board()._cards, [](auto card) { return !card->CheckCollectComplete(); });
  ASSERT_NE(loose, Board()._cards.end());
  // Both strips are of row 0, so they would change places if the whole card were still in play.
  Drop(At(static_cast<int>(loose - Board()._cards.begin()), 0), top);
  EXPECT_EQ(At(0, 0), top);
}

TEST_F(ToyFactory, AnUnlistedAnimalTicksNothing) {
  const Strip last = AlmostFinishTheFirstCard();
  // The same swap may finish the card that gets the spare strip.
  const int unfinished = Helper::RndList(0, 4, 1, {last->Pid(), At(0, 3)->Pid()}).at(0);
  // The list is left with one animal that this swap cannot finish, so the whole card has no task
  // to tick.
  level->_panelTasks->Fill({{unfinished}});
  Drop(last, At(0, 3));
  EXPECT_TRUE(Board()._cards[0]->CheckCollectComplete());
  EXPECT_EQ(level->GetTasksCount(true), 0);
}

TEST_F(ToyFactory, OneSwapThatMakesTwoListedAnimalsTicksBothAndEndsOnce) {
  const int first = At(0, 0)->Pid();
  const int second = At(1, 0)->Pid();
  level->_panelTasks->Fill({{first}, {second}});
  // Each card keeps the other's animal in its bottom row until the last swap, so that neither is whole early.
  const auto put = [&](int card, int row, int animal) {
    // A strip that is already in place is left alone, as dragging it onto itself would be no swap.
    if (At(card, row)->Pid() != animal) Drop(Board().GetPart(row, animal), At(card, row));
  };
  put(0, 3, second);
  put(1, 3, first);
  for (const int row : {0, 1, 2}) {
    put(0, row, first);
    put(1, row, second);
  }
  ASSERT_EQ(level->GetTasksCount(true), 0);

  // Both cards lack just the other's bottom strip, so this one swap makes them whole together.
  Drop(At(0, 3), At(1, 3));
  EXPECT_TRUE(Board()._cards[0]->CheckCollectComplete());
  EXPECT_TRUE(Board()._cards[1]->CheckCollectComplete());
  EXPECT_EQ(level->GetTasksCount(false), 0);
  child.WaitUntil([] { return Storage_Purchases::PurchasesCount(LEVEL_TYPE::Toys_Factory) > 0; }, 3);
  // Two ticks but one praise and one purchase: the level must not end a second time for the second
  // card.
  EXPECT_EQ(heard.Count(ASound::Common_Taskpanel_Taskcomplete), 2);
  EXPECT_EQ(heard.Count(AVoice::v5_Well_done), 1);
  EXPECT_EQ(Storage_Purchases::PurchasesCount(LEVEL_TYPE::Toys_Factory), 1);
}

TEST_F(ToyFactory, ItEndsOnceThoughEveryStripReports) {
  PlayToTheEnd(child);
  // One tick for each of the three tasks, while the sounds of the end and the purchase come once.
  EXPECT_EQ(heard.Count(ASound::Common_Taskpanel_Taskcomplete), 3);
  EXPECT_EQ(heard.Count(AVoice::v5_Well_done), 1);
  EXPECT_EQ(heard.Count(ASound::Common_LevelComplete), 1);
  EXPECT_EQ(Storage_Purchases::PurchasesCount(LEVEL_TYPE::Toys_Factory), 1);
}

}  // namespace
