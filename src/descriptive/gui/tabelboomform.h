#pragma once
// The table-and-tree tool (menu code 6009): a two-way table of counts in a grid, shown as
// counts or percentages, with a check of typed totals, a probability tree and a grouped bar
// diagram of the same table, .crs files and a comment window.
//
// The table is huidigevulmat; the window never owns it, so the launcher's table is there again
// at the next opening. The window makes and frees huidigeboomtabel. An opener with a table of
// its own goes through toontabelboom, which puts the previous table back afterwards.
#include <QImage>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "output/gui/showedit.h"

class QAbstractTableModel;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QTableView;
class QToolButton;

namespace pm {

class tballonhint;
class tboomtabel;
class tvulmat;
class Tlptoelichtingsform;
class ttabelboommodel;

extern std::unique_ptr<tboomtabel> huidigeboomtabel;

// What a total cell of the grid carries in mode 0 with "Control totals" on.
enum class tcontrolemerk { geen, goed, fout };

class Ttabelboomform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Ttabelboomform(QWidget* parent = nullptr);
    ~Ttabelboomform() override;

    void prepareform();
    void hertekenen();
    void toonvars();
    void controleer(bool vlag = true);
    void haalinhoud();
    void uitvoertabel();
    void uitvoerplaatje();

    // The display mode of RadioGroup1, 0 to 3.
    int modus() const;
    void zetmodus(int m);
    // Grid rows and columns as shown (exchanged while transposed).
    int gridrijen() const;
    int gridkolommen() const;
    // Editable: in mode 0 only, never the corner or the two "Total" headers.
    bool bewerkbaar(int r, int c) const;
    QString celtekst(int r, int c) const;
    tcontrolemerk controlemerk(int r, int c) const;
    // Every keystroke of the in-place editor of grid cell (r, c).
    void celbewerkt(int r, int c, const QString& tekst);
    // The diagram's picture for a paint box of that size; the last good one after a fault.
    const QImage& diagram(QSize vak);

    // The system beep of a refused delete; tests count it.
    static std::function<void()>& beep();

    // Handlers.
    void Button1Click(); // Add column
    void Button2Click(); // Delete column
    void Button3Click(); // Add row
    void Button4Click(); // Delete row
    void Button5Click(); // vertical name
    void Button6Click(); // horizontal name
    void Button9Click(); // Calculate totals
    void BitBtn5Click(); // Change / Row - Column
    void BitBtn6Click(); // Change order
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void RadioGroup1Click();
    void SpeedButton2Click(); // Comments
    void SpeedButton4Click(); // New
    void SpeedButton5Click(); // Open
    void SpeedButton3Click(); // Save
    void BitBtn3Click();      // Info
    void BitBtn2Click();      // Word
    void BitBtn4Click();      // Output
    void helpbtnClick();
    void okbtnClick();
    // The comment window hid itself.
    void toelichtingverborgen();

    QWidget* Panel1;
    QLabel* titellabel;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton3;
    QToolButton* BitBtn3;
    QToolButton* BitBtn2;
    QToolButton* BitBtn4;
    QToolButton* editorbutton;
    QToolButton* helpbtn;
    QToolButton* okbtn;
    QWidget* Panel12;
    QGroupBox* LMDGroupBox1;
    QWidget* RadioGroup1;
    QButtonGroup* modusknoppen;
    QPushButton* BitBtn5;
    QCheckBox* CheckBox4;
    QPushButton* Button9;
    QGroupBox* LMDGroupBox2;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QPushButton* BitBtn6;
    QGroupBox* LMDGroupBox3;
    QCheckBox* CheckBox3;
    QRadioButton* LMDRadioButton1;
    QRadioButton* LMDRadioButton2;
    QWidget* Panel3;
    QLabel* Label1;
    QPushButton* Button6;
    QLabel* LMDLabel2;
    QPushButton* Button5;
    QTableView* DrawGrid1;
    QWidget* Panel2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QSplitter* LMDSplitterPanel1;
    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;
    QWidget* LMDSplitterPane2;
    QWidget* PaintBox2;
    tballonhint* shinttabel;
    tballonhint* shintboom;
    tballonhint* shintalgemeen;

    QImage boombitmap;
    int teksthoogte = 0;
    QImage goedbitmap;
    QImage foutbitmap;
    QPointer<Tlptoelichtingsform> toelichtingvenster;
    QString filter = QStringLiteral("*.crs|*.crs");
    QString extensie = QStringLiteral("crs");

protected:
    void done(int result) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    // The grid's rows and columns follow the table; editors close.
    void nieuwgrid();
    // The tree anew for the table's shape.
    void herbouwboom();
    void sluittoelichting(bool kopieren);
    std::pair<int, int> huidigecel() const;

    ttabelboommodel* model_;
    QImage diagrambeeld_;
};

// The launcher's start of code 6009.
void starttabelboom(std::int32_t code);

// Opens the tool modally on an opener's table: the previous table is set aside, `tabel` put in
// its place, `verberg` may hide controls, then prepareform and the modal tool. Afterwards the
// slot's table (the opener's, or one New or Open put there) is freed and the previous one back.
void toontabelboom(std::unique_ptr<tvulmat> tabel, const std::function<void(Ttabelboomform&)>& verberg = {});

} // namespace pm
