#pragma once
// The dialog that composes a free tree from a table: per step the names and probabilities of
// its branches, every node of a step getting the same branches. OK replaces the root of the
// current free tree with the tree built and lays it out.
//
// The table store (10 rows by 21 columns) is the dialog's own and does not follow the grid's
// size: fewer steps hide columns, more steps show their texts again.
#include <QDialog>
#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace pm {

class tnieuwtabelmodel;

// Rows of the store are 1 to 10, columns 0 to 20; row 0 is the grid's header.
inline constexpr int nieuwrijen = 10;
inline constexpr int nieuwkolommen = 21;
// The grid's branch rows; the building reads all rows of the store.
inline constexpr int nieuwgridrijen = 4;
// More nodes than this is refused: every redraw lays out and measures each node.
inline constexpr long long maxnieuwknopen = 10000;

class TFreetreenieuwform : public QDialog {
    Q_OBJECT
public:
    explicit TFreetreenieuwform(QWidget* parent = nullptr);

    void SpinEdit1Change();
    void BitBtn1Click(); // the cars
    void BitBtn3Click(); // the menu
    void BitBtn2Click(); // clear
    void HelpBtnClick();
    // Builds the tree into huidigefreeboom; false, after a message, when nothing was built.
    bool afsluiten();

    QString& tekst(int rij, int kolom)
    {
        return tabel_[static_cast<std::size_t>(rij)][static_cast<std::size_t>(kolom)];
    }
    const QString& tekst(int rij, int kolom) const
    {
        return tabel_[static_cast<std::size_t>(rij)][static_cast<std::size_t>(kolom)];
    }

    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QSpinBox* SpinEdit1;
    QLabel* Label2;
    QSpinBox* LMDSpinEdit3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;
    QTableView* DrawGrid1;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

protected:
    // FormCloseQuery: OK closes only once the tree is built.
    void done(int result) override;

private:
    void FormCreate();
    void vulvoorbeeld(const std::array<std::array<const char*, 6>, 4>& rijen);

    std::array<std::array<QString, nieuwkolommen>, nieuwrijen + 1> tabel_{};
    tnieuwtabelmodel* model_;
};

} // namespace pm
