#pragma once
// The office output of a run: one text document and one workbook in the user's own-files folder,
// made at the first output and added to afterwards, each opened with the desktop's program after
// every output. When the user has changed or removed the file in between, the next output starts
// a new file rather than overwrite their work.
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "platform/office/officedocument.h"

namespace pm {

class OfficeExport {
public:
    // Opens a written file with a program; false when no program is there for it.
    using Opener = std::function<bool(const QString& path)>;
    // Tells the user something (the caller turns it into a message box).
    using Notifier = std::function<void(const QString& message)>;

    // Files are named stem + a four-digit counter, the first free one in folder.
    OfficeExport(QString folder, QString stem, Notifier notify, Opener opener = {});
    ~OfficeExport();

    // Text output. Each returns false, after telling the user why, when the document could not
    // be written.
    bool appendLines(const QStringList& lines);
    bool appendPicture(const QImage& image);
    bool appendTable(const OfficeTable& table, const QString& title = {});
    bool appendRichText(const QTextDocumentFragment& fragment);
    QString documentPath() const { return docPath_; }

    // Spreadsheet output: startSheet adds a fresh sheet ("Sheet " and its number) to the run's
    // workbook and makes it the one the cells go to; finishSheet writes and opens the workbook.
    OfficeWorkbook& startSheet();
    bool finishSheet();
    QString workbookPath() const { return bookPath_; }

    // Opens with the desktop's program when it has one registered for the file's type.
    static bool openWithDesktop(const QString& path);

private:
    struct Stamp {
        QDateTime modified;
        qint64 size = -1;
    };
    QString freeName(const QString& suffix) const;
    static Stamp stampOf(const QString& path);
    static bool unchanged(const QString& path, const Stamp& s);
    bool finish(const std::function<void(const QString&)>& save, const QString& path, Stamp& stamp,
                bool& toldNoProgram);
    OfficeTextDocument& document();

    QString folder_, stem_;
    Notifier notify_;
    Opener opener_;
    std::unique_ptr<OfficeTextDocument> doc_;
    QString docPath_;
    Stamp docStamp_;
    std::unique_ptr<OfficeWorkbook> book_;
    QString bookPath_;
    Stamp bookStamp_;
    bool toldNoWordProcessor_ = false;
    bool toldNoSpreadsheet_ = false;
};

} // namespace pm
