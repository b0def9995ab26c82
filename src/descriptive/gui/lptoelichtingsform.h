#pragma once
// The comment window of the table-and-tree tool: the table's comment in an edit, with Clear,
// print, Help and Close. It stays on top and is not modal; the tool owns it and takes its lines
// into the table before it goes. Hiding it (Close or its close box) tells the tool.
#include <QDialog>
#include <QStringList>

class QTextEdit;
class QToolButton;

namespace pm {

class Tlptoelichtingsform : public QDialog {
    Q_OBJECT
public:
    explicit Tlptoelichtingsform(QWidget* eigenaar);

    QWidget* eigenaar;
    QTextEdit* RichEdit1;
    QToolButton* wisbutton;
    QToolButton* BitBtn1; // print
    QToolButton* infobutton;
    QToolButton* OKBtn;
    // The print title: the table's file name.
    QString titel;

    QStringList regels() const;
    void zetregels(const QStringList& regels);

    void wisbuttonClick();
    void BitBtn1Click();
    void infobuttonClick();
    void OKBtnClick();

signals:
    void verborgen();

protected:
    void hideEvent(QHideEvent* event) override;
};

} // namespace pm
