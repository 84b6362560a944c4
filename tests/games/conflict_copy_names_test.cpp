/*
 * Feeds game names to ConflictCopyOwner and checks which ones it takes for a sync client's
 * conflict copy, and which game it then gives as the owner. One table holds both sorts: names with
 * a full marker at their end, which is cut off to leave the owner, and near misses that stay games
 * of their own. A single loop runs the rows and prints the name of a row that fails.
 */
#include "games/conflict_copy_names.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

using namespace rupora;

// Names as the game lists hold them (the file's name without ".txt"); an empty owner: a game of its own.
TEST(ConflictCopyOwner, TellsTheSyncClientsCopiesFromGames) {
    // A null owner stands for "no owner expected". Near misses often differ from an accepted name
    // in one detail: "-ABCDEF" has six characters where "-ABCDEFG" has seven, and the time "12345"
    // is a digit short of "123456".
    struct Case {
        const char16_t* name;
        const char16_t* owner;
    } cases[] = {
        // Syncthing
        {u"01.sync-conflict-20270101-123456-ABCDEFG", u"01"},
        {u"第１局.sync-conflict-20270101-123456-7Z2QX4M", u"第１局"},
        {u"v1.2.sync-conflict-20270101-123456-ABCDEFG", u"v1.2"},
        {u"01.sync-conflict-20270101-123456-", u"01"}, // the other computer not known
        // Dropbox
        {u"01 (conflicted copy 2027-01-01)", u"01"},
        {u"01 (山田's conflicted copy 2027-01-01)", u"01"},
        {u"01 (山田 太郎’s conflicted copy 2027-01-01)", u"01"},
        {u"第1局 (2) (conflicted copy 2027-01-01)", u"第1局 (2)"},
        // Nextcloud
        {u"01 (conflicted copy 2027-01-01 123456)", u"01"},
        {u"01 (conflicted copy yamada 2027-01-01 123456)", u"01"},
        // Games that merely look like copies
        {u"第1局 (2)", nullptr},
        {u"conflicted", nullptr},
        {u"conflicted copy 2027-01-01", nullptr},
        {u" (conflicted copy 2027-01-01)", nullptr}, // nothing in front
        {u"01 (conflicted copy)", nullptr},
        {u"01 (conflicted copy 2027-1-1)", nullptr},
        {u"01 (conflicted copy ２０２７-０１-０１)", nullptr}, // full-width digits: typed by a person
        {u"01 (conflicted copy 2027-01-01) メモ", nullptr},
        {u"01 (conflicted copy 2027-01-01 12345)", nullptr},
        {u"01 (conflicted copy  2027-01-01 123456)", nullptr},
        {u"01 ('s conflicted copy 2027-01-01)", nullptr},
        {u"01 (山田's conflicted copy 2027-01-01 123456)", nullptr},
        {u"01.sync-conflict", nullptr},
        {u"01.sync-conflict-2027-01-01-ABCDEFG", nullptr},
        {u"01.sync-conflict-20270101-123456-abcdefg", nullptr},
        {u"01.sync-conflict-20270101-123456-ABCDEF", nullptr},
        {u"01.sync-conflict-20270101-123456", nullptr},
        {u".sync-conflict-20270101-123456-ABCDEFG", nullptr},
        {u"01-sync-conflict-20270101-123456-ABCDEFG", nullptr},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        const std::optional<QString> owner = ConflictCopyOwner(name);
        // value_or turns a missing owner into a readable mismatch. In the other branch owner-> is
        // evaluated only once the check has failed, so there is a value to print.
        if (c.owner)
            EXPECT_EQ(owner.value_or(u"(none)"_qs), QString::fromUtf16(c.owner)) << name.toStdString();
        else
            EXPECT_FALSE(owner) << name.toStdString() << " -> " << owner->toStdString();
    }
}
