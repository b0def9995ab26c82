/*
 * Collects the output of a run in a text document and a workbook held in memory, and after an
 * output writes the one concerned whole to its file and opens it. The four append methods change
 * the document, pick a file name if it has none and hand over to finish(). Cells go in between
 * startSheet() and finishSheet(). A stamp of the file's time and size, taken after a write, shows
 * at the next output whether somebody else has touched the file.
 */
#include "platform/office/officeexport.h"

#include <QDir>
#include <QFileInfo>

#include "platform/desktop/desktop.h"

namespace pm {

OfficeExport::OfficeExport(QString folder, QString stem, Notifier notify, Opener opener)
    : folder_(std::move(folder)), stem_(std::move(stem)), notify_(std::move(notify)),
      opener_(opener ? std::move(opener) : Opener(&OfficeExport::openWithDesktop))
{
}

OfficeExport::~OfficeExport() = default;

bool OfficeExport::openWithDesktop(const QString& path)
{
    if (!hasDefaultApplication(mimeTypeForFileName(path)))
        return false;
    return openDocument(path) == OpenResult::Opened;
}

// With stem "out" and suffix ".odt" the first try is out0001.odt. Once all 9999 numbers are taken,
// the current time down to the millisecond replaces the counter.
QString OfficeExport::freeName(const QString& suffix) const
{
    QDir dir(folder_);
    for (int k = 1; k <= 9999; ++k) {
        const QString path =
            dir.filePath(QStringLiteral("%1%2%3").arg(stem_).arg(k, 4, 10, QLatin1Char('0')).arg(suffix));
        if (!QFileInfo::exists(path))
            return path;
    }
    return dir.filePath(stem_ + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")) + suffix);
}

// A missing file gives size -1, which differs from the size of a written one, so a removed file
// counts as changed.
OfficeExport::Stamp OfficeExport::stampOf(const QString& path)
{
    QFileInfo fi(path);
    if (!fi.exists())
        return {};
    return {fi.lastModified(), fi.size()};
}

bool OfficeExport::unchanged(const QString& path, const Stamp& s)
{
    const Stamp now = stampOf(path);
    return now.size == s.size && now.modified == s.modified;
}

OfficeTextDocument& OfficeExport::document()
{
    // A stamp size below 0 means nothing is on record as written, so there is no file to compare
    // and the document in memory goes on being used. After a failed first write its content
    // therefore goes out with the next output.
    if (!doc_ || (docStamp_.size >= 0 && !unchanged(docPath_, docStamp_))) {
        doc_ = std::make_unique<OfficeTextDocument>();
        docPath_.clear();
        docStamp_ = {};
    }
    return *doc_;
}

bool OfficeExport::finish(const std::function<void(const QString&)>& save, const QString& path, Stamp& stamp,
                          bool& toldNoProgram)
{
    try {
        QDir().mkpath(folder_);
        save(path);
    } catch (const OfficeError& e) {
        if (notify_)
            notify_(e.text());
        return false;
    }
    // The stamp must be taken before the program opens the file, or a quick save by the user could
    // pass for our own write.
    stamp = stampOf(path);
    // A file that no program opens still counts as written. The user hears of it once for each
    // kind of file.
    if (!opener_(path) && !toldNoProgram) {
        toldNoProgram = true;
        if (notify_)
            notify_(QStringLiteral(
                        "No program is registered to open %1 files on this computer.\r\nThe output is kept in %2")
                        .arg(QLatin1Char('.') + QFileInfo(path).suffix(), path));
    }
    return true;
}

bool OfficeExport::appendLines(const QStringList& lines)
{
    document().appendLines(lines);
    if (docPath_.isEmpty())
        docPath_ = freeName(QStringLiteral(".odt"));
    return finish([this](const QString& p) { doc_->save(p); }, docPath_, docStamp_, toldNoWordProcessor_);
}

bool OfficeExport::appendPicture(const QImage& image)
{
    document().appendPicture(image);
    if (docPath_.isEmpty())
        docPath_ = freeName(QStringLiteral(".odt"));
    return finish([this](const QString& p) { doc_->save(p); }, docPath_, docStamp_, toldNoWordProcessor_);
}

bool OfficeExport::appendTable(const OfficeTable& table, const QString& title)
{
    document().appendTable(table, title);
    if (docPath_.isEmpty())
        docPath_ = freeName(QStringLiteral(".odt"));
    return finish([this](const QString& p) { doc_->save(p); }, docPath_, docStamp_, toldNoWordProcessor_);
}

bool OfficeExport::appendRichText(const QTextDocumentFragment& fragment)
{
    document().appendRichText(fragment);
    if (docPath_.isEmpty())
        docPath_ = freeName(QStringLiteral(".odt"));
    return finish([this](const QString& p) { doc_->save(p); }, docPath_, docStamp_, toldNoWordProcessor_);
}

OfficeWorkbook& OfficeExport::startSheet()
{
    if (!book_ || (bookStamp_.size >= 0 && !unchanged(bookPath_, bookStamp_))) {
        book_ = std::make_unique<OfficeWorkbook>();
        bookPath_.clear();
        bookStamp_ = {};
    }
    book_->addSheet(QStringLiteral("Sheet %1").arg(book_->sheetCount() + 1));
    return *book_;
}

bool OfficeExport::finishSheet()
{
    if (!book_)
        startSheet();
    if (bookPath_.isEmpty())
        bookPath_ = freeName(QStringLiteral(".xlsx"));
    return finish([this](const QString& p) { book_->save(p); }, bookPath_, bookStamp_, toldNoSpreadsheet_);
}

} // namespace pm
