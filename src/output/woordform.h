#pragma once
// The run's office output: one text document (for "Word") and one workbook (for the
// spreadsheet) in the user's own-files folder, each written after every output and opened with
// the desktop's program. Nothing has to start, so a failure is no reason to stop trying: a
// write that fails is told and that output returns false; the next output tries again.
//
// A transfer to the spreadsheet (vulsheet) shows the interrupt window, modal to the whole
// program, so the data set cannot change under it.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/office/officeexport.h"

namespace pm {

class tsetup;
struct OfficeTable;

class TwoordForm {
public:
    TwoordForm();
    ~TwoordForm();
    TwoordForm(const TwoordForm&) = delete;
    TwoordForm& operator=(const TwoordForm&) = delete;
    void FormCreate();

    // Makes the run's document; verbonden is then set.
    bool launchword();
    // Makes sure the run's document exists. The document's own appends start with the empty
    // paragraph this would insert, so it adds none.
    bool endkey();
    bool plaatjenaarword(const QImage& plaatje);
    // One paragraph per line; an empty list still adds the empty paragraph.
    bool lijstnaarword(const QStringList& lijst);
    // The clipboard's content: RTF, else HTML, else a picture, else plain text. The clipboard
    // itself stays as it was.
    bool clipboardnaarword();
    bool rtfnaarword() { return clipboardnaarword(); }
    // The table of ttabel::naarword, with its title above it.
    bool voeg(const OfficeTable& tabel, const QString& titel);

    // A fresh sheet of the run's workbook becomes the one cells go to: "Sheet 1" first, then
    // "Sheet " and the next number. A workbook the user changed or removed starts anew.
    void startexcel();
    // Writes the data set into the sheet of startexcel: the names, then every case.
    void vulsheet(tsetup& D);
    // startexcel and vulsheet under the hourglass; a failure is shown to the user.
    void naarnieuwsheet(tsetup& D);
    // The used range of the file's first sheet, column by column; throws OfficeError with a
    // message for the user.
    static void openexcelfile(const QString& bestandsnaam, int& kolommen, QStringList& lijst);

    bool verbonden = false;
    // How written files are opened; the desktop's program unless a test sets another before
    // the first output.
    OfficeExport::Opener opener;
    // Pending events are handled this often during a transfer, in milliseconds.
    int vulsheetinterval = 50;

    OfficeExport* uitvoer() { return uitvoer_.get(); }

private:
    OfficeExport& export_();
    std::unique_ptr<OfficeExport> uitvoer_;
};

extern std::unique_ptr<TwoordForm> woordform;
// Word may still be tried; stays true, since a failed write is told and tried again.
extern bool wordtoegestaan;
// The sheet data sets go to; none before the first transfer.
extern OfficeWorkbook* rekenblad;
// Set by the interrupt window, read by vulsheet.
extern bool excelonderbreken;

// The interrupt window of the transfer: shown (true) and hidden (false) by vulsheet. The GUI
// installs its window; returns the one installed before.
using tonderbreekvenster = std::function<void(bool zichtbaar)>;
tonderbreekvenster zetonderbreekvenster(tonderbreekvenster venster);

} // namespace pm
