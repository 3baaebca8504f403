#include "rynui/controls/UI_ControlView.h"
#include "rynui/controls/UI_PlacardView.h"
#include "rynui/controls/UI_ScrollView.h"

#include <gtest/gtest.h>

namespace {

using ryncore::geom::FloatRect;
using rynui::controls::UI_PlacardView;
using rynui::controls::UI_ScrollView;
using rynui::controls::UI_TextButton;
using rynui::ui::UI_NodeP;
using rynui::ui::UI_SubView;

TEST(UI_PlacardViewTest, LaysOutItsChildrenSideBySideAndGrowsWithThem)
{
    boost::intrusive_ptr<UI_PlacardView> placard(new UI_PlacardView(0, 5.0f, rynui::pictor::ColorRGBA(0.5f, 1.0f), 17.0f));
    UI_NodeP first(new UI_TextButton);
    UI_NodeP second(new UI_TextButton);

    placard->AddChildToPlacard(first, 72.0f);
    placard->AddChildToPlacard(second, 30.0f);

    EXPECT_EQ(FloatRect(0.0f, 0.0f, 102.0f, 17.0f), placard->UI_GetLocalRectF());
    EXPECT_EQ(FloatRect(0.0f, 0.0f, 72.0f, 17.0f), first->UI_GetLocalRectF());
    EXPECT_EQ(FloatRect(72.0f, 0.0f, 30.0f, 17.0f), second->UI_GetLocalRectF());
    EXPECT_EQ(placard.get(), second->UI_GetParentNode());
}

TEST(UI_PlacardViewTest, AsAnInlineViewItTakesTheLeftOfTheHorizontalBarRow)
{
    UI_NodeP content(new UI_SubView);
    boost::intrusive_ptr<UI_ScrollView> scroll(new UI_ScrollView(content));
    scroll->UI_SetLocalRectF(FloatRect(0.0f, 0.0f, 200.0f, 100.0f));
    boost::intrusive_ptr<UI_PlacardView> placard(new UI_PlacardView(0, 5.0f, rynui::pictor::ColorRGBA(0.5f, 1.0f), 17.0f));
    placard->AddChildToPlacard(UI_NodeP(new UI_TextButton), 72.0f);

    scroll->SetHorizInlineView(placard);

    EXPECT_EQ(content.get(), scroll->GetContentView());
    EXPECT_EQ(placard.get(), scroll->ChildGet(1).get());
    EXPECT_EQ(FloatRect(0.0f, 83.0f, 72.0f, 17.0f), placard->UI_GetLocalRectF());
    EXPECT_EQ(FloatRect(72.0f, 84.0f, 128.0f, 16.0f), scroll->GetScrollBarX()->UI_GetLocalRectF());
    // The bar row is kept for the placard, bar shown or not.
    EXPECT_EQ(FloatRect(0.0f, 0.0f, 200.0f, 84.0f), content->UI_GetLocalRectF());

    scroll->SetHorizInlineView(nullptr);
    EXPECT_EQ(1u, scroll->ChildSize());
    EXPECT_EQ(FloatRect(0.0f, 0.0f, 200.0f, 100.0f), content->UI_GetLocalRectF());
}

} // namespace
