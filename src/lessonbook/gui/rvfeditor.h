#pragma once
// The companion's rich-text editor window: the rich-text window core with the editor's style
// set, its own file name and caption, the modified-document prompt, export to the formats the
// layer writes, and a text named on the companion's command line opened on first activation.
// "RVF" is the layer's stored form; both save filters write it.
#include <QStringList>

#include "output/gui/richvenster.h"

namespace pm::lessonbook {

class Trichviewform : public Trichvenster {
    Q_OBJECT
public:
    explicit Trichviewform(QWidget* parent = nullptr, std::unique_ptr<RichEditorDialogs> dialogs = {});

    // The companion's command line (without the program) and the folder it started in; the
    // running program's by default.
    void zetopdrachtregel(const QStringList& argumenten, const QString& startmap);

    QString bestandsnaam() const { return bestandsnaam_; }
    bool gewijzigd() const;

    void FormCreate();
    void FormActivate();
    // The document from a file chosen in the open dialog; false when nothing was opened.
    // "open" of the window; QDialog::open is another thing.
    bool openen();
    // Loads the file; a file that cannot be read is named to the user and changes nothing.
    bool laad(const QString& bestand);
    bool save();
    bool saveas();
    void nieuw(); // the Part's "new"
    // True when the document may go: unchanged, saved on Yes, or dropped on No.
    bool saveifneeded();
    void Export1Click();
    bool FormCloseQuery();
    void mitExitClick();

    void New1Click() { nieuw(); }
    void ToolButton11Click() { nieuw(); }
    void Load1Click() { openen(); }
    void ToolButton1Click() { openen(); }
    void Save1Click() { save(); }
    void ToolButton2Click() { save(); }
    void SaveAs1Click() { saveas(); }

    // "RVF editor  " and the file-name part, or "untitled".
    void zetkop();
    // After the save or open changed the file name: the part, " (*)" while modified, " - RVF texteditor".
    void bestandsnaamgewijzigd();

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;

private:
    void bindbestandsacties();
    void zetcaptions();
    bool schrijf(const QString& bestand);
    QString bestandsnaam_;
    int filterindex_ = 1;
    bool eersteactivering_ = true;
    bool terugkoppeling_ = false; // the tool bar follows the caret: apply nothing
    QStringList argumenten_;
    QString startmap_;
};

} // namespace pm::lessonbook
