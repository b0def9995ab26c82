#pragma once
// The dual-list chooser "Choices Dialog": items move between SrcList and DstList. One
// program-wide instance, selmultiform, lives for the run; the caller fills both lists, sets
// vergrendeld, shows it and reads DstList after OK.
#include <QDialog>
#include <QPointer>
#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

namespace pm {

class Tselmultiform : public QDialog {
    Q_OBJECT
public:
    explicit Tselmultiform(QWidget* parent = nullptr);

    QLabel* SrcLabel;
    QListWidget* SrcList;
    QLabel* DstLabel;
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;
    // While set, the four move buttons do nothing.
    std::uint8_t vergrendeld = 0;
    std::int32_t helpcontext = 0;

    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    // Hides or shows the four move buttons together.
    void toonknoppen(bool zichtbaar);
    void SetButtons();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void MoveSelected(QListWidget* van, QListWidget* naar);
    void MoveAll(QListWidget* van, QListWidget* naar);
    void SetItem(QListWidget* lijst, int index);
};

extern QPointer<Tselmultiform> selmultiform;
void maakselmultiform(QWidget* eigenaar);

} // namespace pm
