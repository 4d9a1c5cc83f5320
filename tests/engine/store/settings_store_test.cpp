/*
 * Exercises the settings store through its public calls: typed reads and writes, what stays in
 * memory until save(), and what a second store then finds in the file. Most tests write with one
 * store and check with a fresh one, directly or through the fixture's on_disk(), so a value that
 * lives only in memory cannot pass for a saved one. The later tests take the file or its folder
 * away, or put it under a very long path, and check that changes stay pending until a save
 * succeeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/engine.hpp"
#include "store_fixture.hpp"

using engine::store::Entry;
using engine::store::OpenOutcome;
using engine::store::SettingsStore;
using store_test::StoreTest;

namespace {

namespace fs = std::filesystem;

TEST_F(StoreTest, ValuesOfEachTypeSurviveAReopen) {
  // The length is given because a string built from the bare literal would stop at the NUL and
  // hold just "a".
  const std::string with_nul("a\0b", 3);
  {
    SettingsStore store;
    // Created means there was no file yet; the reopen below must say Opened.
    EXPECT_EQ(store.open(file()), OpenOutcome::Created);
    store.set_int("coins", 1250);
    store.set_int("lowest", std::numeric_limits<int>::min());
    store.set_int("highest", std::numeric_limits<int>::max());
    store.set_float("volume", 0.8f);
    // The smallest subnormal float is lost if it is stored as text with too few digits or flushed
    // to zero.
    store.set_float("tiny", std::numeric_limits<float>::denorm_min());
    store.set_float("nan", std::numeric_limits<float>::quiet_NaN());
    store.set_string("name", "Zoë 🔍");
    store.set_string("empty", "");
    store.set_string("binary", with_nul);
    EXPECT_TRUE(store.save());
  }
  SettingsStore store;
  EXPECT_EQ(store.open(file()), OpenOutcome::Opened);
  EXPECT_EQ(store.get_int("coins"), 1250);
  EXPECT_EQ(store.get_int("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.get_int("highest"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.get_float("volume"), 0.8f);
  EXPECT_EQ(store.get_float("tiny"), std::numeric_limits<float>::denorm_min());
  // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct round trip.
  EXPECT_TRUE(std::isnan(store.get_float("nan")));
  EXPECT_EQ(store.get_string("name"), "Zoë 🔍");
  EXPECT_TRUE(store.has_key("empty"));
  // The fallback differs from the stored value, so an empty result can only be the stored one.
  EXPECT_EQ(store.get_string("empty", "fallback"), "");
  EXPECT_EQ(store.get_string("binary"), with_nul);
  EXPECT_EQ(store.size(), 9u);
  EXPECT_TRUE(errors().empty());
}

TEST_F(StoreTest, ReadsAsAnotherTypeOrOfMissingKeysGiveTheFallback) {
  SettingsStore store;
  store.set_int("level", 7);
  store.set_float("speed", 1.5f);
  store.set_string("theme", "garden");

  // Numbers are not converted: "level" holds the int 7, and reading it as a float gives 2.5, not
  // 7.
  EXPECT_EQ(store.get_float("level", 2.5f), 2.5f);
  EXPECT_EQ(store.get_string("level", "none"), "none");
  EXPECT_EQ(store.get_int("speed", -1), -1);
  EXPECT_EQ(store.get_int("theme", -1), -1);
  EXPECT_EQ(store.get_int("missing"), 0);
  EXPECT_EQ(store.get_float("missing"), 0.0f);
  EXPECT_EQ(store.get_string("missing"), "");
  EXPECT_TRUE(store.has_key("level"));
  EXPECT_FALSE(store.has_key("missing"));

  store.set_string("level", "seven");  // a set replaces the type as well as the value
  EXPECT_EQ(store.get_int("level", -1), -1);
  EXPECT_EQ(store.get_string("level"), "seven");
}

TEST_F(StoreTest, EntriesListEveryKeyWithItsTypeInKeyOrder) {
  SettingsStore store;
  store.set_string("b", "x");
  store.set_int("c", 3);
  store.set_float("a", 0.5f);
  // The keys were set in the order b, c, a, so this order comes from the store and not from the
  // calls.
  const std::vector<Entry> expected{{"a", 0.5f}, {"b", std::string("x")}, {"c", 3}};
  EXPECT_EQ(store.entries(), expected);
  EXPECT_STREQ(value_type_name(store.entries()[0].type()), "float");
  EXPECT_STREQ(value_type_name(store.entries()[1].type()), "text");
  EXPECT_STREQ(value_type_name(store.entries()[2].type()), "int");
}

TEST_F(StoreTest, NothingReachesTheFileBeforeSave) {
  SettingsStore store(file());
  store.set_int("kept", 1);
  store.set_int("removed", 2);
  ASSERT_TRUE(store.save());

  // One change of each kind is pending: an overwrite, a new key and a deletion. The file must show
  // none of them until the save and all of them after it.
  store.set_int("kept", 10);
  store.set_int("added", 3);
  store.delete_key("removed");
  EXPECT_TRUE(store.has_unsaved_changes());
  EXPECT_EQ(on_disk(), (std::vector<Entry>{{"kept", 1}, {"removed", 2}}));

  ASSERT_TRUE(store.save());
  EXPECT_FALSE(store.has_unsaved_changes());
  EXPECT_EQ(on_disk(), (std::vector<Entry>{{"added", 3}, {"kept", 10}}));
}

TEST_F(StoreTest, DeleteAllReachesTheFileAtTheNextSaveWithLaterSets) {
  SettingsStore store(file());
  for (int i = 0; i < 50; ++i) store.set_int("old" + std::to_string(i), i);
  ASSERT_TRUE(store.save());

  store.delete_all();
  // This set comes after delete_all(), so the save must clear the old rows without losing it.
  store.set_string("fresh", "start");
  EXPECT_FALSE(store.has_key("old3"));
  EXPECT_EQ(store.size(), 1u);
  // Memory is already down to one key while the file still holds all 50.
  EXPECT_EQ(on_disk().size(), 50u);

  ASSERT_TRUE(store.save());
  EXPECT_EQ(on_disk(), (std::vector<Entry>{{"fresh", std::string("start")}}));
}

// A save writes the keys changed since the last save and no others: here another writer changes
// a key behind the store's back, and a save of an unrelated key must leave that change alone.
TEST_F(StoreTest, SaveWritesOnlyTheChangedKeys) {
  SettingsStore store(file());
  for (int i = 0; i < 1000; ++i) store.set_int("key" + std::to_string(i), i);
  ASSERT_TRUE(store.save());
  {
    SettingsStore other(file());
    other.set_int("key500", -500);
    ASSERT_TRUE(other.save());
  }
  store.set_int("key1", 111);
  store.set_int("key2", 2);  // the same value: not a change
  ASSERT_TRUE(store.save());

  SettingsStore reopened(file());
  // The first store still holds 500 for this key in memory, so a save that rewrote everything
  // would turn -500 back into 500.
  EXPECT_EQ(reopened.get_int("key500"), -500);
  EXPECT_EQ(reopened.get_int("key1"), 111);
  EXPECT_EQ(reopened.get_int("key999"), 999);
}

TEST_F(StoreTest, KeysOfAnyTextRoundTrip) {
  // The two keys built from "nul\0inside" differ only after the NUL (10 bytes against 3). Code
  // that cut keys at the NUL would merge them, and the size check after the reopen would come up
  // one short.
  const std::vector<std::string> keys{
      "",
      " ",
      "it's",
      "\"quoted\"",
      "x'); DROP TABLE settings; --",
      "?1",
      "%s%n",
      "back\\slash",
      "line\nbreak",
      std::string("nul\0inside", 10),
      std::string("nul\0inside", 3),
      "ключ",
      "鍵",
      "🔑✨",
      std::string(10000, 'k'),
      "\xff\xfe not utf-8",
  };
  {
    SettingsStore store(file());
    // Each value is derived from its key, so rows that got mixed up would show.
    for (std::size_t i = 0; i < keys.size(); ++i) store.set_string(keys[i], "value of " + keys[i]);
    ASSERT_TRUE(store.save());
  }
  SettingsStore store(file());
  ASSERT_EQ(store.size(), keys.size());
  for (const std::string& key : keys) {
    EXPECT_TRUE(store.has_key(key)) << key;
    EXPECT_EQ(store.get_string(key), "value of " + key);
  }
  // Deleting has to treat the key as plain data too: exactly one of the 16 rows goes and the table
  // survives.
  store.delete_key("x'); DROP TABLE settings; --");
  ASSERT_TRUE(store.save());
  EXPECT_EQ(on_disk().size(), keys.size() - 1);
}

TEST_F(StoreTest, TheEngineServiceIsAnInMemoryStoreUntilOpened) {
  engine::Engine engine;
  SettingsStore& store = engine.service<SettingsStore>();
  // The free function and the engine's service must give the same object, or game code would write
  // to one store and save another.
  EXPECT_EQ(&engine::store::settings(), &store);
  store.set_int("early", 1);
  EXPECT_EQ(store.get_int("early"), 1);
  // With no file behind it, a save has nothing to write and counts as a success.
  EXPECT_TRUE(store.save());
  EXPECT_TRUE(store.file().empty());
  EXPECT_FALSE(fs::exists(file()));

  {
    SettingsStore writer(file());
    writer.set_int("from_disk", 2);
    ASSERT_TRUE(writer.save());
  }
  EXPECT_EQ(store.open(file()), OpenOutcome::Opened);  // the file's contents replace the memory's
  EXPECT_FALSE(store.has_key("early"));
  EXPECT_EQ(engine::store::settings().get_int("from_disk"), 2);
}

// The game keeps running when the file disappears under it: the next save makes a new file with
// everything, not just the keys changed since.
TEST_F(StoreTest, AFileRemovedWhileInUseIsWrittenAfreshAtTheNextSave) {
  SettingsStore store(file());
  store.set_int("level", 12);
  store.set_string("theme", "attic");
  ASSERT_TRUE(store.save());
  fs::remove(file());

  store.set_int("coins", 40);
  EXPECT_TRUE(store.save());
  // The save succeeds, yet the loss of the file is still logged once.
  EXPECT_EQ(errors().size(), 1u);
  EXPECT_NE(errors().at(0).find("removed"), std::string::npos) << errors().at(0);
  EXPECT_EQ(on_disk(), (std::vector<Entry>{{"coins", 40}, {"level", 12}, {"theme", std::string("attic")}}));
}

// No folder to hold the file: the game plays on in memory, says why once, keeps the changes
// through failing saves, and once the folder exists a save writes everything.
TEST_F(StoreTest, AnUnreachableFileKeepsChangesPendingUntilASaveSucceeds) {
  const fs::path nested = folder / "not-yet" / "settings.db";
  SettingsStore store;
  // The parent folder is missing and open() does not create it, so the store has only memory to
  // work with.
  EXPECT_EQ(store.open(nested), OpenOutcome::MemoryOnly);
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find(nested.string()), std::string::npos) << errors()[0];

  store.set_int("stars", 3);
  EXPECT_FALSE(store.save());
  EXPECT_FALSE(store.save());
  // The line from open() is still the only one; the two failed saves added none.
  EXPECT_EQ(errors().size(), 1u);
  EXPECT_TRUE(store.has_unsaved_changes());

  fs::create_directories(nested.parent_path());
  EXPECT_TRUE(store.save());
  // Read by a new store, which shows that the change made while there was no folder reached the
  // file.
  EXPECT_EQ(SettingsStore(nested).get_int("stars"), 3);
}

// The system takes paths of thousands of bytes; SQLite alone stops at 512.
TEST_F(StoreTest, AFolderDeepInALongPathHoldsTheStoreLikeAnyOther) {
  // Each part is 60 bytes long, well within the usual 255-byte limit for a single name; only the
  // total grows, to at least 900 bytes.
  fs::path deep = folder;
  while (deep.native().size() < 900) deep /= std::string(60, 'd');
  fs::create_directories(deep);
  const fs::path file = deep / "settings.db";
  {
    SettingsStore store;
    EXPECT_EQ(store.open(file), OpenOutcome::Created);
    store.set_int("Coins", 120);
    ASSERT_TRUE(store.save());
    store.set_string("Theme", "attic");
    ASSERT_TRUE(store.save());
  }
  {
    SettingsStore reopened;
    EXPECT_EQ(reopened.open(file), OpenOutcome::Opened);
    EXPECT_EQ(reopened.entries(), (std::vector<Entry>{{"Coins", 120}, {"Theme", std::string("attic")}}));
  }
  EXPECT_TRUE(errors().empty());
  // In WAL mode SQLite deletes this file when the last connection closes cleanly, so one left
  // behind would mean that the close went wrong.
  EXPECT_FALSE(fs::exists(deep / "settings.db-wal")) << "closed cleanly, through the same short name";
}

}  // namespace
