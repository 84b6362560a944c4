/*
 * Turns the argument list into a ToolCommand or a usage message, without touching any file.
 * ParseCommandLine looks for a help request first and then picks a parser by the first argument.
 * Each parser has readOptions sort the remaining arguments into options and positional ones, looks
 * at its error, and then applies the rules of its own command. The first rule broken decides the
 * message.
 */
#include "sgf_tool/command_line.h"

namespace rupora {

namespace {

ParsedCommandLine usageError(const QString& message) {
    return {std::nullopt, message};
}

// A single "-" and an empty argument are not options and end up as positional.
bool isOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(u'-');
}

// Goes through the arguments after the command: options that take a value (in `valued`, "--name VALUE"
// or "--name=VALUE"), "--all" for export, and everything else (and all after "--") as positional.
struct Options {
    // In the order given, with repeated options kept as separate entries.
    QList<std::pair<QString, QString>> values;
    bool all = false;
    QStringList positional;
    // Not empty when reading stopped early. The other fields then hold only what came before, so
    // callers look at this first.
    QString error;

    // The last entry wins: "--game A --game B" gives "B". Nothing means the option was not given,
    // which is not the same as the empty value of "--game=".
    std::optional<QString> value(const QString& name) const {
        std::optional<QString> found;
        for (const auto& [option, value] : values)
            if (option == name) found = value;
        return found;
    }
};

Options readOptions(const QStringList& arguments, const QStringList& valued, bool allowAll) {
    Options options;
    bool optionsEnd = false;
    // Index 0 is the command itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" even an argument like "-x.sgf" is positional; this is how a file whose name
        // starts with "-" can be given.
        if (optionsEnd || !isOption(argument)) {
            options.positional << argument;
            continue;
        }
        if (argument == u"--") {
            optionsEnd = true;
            continue;
        }
        if (allowAll && argument == u"--all") {
            options.all = true;
            continue;
        }
        // Split at the first "=" only, so "--game=a=b" has the name "--game" and the value "a=b".
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.left(equals);
        // "--all" also ends here as unknown when the command does not allow it.
        if (!valued.contains(name)) {
            options.error = QStringLiteral("知らないオプションです: %1").arg(argument);
            return options;
        }
        if (equals >= 0) {
            options.values.append({name, argument.mid(equals + 1)});
        } else if (i + 1 < arguments.size()) {
            // The next argument is the value whatever it looks like, a leading "-" included.
            // Moving `i` on keeps the loop from reading it a second time as an argument of its
            // own.
            options.values.append({name, arguments[++i]});
        } else {
            options.error = QStringLiteral("%1 のあとに値を指定してください。").arg(name);
            return options;
        }
    }
    return options;
}

ParsedCommandLine parseCheck(const QStringList& arguments) {
    // No option is known to this command, so the first one found before "--" is an error.
    const Options options = readOptions(arguments, {}, false);
    if (!options.error.isEmpty()) return usageError(options.error);
    if (options.positional.isEmpty())
        return usageError(QStringLiteral("調べる SGF ファイルを指定してください。"));
    ToolCommand command;
    command.action = ToolAction::Check;
    command.files = options.positional;
    return {command, {}};
}

ParsedCommandLine parseImport(const QStringList& arguments) {
    const Options options = readOptions(
        arguments, {QStringLiteral("--opponent"), QStringLiteral("--game"), QStringLiteral("--colour")},
        false);
    if (!options.error.isEmpty()) return usageError(options.error);
    ToolCommand command;
    command.action = ToolAction::Import;
    command.files = options.positional;
    // A missing --opponent and an empty one both become "" here and are refused together below.
    command.opponent = options.value(QStringLiteral("--opponent")).value_or(QString());
    command.game = options.value(QStringLiteral("--game")).value_or(QString());
    const QString colour = options.value(QStringLiteral("--colour")).value_or(QStringLiteral("黒"));
    // Both spellings are brought to 黒 or 白, so the code after this has two values to deal with. An
    // empty "--colour=" matches neither and is refused.
    if (colour == u"黒" || colour == u"black")
        command.colour = QStringLiteral("黒");
    else if (colour == u"白" || colour == u"white")
        command.colour = QStringLiteral("白");
    else
        return usageError(QStringLiteral("--colour には 黒 か 白 を指定してください: %1").arg(colour));
    if (command.opponent.isEmpty())
        return usageError(QStringLiteral("読み込む先の対局者を --opponent で指定してください。"));
    // The option is looked up again because command.game is empty both for "--game=" and for no
    // --game at all, and only the second is allowed: it means naming each game after its file.
    if (options.value(QStringLiteral("--game")) && command.game.isEmpty())
        return usageError(QStringLiteral("--game の対局名が空です。"));
    if (command.files.isEmpty())
        return usageError(QStringLiteral("読み込む SGF ファイルを指定してください。"));
    // One name cannot serve several files, as the second game would find it taken.
    if (!command.game.isEmpty() && command.files.size() > 1)
        return usageError(QStringLiteral("--game は読み込むファイルが一つのときだけ使えます"
                                         "（いくつものファイルは、それぞれのファイル名で読み込みます）。"));
    return {command, {}};
}

ParsedCommandLine parseExport(const QStringList& arguments) {
    const Options options = readOptions(arguments, {QStringLiteral("-o"), QStringLiteral("--output")}, true);
    if (!options.error.isEmpty()) return usageError(options.error);
    ToolCommand command;
    // -o goes before --output, wherever the two stand on the command line.
    const std::optional<QString> output = options.value(QStringLiteral("-o")).has_value()
                                              ? options.value(QStringLiteral("-o"))
                                              : options.value(QStringLiteral("--output"));
    // With --all the single positional argument is the target folder, not an opponent, so this
    // case is settled before the two names are expected.
    if (options.all) {
        if (output)
            return usageError(
                QStringLiteral("--all には -o を使えません。書き出す先のフォルダだけを指定してください。"));
        if (options.positional.size() != 1)
            return usageError(QStringLiteral("--all のあとに、書き出す先のフォルダを一つ指定してください。"));
        command.action = ToolAction::ExportAll;
        command.output = options.positional.front();
        return {command, {}};
    }
    if (options.positional.size() != 2)
        return usageError(QStringLiteral("書き出す対局の対局者名と対局名を指定してください。"));
    // Refused here because an empty ToolCommand::output means standard output, and "-o=" would be
    // taken for that.
    if (output && output->isEmpty()) return usageError(QStringLiteral("-o のファイル名が空です。"));
    command.action = ToolAction::Export;
    command.opponent = options.positional[0];
    command.game = options.positional[1];
    command.output = output.value_or(QString());
    return {command, {}};
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    // Help goes before every usage error, and this loop does not know which options take values:
    // "import --game -h" shows the help. The search stops at "--", after which "-h" may be a file.
    // A default ToolCommand has the action Help.
    for (const QString& argument : arguments) {
        if (argument == u"--") break;
        if (argument == u"--help" || argument == u"-h") return {ToolCommand{}, {}};
    }
    if (arguments.isEmpty()) return usageError(QStringLiteral("コマンドを指定してください。"));
    const QString& action = arguments.front();
    if (action == u"check") return parseCheck(arguments);
    if (action == u"import") return parseImport(arguments);
    if (action == u"export") return parseExport(arguments);
    return usageError(QStringLiteral("知らないコマンドです: %1").arg(action));
}

// The commands, options and exit codes are written out by hand here, so a change to the parsers
// above or to the kTool constants has to be made in this text too.
QString HelpText() {
    return QStringLiteral(
        "使い方:\n"
        "  rupora-sgf check ファイル…\n"
        "  rupora-sgf import --opponent 対局者名 [--game 対局名] [--colour 黒|白] ファイル…\n"
        "  rupora-sgf export 対局者名 対局名 [-o ファイル]\n"
        "  rupora-sgf export --all フォルダ\n"
        "\n"
        "ルポラの棋譜と SGF ファイルとのあいだで対局を読み書きします。データフォルダはルポラと同じです\n"
        "（環境変数 RUPORA_HOME があればそのフォルダ）。対象は対局中の棋譜（対局中棋譜）です。\n"
        "\n"
        "  check   SGF ファイルを読み込めるかどうか調べます。ファイルごとに「ファイル: ok (N 手)」か\n"
        "          「ファイル: 読み込めません: 理由」と一行で示します。何も書き込みません。\n"
        "  import  SGF ファイルを、対局者の新しい対局として読み込みます。対局者がまだいなければ\n"
        "          登録します。対局名は --game で指定します（ファイルが一つのとき）。指定しなければ\n"
        "          ファイル名（拡張子を除く）で、その名前が使えないかすでにあれば「第１局」から空いて\n"
        "          いる番号の名前にします。自分の石の色は --colour で指定します（指定しなければ黒）。\n"
        "          ルポラがこのデータフォルダで起動しているあいだは読み込みません。\n"
        "  export  対局を SGF ファイルに書き出します。-o がなければ標準出力に書きます。\n"
        "          --all は、すべての対局者のすべての対局を「フォルダ/対局者名/対局名.sgf」に\n"
        "          書き出します。すでにあるファイルは上書きせず、そのことを示して飛ばします。\n"
        "\n"
        "終了コード: 0 すべてできた、1 読み込めない（書き出せない）ものがあった、2 使い方の誤り。\n");
}

} // namespace rupora
