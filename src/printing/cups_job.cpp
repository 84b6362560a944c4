/*
 * Submits one PDF to a CUPS queue through functions looked up in the library at run time.
 * SendPdfToCups takes the function table from OpenLibCups, then creates a job, starts its single
 * document, writes the bytes and finishes, in that order, with a null connection meaning the
 * default server. A job that was created but not wholly accepted is cancelled, and the caller gets
 * CUPS's last error text.
 */
#include "printing/cups_job.h"

#include <QLibrary>
#include <optional>
#include <vector>

namespace rupora {
namespace {

// The few declarations of <cups/cups.h> a job needs, as the library has them since CUPS 1.4.
struct CupsOption {
    // Plain pointers that own nothing: the strings must live until createJob has returned.
    char* name;
    char* value;
};
constexpr int kHttpContinue = 100;    // HTTP_STATUS_CONTINUE
constexpr int kIppLastSuccess = 0xFF; // the successful-ok-* statuses lie below 0x100

struct LibCups {
    int (*createJob)(void* http, const char* name, const char* title, int numOptions, CupsOption* options);
    int (*startDocument)(void* http, const char* name, int job, const char* docname, const char* format,
                         int lastDocument);
    int (*writeRequestData)(void* http, const char* buffer, size_t length);
    int (*finishDocument)(void* http, const char* name);
    int (*cancelJob)(const char* name, int job);
    const char* (*lastErrorString)();
};

const LibCups* OpenLibCups() {
    // The lookup runs once and its outcome is kept, a failure included: a library that could not
    // be opened is not tried again in this run.
    static const std::optional<LibCups> opened = []() -> std::optional<LibCups> {
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load()) return std::nullopt;
        LibCups lib{};
        bool all = true;
        // One missing function rejects the whole table, so callers need not test the pointers one
        // by one.
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            all = all && function;
        };
        resolve(lib.createJob, "cupsCreateJob");
        resolve(lib.startDocument, "cupsStartDocument");
        resolve(lib.writeRequestData, "cupsWriteRequestData");
        resolve(lib.finishDocument, "cupsFinishDocument");
        resolve(lib.cancelJob, "cupsCancelJob");
        resolve(lib.lastErrorString, "cupsLastErrorString");
        if (!all) return std::nullopt;
        return lib; // the library stays loaded for the rest of the run
    }();
    return opened ? &*opened : nullptr;
}

} // namespace

CupsJobResult SendPdfToCups(const QString& printer, const QByteArray& pdf, const QString& media,
                            bool landscape, const QString& title) {
    const LibCups* cups = OpenLibCups();
    if (!cups) return {false, QStringLiteral("印刷システム（CUPS）のライブラリを開けませんでした。")};
    // The queue without its instance, as CUPS names it for a job.
    const QByteArray queue = printer.section(u'/', 0, 0).toLocal8Bit();
    // These arrays own the characters the options point to, so they stay in scope across
    // createJob.
    QByteArray mediaName = media.toUtf8(), sides = "one-sided";
    char none[] = "";
    QByteArray names[] = {"media", "sides", "landscape"};
    std::vector<CupsOption> options = {{names[0].data(), mediaName.data()}, {names[1].data(), sides.data()}};
    if (landscape) options.push_back({names[2].data(), none});
    const QByteArray jobTitle = title.toUtf8();
    const auto failed = [&] { return CupsJobResult{false, QString::fromUtf8(cups->lastErrorString())}; };

    const int job = cups->createJob(nullptr, queue.constData(), jobTitle.constData(), int(options.size()),
                                    options.data());
    // Without a job number there is nothing to cancel.
    if (job <= 0) return failed();
    bool sent = cups->startDocument(nullptr, queue.constData(), job, jobTitle.constData(), "application/pdf",
                                    1) == kHttpContinue &&
                cups->writeRequestData(nullptr, pdf.constData(), size_t(pdf.size())) == kHttpContinue;
    // Finishing also reads the server's answer to what was sent.
    const int finished = cups->finishDocument(nullptr, queue.constData());
    // An earlier failure stays a failure even when finishing reports success. A status of 0x01
    // passes, 0x400 does not.
    sent = sent && finished <= kIppLastSuccess;
    if (!sent) {
        // The error text is taken before cancelling, because cancelJob is a request of its own and
        // replaces the last error.
        CupsJobResult result = failed();
        cups->cancelJob(queue.constData(), job);
        return result;
    }
    return {true, QString()};
}

} // namespace rupora
