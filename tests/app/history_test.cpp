/*
 * Tests how the history adds, cuts and evicts states, and how long their bitmaps live. Each state
 * carries a number as its pixel colour, so that tags() can read the list back as plain numbers.
 */
#include <gtest/gtest.h>

#include "app/History.h"

namespace {
// Each state is told apart by the colour of its 1 x 1 bitmaps.
void add(History& h, std::uint32_t tag, const QString& type = "effect")
{
    h.addHistory(gfx::Bitmap(1, 1, true, tag), gfx::Bitmap(1, 1, true, tag), gfx::Bitmap(1, 1, true, tag), type, nullptr);
}

std::vector<std::uint32_t> tags(const History& h)
{
    std::vector<std::uint32_t> out;
    for (const HistoryEntry& e : h.historyList)
        out.push_back(e.actionImage->pixel(0, 0));
    return out;
}

// Entry 0 gets tag 0 and each later one its own index, so the tags left after a change name the
// old entries that survived.
void fill(History& h, int count)
{
    if (count > 0)
        add(h, 0, "upload");
    for (int i = 1; i < count; ++i)
        add(h, std::uint32_t(i));
}
} // namespace

TEST(History, AddingCuttingAndEvicting)
{
    struct Case {
        const char* name;
        int entries;      // before: entry 0 plus states
        int pick;         // -1: the last stays current
        std::vector<std::uint32_t> after;
        int current;
    };
    // With entries 0 to 5 present, adding 100 drops entry 1 and keeps entry 0, so the new one
    // lands at index 5. After a pick the cut comes first: picking 3 leaves four entries, and the
    // add makes five without an eviction.
    const Case cases[] = {
        {"first add makes entry 0", 0, -1, {100}, 0},
        {"adds after the newest", 3, -1, {0, 1, 2, 100}, 3},
        {"evicts entry 1 past five states", 6, -1, {0, 2, 3, 4, 5, 100}, 5},
        {"a pick of entry 3 cuts 4 and 5", 6, 3, {0, 1, 2, 3, 100}, 4},
        {"a pick of entry 1 keeps 0 and 1", 6, 1, {0, 1, 100}, 2},
        {"a pick of entry 0 keeps only it", 6, 0, {0, 100}, 1},
    };
    for (const Case& c : cases) {
        History h;
        fill(h, c.entries);
        if (c.pick >= 0)
            h.setCurrentAction(c.pick);
        add(h, 100);
        EXPECT_EQ(tags(h), c.after) << c.name;
        EXPECT_EQ(h.currentAction, c.current) << c.name;
    }
}

TEST(History, ClearFreesEverythingAndResetsTheIndex)
{
    History h;
    fill(h, 4);
    // A weak pointer watches the bitmap without keeping it alive itself.
    std::weak_ptr<const gfx::Bitmap> watched = h.historyList[2].actionImage;
    h.clearHistory();
    EXPECT_TRUE(h.empty());
    EXPECT_EQ(h.currentAction, 0);
    EXPECT_TRUE(watched.expired()) << "bitmaps leave memory with their entry";
}

TEST(History, AnEvictedPictureStaysAliveForAReaderThatSharesIt)
{
    History h;
    fill(h, 6);
    gfx::SharedBitmap inUse = h.historyList[1].actionImage; // e.g. a save in flight
    add(h, 100);
    // Tag 2 at index 1 shows that entry 1 has left the history, so inUse is what keeps its
    // picture.
    ASSERT_EQ(tags(h).at(1), 2u);
    EXPECT_EQ(inUse->pixel(0, 0), 1u);
}
