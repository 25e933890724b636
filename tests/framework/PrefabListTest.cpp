#include "framework/PrefabList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "support/FrameLoopFixture.h"

using Platform::GameObject;
using Platform::ObjectRef;
using Tovik::PrefabList;

namespace {

class ItemView : public Platform::Component {
public:
    std::string label;
};

class PrefabListTest : public TestSupport::FrameLoopTest {
protected:
    PrefabList<ItemView>& CreateList(bool destroyElements) {
        auto& list = GameObject::Create("list").AddComponent<PrefabList<ItemView>>();
        list.SetDestroyElements(destroyElements);
        list.SetSource([this](GameObject& parent) -> ItemView& {
            ++created;
            return parent.CreateChild("item").AddComponent<ItemView>();
        });
        list.ElementWillBeRemoved.SubscribeForever([this](ItemView& item) { removed.push_back(item.label); });
        list.CountChanged.SubscribeForever([this](int count) { counts.push_back(count); });
        return list;
    }
    static void Label(PrefabList<ItemView>& list) {
        for (int i = 0; i < list.Capacity(); ++i) list[i].label = std::to_string(i);
    }

    int created = 0;
    std::vector<std::string> removed;
    std::vector<int> counts;
};

}  // namespace

TEST_F(PrefabListTest, InitCreatesOnlyMissingElementsAndReportsNewness) {
    auto& list = CreateList(true);
    std::vector<bool> newness;
    auto record = [&](ItemView&, int, bool isNew) { newness.push_back(isNew); };
    list.Init(2, record);
    list.Init(3, record);
    EXPECT_EQ(newness, (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(created, 3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetGameObject().ChildCount(), 3u);
    EXPECT_EQ(counts, (std::vector<int>{2, 3}));
}

TEST_F(PrefabListTest, InitWithFewerElementsRemovesTheExcessFromTheEnd) {
    for (bool destroyElements : {true, false}) {
        SCOPED_TRACE(destroyElements ? "destroy" : "pooled");
        removed.clear();
        counts.clear();
        auto& list = CreateList(destroyElements);
        list.Init(5);
        Label(list);
        counts.clear();
        list.Init(2);
        EXPECT_EQ(removed, (std::vector<std::string>{"4", "3", "2"}));
        EXPECT_EQ(counts.back(), 2);
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(list.Capacity(), destroyElements ? 2 : 5);
    }
}

TEST_F(PrefabListTest, InitFromDataPassesEachItem) {
    auto& list = CreateList(true);
    const std::vector<std::string> data = {"sofa", "lamp"};
    list.Init<std::string>(data, [](ItemView& view, const std::string& item, int, bool) { view.label = item; });
    EXPECT_EQ(list[0].label, "sofa");
    EXPECT_EQ(list[1].label, "lamp");
    EXPECT_EQ(counts, (std::vector<int>{2}));
}

TEST_F(PrefabListTest, PooledRemoveMovesTheElementLastAndReusesIt) {
    auto& list = CreateList(false);
    list.Init(3);
    Label(list);
    ItemView& first = list[0];
    list.RemoveElement(first);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_EQ(&list[2], &first);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    EXPECT_EQ(first.GetGameObject().GetSiblingIndex(), 2u);
    EXPECT_EQ(removed, (std::vector<std::string>{"0"}));

    bool reusedIsNew = true;
    ItemView& added = list.AddElement([&](ItemView&, bool isNew) { reusedIsNew = isNew; });
    EXPECT_EQ(&added, &first);
    EXPECT_FALSE(reusedIsNew);
    EXPECT_TRUE(first.GetGameObject().ActiveSelf());
    EXPECT_EQ(created, 3);
}

TEST_F(PrefabListTest, DestroyModeRemoveDestroysTheElement) {
    auto& list = CreateList(true);
    list.Init(2);
    ObjectRef<ItemView> first = list[0];
    ItemView& second = list[1];
    list.RemoveElement(*first);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(&list[0], &second);
    list.RemoveElementAt(0);
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0}));
    RunFrames(1);
    EXPECT_EQ(list.GetGameObject().ChildCount(), 0u);
}

TEST_F(PrefabListTest, ElementOfAnotherListIsIgnored) {
    auto& list = CreateList(false);
    list.Init(1);
    auto& other = GameObject::Create("other").AddComponent<ItemView>();
    counts.clear();
    list.RemoveElement(other);
    EXPECT_EQ(list.Capacity(), 1);
    EXPECT_TRUE(other.GetGameObject().ActiveSelf());
    EXPECT_TRUE(counts.empty());
    EXPECT_TRUE(removed.empty());
}

TEST_F(PrefabListTest, AddElementsRangeContinuesAfterTheActiveElements) {
    auto& list = CreateList(false);
    list.Init(2);
    list.RemoveElementAt(1);
    int added = 0;
    auto adding = list.ElementAdded.Subscribe([&](ItemView&) { ++added; });
    std::vector<int> indexes;
    std::vector<bool> newness;
    const std::vector<int> data = {7, 8};
    list.AddElementsRange<int>(data, [&](ItemView&, const int&, int index, bool isNew) {
        indexes.push_back(index);
        newness.push_back(isNew);
    });
    EXPECT_EQ(indexes, (std::vector<int>{1, 2}));
    EXPECT_EQ(newness, (std::vector<bool>{false, true}));
    EXPECT_EQ(counts.back(), 3);
    EXPECT_EQ(added, 0);
}

TEST_F(PrefabListTest, ClearElementsRaisesForActiveElementsOnly) {
    auto& list = CreateList(false);
    list.Init(3);
    Label(list);
    list.RemoveElementAt(2);
    removed.clear();
    list.ClearElements(true);
    EXPECT_EQ(removed, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_EQ(counts.back(), 0);

    auto& destroying = CreateList(true);
    destroying.Init(2);
    removed.clear();
    destroying.ClearElements(false);
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(destroying.Capacity(), 0);
}

TEST_F(PrefabListTest, ErrorsForMissingSourceAndBadIndex) {
    auto& list = GameObject::Create("bare").AddComponent<PrefabList<ItemView>>();
    EXPECT_THROW(list.Init(1), Platform::InvalidOperationException);
    EXPECT_THROW(list.RemoveElementAt(0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], Platform::ArgumentOutOfRangeException);
}
