// The data folder is never the source of an import: its files would be copied into themselves, and with
// "両方残す" doubled at every click. Chosen by any path (itself, a folder in it, a link to either), it is
// refused with a message; met inside the chosen folder, it is passed over.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "store/folders.h"
#include "support/temp_home.h"
#include "transfer/data_import.h"
#include "transfer/old_data_folder.h"

using namespace rupora;
using namespace rupora::test;

TEST(DataFolderSource, TheDataFolderAndEveryFolderInItAreRefusedByAnyPath) {
    QTemporaryDir outside;
    TempHome home;
    for (const OldFile& f : OldDataFiles())
        home.writeBytes(f.path.mid(kOldRoot.size() + 1), f.bytes);
    ASSERT_EQ(::symlink(QFile::encodeName(home.path()).constData(),
                        QFile::encodeName(outside.filePath(QStringLiteral("link"))).constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(home.file(kInProgressName)).constData(),
                        QFile::encodeName(outside.filePath(QStringLiteral("records"))).constData()),
              0);
    const struct {
        QString chosen;
        const char* where; // what the message says of it
    } cases[] = {
        {home.path(), "です"},
        {home.path() + QStringLiteral("/"), "です"},
        {home.file(kInProgressName) + QStringLiteral("/.."), "です"},
        {outside.filePath(QStringLiteral("link")), "です"},
        {home.file(kInProgressName), "の中にあります"},
        {home.file(kInProgressName + QStringLiteral("/山田")), "の中にあります"},
        {outside.filePath(QStringLiteral("link/") + kArchiveName), "の中にあります"},
        {outside.filePath(QStringLiteral("records")), "の中にあります"},
    };
    for (const auto& c : cases) {
        const ImportSource source = ReadFolderSource(c.chosen, home.path());
        const QString expected = QStringLiteral("ルポラが今使っているデータのフォルダ（%1）%2。")
                                     .arg(home.path(), QString::fromUtf8(c.where));
        EXPECT_TRUE(source.error.contains(expected))
            << c.chosen.toStdString() << ": " << source.error.toStdString();
        EXPECT_TRUE(source.files.empty()) << c.chosen.toStdString();
        const ImportPlan plan = PlanImport(source, home.path(), true);
        EXPECT_EQ(RunImport(source, plan, home.path()).copied, 0) << c.chosen.toStdString();
        const QString text = PlanText(source, plan);
        EXPECT_TRUE(text.contains(expected) && !text.contains(QStringLiteral("見つかりませんでした")))
            << text.toStdString();
    }
    EXPECT_FALSE(home.exists(QStringLiteral("対局中棋譜/山田/第１局（２）.txt")));
}

// The home folder chosen, the data folder among its folders: the old data folder beside it is brought in,
// the data folder itself is not looked into.
TEST(DataFolderSource, TheDataFolderInsideTheChosenFolderIsPassedOver) {
    QTemporaryDir outside;
    TempHome home(outside.path());
    home.writeBytes(kSuzukiHerePath, kSuzukiHere);
    const QByteArray stick = QFile::encodeName(outside.path());
    WriteOldFolder(stick, OldDataFiles());
    const ImportSource source = ReadFolderSource(outside.path(), home.path());
    EXPECT_TRUE(source.error.isEmpty()) << source.error.toStdString();
    const QString name = QFileInfo(home.path()).fileName();
    ASSERT_EQ(source.remarks.size(), 1);
    EXPECT_TRUE(
        source.remarks[0].startsWith(name + QStringLiteral(" は、ルポラが今使っているデータのフォルダ")))
        << source.remarks[0].toStdString();
    for (const SourceFile& f : source.files)
        EXPECT_FALSE(f.rawPath.startsWith(name.toUtf8())) << f.rawPath.constData();
    const ImportPlan plan = PlanImport(source, home.path(), true);
    EXPECT_EQ(plan.root, kOldRoot);
    EXPECT_TRUE(PlanText(source, plan).contains(source.remarks[0]));
    EXPECT_EQ(RunImport(source, plan, home.path()).copied, 7); // 鈴木/01 beside the one here, as 01（２）
    EXPECT_EQ(home.bytes(kSuzukiHerePath), kSuzukiHere);
    RemoveRawTree(stick + '/' + Sjis(kOldRoot));
}
