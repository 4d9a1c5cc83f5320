/*
 * JSON documents are turned into live object trees by ObjectBuilder, and Prefab makes objects from
 * a function. In both, a component's references must be filled in before its on_created runs, and
 * the Pointer component exists to record whether they were. The data tests pass a table of
 * component readers and a document to the builder, then look at the root and the list of problems
 * it returns. Bad parts cost only themselves: the rest of the tree is still built.
 */
#include "engine/prefab/object_data.hpp"

#include <gtest/gtest.h>

#include "engine/prefab/prefab.hpp"

using namespace engine;

namespace {

class Pointer : public Component {
 public:
  Ref<GameObject> target;
  std::string label;
  bool target_known_when_created = false;

 protected:
  // Keeps what was true at this moment, as a look at target after the build could not tell an
  // early link from a late one.
  void on_created() override { target_known_when_created = static_cast<bool>(target); }
};

data::ComponentReaders readers() {
  data::ComponentReaders r;
  r.add("Pointer", [](GameObject& o, const nlohmann::json& f, data::LinkContext& ctx) {
    auto* p = o.add_component<Pointer>();
    p->label = data::read_string(f, "label", "none");
    // The setter is handed over instead of looking the target up here, because the target may be a
    // node that is not built yet: in the first test the root points to its own child. A missing
    // field is passed on as a null value.
    ctx.link(f.value("target", nlohmann::json()), [p](GameObject* t) { p->target = t; });
  });
  return r;
}

TEST(ObjectDataTest, BuildsTheHierarchyAndResolvesLinksBeforeCreation) {
  Engine engine;
  // The link names the id "b", not the name "B", and stands in the root, ahead of the node it
  // refers to.
  const auto doc = nlohmann::json::parse(R"({
    "name": "Level", "components": [{"type": "Pointer", "target": "b", "label": "root"}],
    "children": [
      {"name": "A", "position": [1, 2, 3], "rotation": 45, "scale": 2},
      {"name": "B", "id": "b", "tag": "HidddenObject", "active": false,
       "children": [{"name": "Leaf"}]}
    ]})");
  const auto readers_table = readers();
  data::ObjectBuilder builder(readers_table);
  const data::BuildResult r = builder.build(doc);
  ASSERT_NE(r.root, nullptr);
  EXPECT_TRUE(r.problems.empty());
  auto* p = r.root->get_component<Pointer>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->label, "root");
  EXPECT_TRUE(p->target_known_when_created);
  GameObject* b = r.root->find("B");
  EXPECT_EQ(p->target.get(), b);
  EXPECT_EQ(b->tag(), "HidddenObject");
  EXPECT_FALSE(b->active_self());
  EXPECT_FALSE(r.root->find("B/Leaf")->active_in_hierarchy());
  const Transform& a = r.root->find("A")->transform();
  EXPECT_EQ(a.local_position, Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(a.local_euler.z, 45);
  // A single number for scale sets x and y and leaves z at 1, just as a single number for rotation
  // turns about z.
  EXPECT_EQ(a.local_scale, Vec3(2, 2, 1));
}

// Fields of the wrong type (name, position, label) quietly take their fallback and are not counted
// as problems. The second Twin is still built although its id is taken, and the Pointer stays
// although its link leads nowhere.
TEST(ObjectDataTest, BadPartsAreSkippedAndReported) {
  Engine engine;
  const auto doc = nlohmann::json::parse(R"({
    "name": 7, "position": "here",
    "components": [{"type": "Nope"}, 3, {"type": "Pointer", "target": "ghost", "label": 5}],
    "children": [{"name": "Twin", "id": "t"}, {"name": "Twin", "id": "t"}, "junk"]})");
  const auto readers_table = readers();
  const data::BuildResult r = data::ObjectBuilder(readers_table).build(doc);
  ASSERT_NE(r.root, nullptr);
  EXPECT_EQ(r.root->name(), "GameObject");
  EXPECT_EQ(r.root->transform().local_position, Vec3());
  EXPECT_EQ(r.root->get_component<Pointer>()->label, "none");
  EXPECT_EQ(r.root->child_count(), 2u);
  EXPECT_EQ(r.problems.size(), 5u);  // Nope, 3 (no type), ghost link, id twice, junk child
}

TEST(ObjectDataTest, NonObjectDocumentYieldsNoRoot) {
  Engine engine;
  const auto readers_table = readers();
  const data::BuildResult r = data::ObjectBuilder(readers_table).build(nlohmann::json::array());
  EXPECT_EQ(r.root, nullptr);
  EXPECT_EQ(r.problems.size(), 1u);
}

TEST(ObjectDataTest, NodesPastTheDepthCapAreRefusedWithoutRecursingIntoThem) {
  Engine engine;
  // Put together in code, as no parsed file can be this deep.
  nlohmann::json doc = {{"name", "Top"}};
  nlohmann::json* node = &doc;
  for (int i = 0; i < 30000; ++i) {
    (*node)["children"] = nlohmann::json::array({{{"name", "Deeper"}}});
    node = &(*node)["children"][0];
  }
  const auto readers_table = readers();
  const data::BuildResult r = data::ObjectBuilder(readers_table).build(doc);
  ASSERT_NE(r.root, nullptr);
  // The child at depth 101 is refused and reported once; the 29900 levels below it are not visited
  // and add no problems of their own.
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_NE(r.problems[0].find("nested deeper than 100"), std::string::npos) << r.problems[0];
  int depth = 1;
  for (GameObject* o = r.root; o->child_count() > 0; o = o->child(0)) ++depth;
  EXPECT_EQ(depth, 100);
}

// 1e300 does not fit a float and 5000000000 is above the largest int, 2147483647, which itself
// still reads. One bad part rejects the whole vector, so "far" gives (9,9) and not (9,2), whereas
// a part that is merely absent is filled in alone: "near" has no z and gives (1,2,9).
TEST(ObjectDataTest, NumbersOutOfTheFieldsRangeReadAsTheFallback) {
  const auto fields = nlohmann::json::parse(R"({
    "huge": 1e300, "tiny": -1e300, "fine": 2.5, "wide": 5000000000, "under": -5000000000, "top": 2147483647,
    "far": [1e300, 2], "near": [1, 2]})");
  EXPECT_EQ(data::read_float(fields, "huge", 7), 7);
  EXPECT_EQ(data::read_float(fields, "tiny", 7), 7);
  EXPECT_EQ(data::read_float(fields, "fine", 7), 2.5f);
  EXPECT_EQ(data::read_int(fields, "wide", 7), 7);
  EXPECT_EQ(data::read_int(fields, "under", 7), 7);
  EXPECT_EQ(data::read_int(fields, "top", 7), 2147483647);
  EXPECT_EQ(data::read_vec2(fields, "far", {9, 9}), Vec2(9, 9));
  EXPECT_EQ(data::read_vec2(fields, "huge", {9, 9}), Vec2(9, 9));
  EXPECT_EQ(data::read_vec3(fields, "far", {9, 9, 9}), Vec3(9, 9, 9));
  EXPECT_EQ(data::read_vec3(fields, "near", {9, 9, 9}), Vec3(1, 2, 9));
}

TEST(PrefabTest, EachInstanceIsAFreshWiredCopy) {
  Engine engine;
  GameObject* parent = engine.create("Parent");
  Prefab icon([](Engine& e, GameObject* under) {
    GameObject* root = e.create("Icon", under);
    GameObject* label = e.create("Label", root);
    // The target is set after the component is added and must still be known in on_created, so
    // instantiate has to hold that call back until this function returns.
    root->add_component<Pointer>()->target = label;
    return root;
  });
  GameObject* a = icon.instantiate(parent);
  GameObject* b = icon.instantiate(parent);
  EXPECT_NE(a, b);
  EXPECT_EQ(parent->child_count(), 2u);
  EXPECT_TRUE(a->get_component<Pointer>()->target_known_when_created);
  // Each copy points to its own label, not to the one made for the first copy.
  EXPECT_EQ(b->get_component<Pointer>()->target.get(), b->find("Label"));
  EXPECT_EQ(Prefab().instantiate(), nullptr);
}

}  // namespace
