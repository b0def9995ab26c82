#pragma once
// The rich-text output window of the run: analyses append tables, lines and pictures to its one
// document, and it is shown without blocking its caller.
#include <QByteArray>
#include <QImage>
#include <QStringList>

#include "output/gui/richvenster.h"

class QCheckBox;
class QPushButton;
class QWidget;

namespace pm {

class ttabel;

class Trichviewform : public Trichvenster {
    Q_OBJECT
public:
    explicit Trichviewform(QWidget* parent = nullptr, std::unique_ptr<RichEditorDialogs> dialogs = {});

    QWidget* Panel1;
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;

    // The document as it was when the window last closed, in the layer's stored form (RTF).
    QByteArray geheugen;

    // Appends the table after its title and an empty paragraph. Sorts the table's groups.
    void zendtabel(ttabel& tabel);
    void zendlijst(const QStringList& regels);
    void zendplaatje(const QImage& plaatje);
    // The whole document, or with "Selectie" only the selection, to the clipboard.
    void naarclipboard();
    void BitBtn4Click();
    void FormActivate();
    bool FormCloseQuery();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void zethints();
    bool eersteactivering_ = true;
};

extern Trichviewform* richviewform;

} // namespace pm
