#pragma once
// A finished PDF page handed to the printing system (CUPS) as a job of its own: the bytes the program made
// and mended (printing/pdf_text_map.h) are what the printer gets, so a printer that writes PDF files gives
// back the text that was drawn, and a job the printing system refuses is reported, not taken for printed.
//
// The CUPS library is opened when the first job is sent (it is the one Qt's print support uses, already
// loaded by then), so the program needs no build-time files of it.
#include <QByteArray>
#include <QString>

namespace rupora {

struct CupsJobResult {
    bool ok = false;
    QString error; // the printing system's words, when the job was not taken
};

// Sends `pdf` to the queue `printer` ("name" or "name/instance") on the paper CUPS calls `media` ("A4",
// "Postcard"), one-sided, turned when `landscape`. Waits until the printing system has the whole document.
CupsJobResult SendPdfToCups(const QString& printer, const QByteArray& pdf, const QString& media,
                            bool landscape, const QString& title);

} // namespace rupora
