#include "engine/objects/COLayout.h"

#include "engine/objects/CommonObjectCollection.h"

#include <gmock/gmock.h>

using testing::FieldsAre;

namespace
{

TEST(COLayout, AnchoredObjectsFollowTheirEdges)
{
    CommonObjectCollection window(nullptr);
    window.SetLayout(std::make_unique<COLayoutGeneric>(10, 10, 200, 100));
    const auto* corner = window.Add<CommonObjectDummy>("RT", COBox{180, 90, 20, 10});
    const auto* centred = window.Add<CommonObjectDummy>("CB", COBox{60, 15, 40, 10});
    auto* field = window.Add<CommonObjectDummy>("LT", Insets{29, 25, 10, 0}, COBox{0, 0, 1, 12});
    field->SetFixWidth(false);

    auto* inner = window.Add<CommonObjectCollection>("LT");
    inner->SetLayout(std::make_unique<COLayoutFixedWidth>(20, 30, 100, 60));
    auto* rail = inner->Add<CommonObjectDummy>("RT", Insets{0, 4, -16, 4}, COBox{0, 0, 16, 1});
    rail->SetFixHeight(false);

    window.SetWidth(300);
    window.SetHeight(150);
    window.Arrange();
    window.SetPos(0, 0);
    EXPECT_THAT(corner->GetBox(), FieldsAre(270, 130, 20, 10));
    EXPECT_THAT(centred->GetBox(), FieldsAre(100, 5, 40, 10));
    EXPECT_THAT(field->GetBox(), FieldsAre(29, 113, 261, 12));
    EXPECT_THAT(inner->GetBox(), FieldsAre(10, 20, 100, 110));
    EXPECT_THAT(rail->GetBox(), FieldsAre(110, 24, 16, 102));

    inner->SetLayout(std::make_unique<COLayoutFixedWidth>(10, 20, 180, 5));
    window.Arrange();
    EXPECT_THAT(rail->GetBox(), FieldsAre(190, 24, 16, 102));
}

TEST(COLayout, ColumnsWrapAtTheWidthAndAfterALineBreak)
{
    CommonObjectCollection text(nullptr);
    text.SetLayout(std::make_unique<COLayoutColumnsFixedLineHeight>(10, 10, 100, 500, 4, 18, 1));
    text.Arrange();
    EXPECT_EQ(text.GetHeight(), 0);

    for (const int width : {48, 48, 30, 20, 150})
    {
        auto* word = text.AddObject(std::make_unique<CommonObjectDummy>(nullptr, COBox{0, 0, width, 13}));
        if (width == 30)
            word->SetAdditionalData(kLineBreakKey, kLineBreakValue, sizeof(kLineBreakValue));
    }
    text.Arrange();
    text.SetPos(16, 62);

    std::vector<std::pair<int, int>> places;
    for (const CommonObject* word = text.GetChild(); word; word = word->GetSibling())
        places.emplace_back(word->GetPos().x, word->GetPos().y);
    EXPECT_EQ(places, (decltype(places){{16, 116}, {68, 116}, {16, 98}, {16, 80}, {16, 62}}));
    EXPECT_EQ(text.GetHeight(), 72);
}

TEST(COLayout, WithoutOneACollectionIsAsLargeAsItsChildren)
{
    CommonObjectCollection group(nullptr);
    group.Add<CommonObjectDummy>("LB", COBox{5, 20, 10, 10});
    const auto* second = group.Add<CommonObjectDummy>("LB", COBox{30, 8, 10, 10});
    EXPECT_THAT(group.GetBox(), FieldsAre(5, 8, 35, 22));

    group.SetPos(0, 0);
    group.Hide();
    EXPECT_THAT(second->GetBox(), FieldsAre(25, 0, 10, 10));
    EXPECT_TRUE(second->IsHidden());
}

} // namespace
