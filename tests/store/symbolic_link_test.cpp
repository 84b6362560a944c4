// A symbolic link where the program writes a file, pointing into the data folder, out of it, or nowhere:
// every writer refuses it with a message naming the link, and neither the link nor what it points to
// changes. Without the check the writer replaced the link's target, or made a file where a dangling link
// pointed, outside the data folder.
#include "mainwin/results_log.h"
#include "reply/message_files.h"
#include "support/qt_print.h"
#include "support/temp_home.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace rupora;

namespace {

struct LinkedFile {
    const char* name;
    QString link;                                           // in the data folder
    std::function<SaveResult(const test::TempHome&)> write; // writes the file at `link`
};

const LinkedFile kFiles[] = {
    {"results_log", kResultsLogName,
     [](const test::TempHome& h) {
         return AppendResultLine(h.file(kResultsLogName), u"山田 1局 [黒中押し勝ち]"_qs);
     }},
    {"message_history", u"Message/山田.txt"_qs,
     [](const test::TempHome& h) { return FileMessageHistory(h.path(), u"山田"_qs, u"よろしく\n"_qs); }},
    {"any_file", u"対局中棋譜/山田/第１局.txt"_qs,
     [](const test::TempHome& h) { return saveFileBytes(h.file(u"対局中棋譜/山田/第１局.txt"_qs), "new"); }},
};

enum class Target { InsideTheFolder, OutsideTheFolder, Dangling };

[[maybe_unused]] void PrintTo(const LinkedFile& f, std::ostream* out) {
    *out << f.name;
}

struct SymbolicLink : ::testing::TestWithParam<std::tuple<LinkedFile, Target>> {
    test::TempHome home;
    QTemporaryDir outside;
};

} // namespace

TEST_P(SymbolicLink, IsRefusedAndNothingChanges) {
    const auto& [file, target] = GetParam();
    const QString pointsTo = target == Target::InsideTheFolder    ? home.file(u"本物.txt"_qs)
                             : target == Target::OutsideTheFolder ? outside.filePath(u"本物.txt"_qs)
                                                                  : outside.filePath(u"無い.txt"_qs);
    if (target != Target::Dangling) {
        ASSERT_TRUE(saveFileBytes(pointsTo, "old\r\n").ok());
    }
    const QString link = home.file(file.link);
    QDir().mkpath(QFileInfo(link).path());
    ASSERT_TRUE(QFile::link(pointsTo, link));

    const auto names = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList besideBefore = names(QFileInfo(link).path()), outsideBefore = names(outside.path());

    const SaveResult result = file.write(home);
    EXPECT_EQ(result.status, SaveResult::Status::SymbolicLink);
    EXPECT_TRUE(result.message().contains(u"シンボリックリンク"_qs)) << result.message().toStdString();
    EXPECT_TRUE(result.message().contains(link)) << result.message().toStdString();

    EXPECT_EQ(QFileInfo(link).symLinkTarget(), pointsTo) << "the link stays as it was";
    if (target == Target::Dangling)
        EXPECT_FALSE(QFileInfo::exists(pointsTo)) << "no file is made where the link points";
    else
        EXPECT_EQ(readFileBytes(pointsTo).value_or("<gone>"), "old\r\n");
    EXPECT_EQ(names(QFileInfo(link).path()), besideBefore) << "no temporary file is left beside the link";
    EXPECT_EQ(names(outside.path()), outsideBefore) << "nothing new outside the data folder";
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<LinkedFile, Target>>& info) {
    static const char* const targets[] = {"inside", "outside", "dangling"};
    return std::string(std::get<0>(info.param).name) + "_" + targets[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryShape, SymbolicLink,
                         ::testing::Combine(::testing::ValuesIn(kFiles),
                                            ::testing::Values(Target::InsideTheFolder,
                                                              Target::OutsideTheFolder, Target::Dangling)),
                         caseName);
